#include "ui/sales/price_menu.h"

#include <QMenu>

namespace dolvex {
namespace {

constexpr char menuName[] = "losPrecios";

} // namespace

void openPriceMenu(Desktop& desktop, const QStringList& entries, QPoint place, bool onLastLine)
{
    auto* menu = new QMenu(&desktop.window());
    menu->setObjectName(menuName);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& entry : entries) {
        menu->addAction(entry, menu, [=, &desktop] {
            fkPrecios(desktop, entry);
            if (onLastLine) // there was no line below to go to, so the way back has ended one too high
                desktop.keyboard().queue(Qt::Key_Down);
        });
    }
    menu->popup(place);
}

void fkPrecios(Desktop& desktop, const QString& mprompt)
{
    Keyboard& keyboard = desktop.keyboard();
    keyboard.queueText(mprompt.section('$', 1));
    keyboard.queue(Qt::Key_Down);
    keyboard.queue(Qt::Key_Up);
    for (QMenu* menu : desktop.window().findChildren<QMenu*>(menuName))
        menu->close();
}

} // namespace dolvex
