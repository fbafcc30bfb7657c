/*
 * Builds the record bar from tables: a Variant lists the buttons of a look and its level checks,
 * and addCommand ties each button name to a form method. A press goes to run, which wants an open
 * form and, where the look has a check for the command, a user who passes it, before the form's
 * perform gets the action. The hot keys do not call the form; they click buttons of otoolbar by
 * name, so the same checks hold for them. Closing takes a path of its own, without a level check.
 */
#include "ui/framework/toolbars/record_toolbar.h"

#include "ui/framework/form_utilities.h"
#include "ui/framework/forms/base_form.h"

namespace dolvex {
namespace {

/// Who may not use a button, in the installations of the product family that define one of two flags.
struct LevelCheck {
    // True means that a user of this level is turned away.
    bool (*refuses)(qint64 level);
    const char* message;
    // Lets CFG_SALPURINA count besides cfg_Transportistas; otherwise just the latter is looked at.
    bool readsSalpurina = false;
    const char* caption = "Usuario limitado";
    Icon icon = Icon::Exclamation;
};

// Deleting is refused from level 2 up, but from 3 up by olderDeleting, so a level 2 user may
// delete with Skin::Buttons and not with Skin::Images. Adding and changing are refused at exactly
// 6.
constexpr LevelCheck deleting{[](qint64 level) { return level >= 2; },
                              "Su nivel no le permite borrar registros", true};
constexpr LevelCheck adding{[](qint64 level) { return level == 6; }, "Su nivel es de solo consulta"};
constexpr LevelCheck changing{adding.refuses, "Su nivel es de solo Consulta"};
constexpr LevelCheck olderDeleting{[](qint64 level) { return level >= 3; }, deleting.message, false, "",
                                   Icon::None};

struct Variant {
    Skin skin;
    // Split at single blanks. A doubled blank would give an empty name, which matches no command
    // and adds no button.
    const char* members; ///< In their order; "|" is a separator.
    // A null check leaves the command open to every level, as for the whole of ButtonsWithChange.
    const LevelCheck* deleting = nullptr;
    const LevelCheck* adding = nullptr;
    const LevelCheck* changing = nullptr;
};

constexpr Variant variants[] = {
    {Skin::Images, "cmdTop cmdPrev cmdNext cmdBottom | cmdDel cmdNew cmdUndo cmdSave | cmdClose", &deleting,
     &adding, &changing},
    {Skin::LargeImages, "cmdTop cmdPrev cmdNext cmdBottom cmdDel cmdNew cmdUndo cmdSave cmdClose", &deleting,
     &adding, &changing},
    {Skin::Buttons, "cmdTop cmdPrev cmdNext cmdBottom | cmdDel cmdNew cmdUndo cmdSave | cmdClose |",
     &olderDeleting},
    {Skin::ButtonsWithChange,
     "cmdTop cmdPrev cmdNext cmdBottom | cmdDel cmdNew cmdUndo cmdChange cmdSave | | cmdClose"},
};

// The result of find is dereferenced untested, so each value of Skin must have an entry in
// variants.
const Variant& variantOf(Skin skin)
{
    return *std::ranges::find(variants, skin, &Variant::skin);
}

/// Only the type of a flag counts, not its value.
bool passes(const LevelCheck& check, Station& station)
{
    // There are three outcomes. With neither flag defined, everyone passes and the level is not
    // read. With a flag defined but none of logical type, the answer is no, without a message.
    // With at least one logical flag, the user's level decides, and a refusal is told.
    const ForeignVariable& carriers = station.settings.cfg_Transportistas;
    const ForeignVariable feeds = check.readsSalpurina ? station.settings.CFG_SALPURINA : std::nullopt;
    if (!carriers && !feeds)
        return true;
    if (!(carriers && carriers->holds<bool>()) && !(feeds && feeds->holds<bool>()))
        return false;
    if (!check.refuses(station.user.sys_nivusuario))
        return true;
    station.prompter.tell(check.message, check.caption, check.icon);
    return false;
}

// The bar is looked up at each key press, so the keys act on the one otoolbar points to at that
// moment, not on the one whose constructor bound them.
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

struct RecordToolBar::Command {
    const char* member;
    const char* picture;
    const char* tip;
    void (*action)(BaseForm&);
    // Points to a slot of Variant instead of a check, so one command table serves looks with
    // different rules: cmdDel leads to deleting with Images, to olderDeleting with Buttons and to
    // no check with ButtonsWithChange.
    const LevelCheck* Variant::*check = nullptr;
    // Shown by the looks with command buttons; the same as tip unless an entry gives its own, as
    // cmdNext does.
    const char* olderTip = tip;
};

RecordToolBar::RecordToolBar(Context& context, Skin skin)
    : ToolBar(context, "Mantenimiento de Registros", skin)
{
    for (const QString& member : QString(variantOf(skin).members).split(' ')) {
        if (member == "|") {
            addSeparator();
        } else if (member == "cmdClose") {
            addButton(member, "tb_close2",
                      hasCommandButtons() ? "Cierra la forma activa. CTRL+K"
                                          : "Cierra la forma activa CTRL+K",
                      [this] { closeActiveForm(); });
        } else {
            addCommand(member);
        }
    }

    Keyboard& keyboard = context.desktop.keyboard();
    // The bound functions hold references to the context and to a table entry but not to this bar,
    // so they do not depend on its lifetime. The context has to outlive the bindings.
    for (const auto& hotKey : hotKeys)
        keyboard.bind(Qt::CTRL | hotKey.first, [&context, &hotKey] { hotKey.second(context); });
    if (skin == Skin::ButtonsWithChange)
        keyboard.bind(Qt::CTRL | Qt::Key_M, [&context] { hkModificar(context); });
}

void RecordToolBar::addCommand(const QString& member)
{
    // Static, because the action of each button keeps a reference to its entry after this call has
    // returned.
    static constexpr Command commands[] = {
        {"cmdTop", "tb_up", "Primer registro en la tabla CTRL+P", [](BaseForm& form) { form.cmdGoTop(); }},
        {"cmdPrev", "tb_ret", "Retrocede un registro CTRL+A", [](BaseForm& form) { form.cmdPrev(); }},
        {"cmdNext", "tb_sig", "Avanza al siguiente registro CTRL+S",
         [](BaseForm& form) { form.cmdNextReg(); }, nullptr, "Avanza al siguiente registro  CTRL+S"},
        {"cmdBottom", "tb_dwn", "Ultimo registro en la tabla CTRL+U",
         [](BaseForm& form) { form.cmdGoBottom(); }},
        {"cmdDel", "tb_del2", "Elimina el registro actual CTRL+E", [](BaseForm& form) { form.cmdDelete(); },
         &Variant::deleting},
        {"cmdNew", "tb_new3", "Agrega un nuevo registro CTRL+N",
         [](BaseForm& form) {
             // The guard's answer does not count, but a control that refuses what was typed keeps the user.
             const int refusals = form.desktop().refusals();
             form.cmdMoveRecno();
             if (form.desktop().refusals() == refusals)
                 form.cmdNew();
         },
         &Variant::adding},
        {"cmdUndo", "tb_undo", "Deshace los cambios en el registro actual CTRL+D",
         [](BaseForm& form) { form.Restore(); }, &Variant::changing},
        {"cmdChange", "tb_modifica", "Modifica Registro Actual  CTRL + M",
         [](BaseForm& form) { form.cmdchange(); }},
        {"cmdSave", "tb_save", "Guarda los cambios en el registro actual CTRL+G",
         [](BaseForm& form) { form.save(); }, &Variant::changing},
    };
    for (const Command& command : commands) {
        if (member == command.member)
            addButton(member, command.picture, hasCommandButtons() ? command.olderTip : command.tip,
                      [this, &command] { run(command); });
    }
}

void RecordToolBar::run(const Command& command)
{
    Desktop& desktop = context().desktop;
    if (desktop.forms().empty())
        return desktop.tell("No hay formas abiertas, primero abra una forma.", "Herramientas de Registro",
                            Icon::None);
    // Adding is the check of cmdNew alone, so while a window "frmCuentasf" is open that button
    // does nothing, and says nothing.
    if (command.check == &Variant::adding && desktop.findWindow("frmCuentasf"))
        return;

    BaseForm* form = markedForm();
    // Null either because the command names no check or because this look leaves its slot empty.
    const LevelCheck* check = command.check ? variantOf(skin()).*command.check : nullptr;
    // The form is tested before the level, so a user is not told of a refusal when there is no
    // marked form to act on. Forms that are open but not marked are ignored in silence.
    if (form && (!check || passes(*check, context().station)))
        form->perform([&] { command.action(*form); });
}

// Works on any active form, also one that is no BaseForm or does not carry ctoolbar, unlike run,
// which goes through markedForm.
void RecordToolBar::closeActiveForm()
{
    if (!FormIsObject(context().desktop))
        return;
    Form& form = *context().desktop.activeForm();
    form.perform([&form] {
        // The order matters: isOpen is asked after QueryUnload, which may itself have closed the
        // form, and Release is then left out.
        if (form.QueryUnload() && form.isOpen())
            form.Release();
    });
}

// A disabled button ignores click, so the hot keys stop too when this bar is otoolbar. Enabling
// turns on every button, whatever was disabled singly before. The explorer is switched as a whole
// widget, its text box included.
void RecordToolBar::setMovementsEnabled(bool enabled)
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
