#include "ui/shell/console.h"

#include "base/text.h"
#include "station/maintenance.h"
#include "ui/desktop/form.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/forms/base_form.h"
#include "ui/shell/browse_window.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLineEdit>

namespace dolvex {
namespace {

constexpr QKeyCombination consoleKey = Qt::ALT | Qt::Key_F12;

class Console final : public kzforma0 {
public:
    explicit Console(Context& context)
        : kzforma0(context, "Módulo de Comandos")
    {
        setObjectName("Kzforma01");
        AutoCenter = true;
        m_command->setObjectName("comando");
        m_command->setMinimumWidth(520);
        auto* program = new kzcmdbutton(context, "Do ...", [this] { pickProgram(); });
        program->setToolTip("Permite ejecutar PRGs.");

        auto* layout = new QHBoxLayout(body());
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(new kzlabel("Comando:"));
        layout->addWidget(m_command, 1);
        layout->addWidget(program);
    }

protected:
    void Init() override
    {
        desktop().tell(
            "Atención, éste módulo se añade para realizar ajustes por el administrador del sistema, el "
            "mal uso puede inutilizar el sistema.  Oprima ENTER en la línea en blanco cuando desee salir.",
            "Mensaje del Sistema", Icon::Information);
        kzforma0::Init();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == m_command)
            perform([this] { execute(); });
        else
            kzforma0::keyPressEvent(event);
    }

private:
    void execute()
    {
        if (isBlank(m_command->text())) {
            Release();
            return;
        }
        const CommandResult result = runCommand(station(), m_command->text());
        if (result.layout->fields().empty())
            desktop().notice(QString("Registros afectados: %1").arg(result.changedRows));
        else
            browse(desktop(), "Resultado", *result.layout, result.rows);
    }

    void pickProgram()
    {
        QFileDialog picker(this, "Abrir Programa", QDir::currentPath(), "PRG (*.prg *.PRG)");
        picker.setFileMode(QFileDialog::ExistingFile);
        picker.setLabelText(QFileDialog::Accept, "Correr");
        const Keyboard::CapsLockOff typing;
        const bool picked = picker.exec() == QDialog::Accepted;
        m_command->setFocus(); // where an Enter on the empty line leaves the console
        if (!picked)
            return;
        runProgram(station(), programNamedAfter(station(), picker.selectedFiles().constFirst()));
        desktop().notice("Programa ejecutado.");
    }

    QLineEdit* m_command = new QLineEdit;
};

Form* openConsole(const Desktop& desktop)
{
    const auto found =
        std::ranges::find_if(desktop.forms(), [](Form* form) { return dynamic_cast<Console*>(form); });
    return found == desktop.forms().end() ? nullptr : *found;
}

} // namespace

void depura(Context& context)
{
    if (Form* console = openConsole(context.desktop))
        context.desktop.activate(*console);
    else
        context.desktop.show(std::make_unique<Console>(context));
}

void setConsoleKey(Context& context, bool bound)
{
    if (bound)
        context.desktop.keyboard().bind(consoleKey, [&context] { depura(context); });
    else
        context.desktop.keyboard().unbind(consoleKey);
}

void closeConsole(Context& context)
{
    if (Form* console = openConsole(context.desktop))
        context.desktop.dismiss(*console);
}

} // namespace dolvex
