#include "ui/sales/price_menu.h"

#include <QMenu>

namespace dolvex {
namespace {

constexpr char menuName[] = "losPrecios";

} // namespace

QMenu& openPriceMenu(Desktop& desktop, QWidget& grid, const QStringList& entries, QPoint place)
{
    auto* menu = new QMenu(&grid);
    menu->setObjectName(menuName);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& entry : entries)
        menu->addAction(entry, menu, [&desktop, entry] { fkPrecios(desktop, entry); });
    menu->popup(place);
    return *menu;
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
