#include "ui/framework/toolbars/record_toolbar.h"

#include "ui/framework/form_utilities.h"
#include "ui/framework/forms/base_form.h"

namespace dolvex {
namespace {

/// Who may not use a button, in the installations of the product family that define one of two flags.
struct LevelCheck {
    bool (*refuses)(qint64 level);
    const char* message;
    bool readsSalpurina = false;
};

constexpr LevelCheck deleting{[](qint64 level) { return level >= 2; },
                              "Su nivel no le permite borrar registros", true};
constexpr LevelCheck adding{[](qint64 level) { return level == 6; }, "Su nivel es de solo consulta"};
constexpr LevelCheck changing{adding.refuses, "Su nivel es de solo Consulta"};

/// Only the type of a flag counts, not its value.
bool passes(const LevelCheck& check, Station& station)
{
    const ForeignVariable& carriers = station.settings.cfg_Transportistas;
    const ForeignVariable feeds = check.readsSalpurina ? station.settings.CFG_SALPURINA : std::nullopt;
    if (!carriers && !feeds)
        return true;
    if (!(carriers && carriers->holds<bool>()) && !(feeds && feeds->holds<bool>()))
        return false;
    if (!check.refuses(station.user.sys_nivusuario))
        return true;
    station.prompter.tell(check.message, "Usuario limitado");
    return false;
}

void clickRecordButton(const Context& context, const char* member)
{
    if (context.otoolbar)
        context.otoolbar->click(member);
}

constexpr std::pair<Qt::Key, void (*)(Context&)> hotKeys[] = {
    {Qt::Key_P, hkPrimero},  {Qt::Key_A, hkAnterior}, {Qt::Key_S, hkSiguiente},
    {Qt::Key_U, hkUltimo},   {Qt::Key_E, hkEliminar}, {Qt::Key_N, hkNuevo},
    {Qt::Key_D, hkDeshacer}, {Qt::Key_G, hkGuardar},  {Qt::Key_K, hkSalir},
};

} // namespace

struct kztoolbar3d::Command {
    const char* member;
    const char* picture;
    const char* tip;
    void (*action)(BaseForm&);
    const LevelCheck* check = nullptr;
};

kztoolbar3d::kztoolbar3d(Context& context)
    : ToolBar(context, "Mantenimiento de Registros")
{
    static constexpr Command moves[] = {
        {"cmdTop", "tb_up", "Primer registro en la tabla CTRL+P", [](BaseForm& form) { form.cmdGoTop(); }},
        {"cmdPrev", "tb_ret", "Retrocede un registro CTRL+A", [](BaseForm& form) { form.cmdPrev(); }},
        {"cmdNext", "tb_sig", "Avanza al siguiente registro CTRL+S",
         [](BaseForm& form) { form.cmdNextReg(); }},
        {"cmdBottom", "tb_dwn", "Ultimo registro en la tabla CTRL+U",
         [](BaseForm& form) { form.cmdGoBottom(); }},
    };
    static constexpr Command changes[] = {
        {"cmdDel", "tb_del2", "Elimina el registro actual CTRL+E", [](BaseForm& form) { form.cmdDelete(); },
         &deleting},
        {"cmdNew", "tb_new3", "Agrega un nuevo registro CTRL+N",
         [](BaseForm& form) {
             form.cmdMoveRecno();
             form.cmdNew();
         },
         &adding},
        {"cmdUndo", "tb_undo", "Deshace los cambios en el registro actual CTRL+D",
         [](BaseForm& form) { form.Restore(); }, &changing},
        {"cmdSave", "tb_save", "Guarda los cambios en el registro actual CTRL+G",
         [](BaseForm& form) { form.save(); }, &changing},
    };

    for (const auto* group : {&moves, &changes}) {
        for (const Command& command : *group)
            addButton(command.member, command.picture, command.tip, [this, &command] { run(command); });
        addSeparator();
    }
    addButton("cmdClose", "tb_close2", "Cierra la forma activa CTRL+K", [this] { closeActiveForm(); });

    for (const auto& hotKey : hotKeys)
        context.desktop.keyboard().bind(Qt::CTRL | hotKey.first,
                                        [&context, &hotKey] { hotKey.second(context); });
}

void kztoolbar3d::run(const Command& command)
{
    Desktop& desktop = context().desktop;
    if (desktop.forms().empty())
        return desktop.tell("No hay formas abiertas, primero abra una forma.", "Herramientas de Registro",
                            Icon::None);
    if (command.check == &adding && desktop.findWindow("frmCuentasf"))
        return;

    BaseForm* form = markedForm();
    if (form && (!command.check || passes(*command.check, context().station)))
        form->perform([&] { command.action(*form); });
}

void kztoolbar3d::closeActiveForm()
{
    if (!FormIsObject(context().desktop))
        return;
    Form& form = *context().desktop.activeForm();
    form.perform([&form] {
        if (form.QueryUnload() && form.isOpen())
            form.Release();
    });
}

void kztoolbar3d::setMovementsEnabled(bool enabled)
{
    for (QAction* button : actions())
        button->setEnabled(enabled);
    if (context().oToolExplora)
        context().oToolExplora->setEnabled(enabled);
}

void hkPrimero(Context& context)
{
    clickRecordButton(context, "cmdTop");
}

void hkAnterior(Context& context)
{
    clickRecordButton(context, "cmdPrev");
}

void hkSiguiente(Context& context)
{
    clickRecordButton(context, "cmdNext");
}

void hkUltimo(Context& context)
{
    clickRecordButton(context, "cmdBottom");
}

void hkEliminar(Context& context)
{
    clickRecordButton(context, "cmdDel");
}

void hkNuevo(Context& context)
{
    clickRecordButton(context, "cmdNew");
}

void hkDeshacer(Context& context)
{
    clickRecordButton(context, "cmdUndo");
}

void hkGuardar(Context& context)
{
    clickRecordButton(context, "cmdSave");
}

void hkSalir(Context& context)
{
    clickRecordButton(context, "cmdClose");
}

void hkModificar(Context& context)
{
    clickRecordButton(context, "cmdChange");
}

} // namespace dolvex
