/*
 * Shows the content of a file in a window of its own and holds the caller until that window is
 * closed.
 */
#include "ui/framework/forms/text_window.h"

#include "platform/system/files.h"
#include "ui/desktop/form.h"
#include "ui/framework/controls/buttons.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace dolvex {

void showTextFile(Context& context, const QString& path, const QString& windowName)
{
    // The form may live on the stack, and the button may capture it by reference, because exec()
    // returns only after the user has finished with it.
    Form form(context.desktop);
    form.setObjectName(windowName);
    form.setWindowTitle(QFileInfo(path).fileName());
    auto* text = new QPlainTextEdit(fileExists(path) ? readFile(path) : QByteArray());
    text->setObjectName("texto");
    text->setReadOnly(true);
    text->setContextMenuPolicy(Qt::NoContextMenu);
    text->setMinimumSize(560, 260);

    auto* layout = new QVBoxLayout(form.body());
    layout->addWidget(text);
    layout->addWidget(new kzcmdbutton(context, "&Cerrar", [&form] { form.Release(); }), 0, Qt::AlignRight);
    context.desktop.exec(form);
}

} // namespace dolvex
