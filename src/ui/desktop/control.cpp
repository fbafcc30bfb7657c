/*
 * Reads a widget's readOnly property, and walks down a widget tree to refresh the controls in it.
 */
#include "ui/desktop/control.h"

#include <QStackedWidget>
#include <QVariant>

namespace dolvex {

bool isReadOnly(const QObject& widget)
{
    // A widget without this property yields an invalid QVariant, which reads as false.
    return widget.property("readOnly").toBool();
}

void refreshControls(QWidget& container)
{
    const auto* pages = qobject_cast<QStackedWidget*>(&container);
    // Loops over a copy, so that a Refresh may add children meanwhile.
    for (QObject* object : QObjectList(container.children())) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || (pages && child != pages->currentWidget()))
            continue;
        if (auto* control = dynamic_cast<Control*>(child))
            control->Refresh();
        else
            refreshControls(*child);
    }
}

} // namespace dolvex
