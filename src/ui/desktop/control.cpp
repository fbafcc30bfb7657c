#include "ui/desktop/control.h"

#include <QStackedWidget>

namespace dolvex {

void refreshControls(QWidget& container)
{
    const auto* pages = qobject_cast<QStackedWidget*>(&container);
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pages && child != pages->currentWidget())
            continue;
        if (auto* control = dynamic_cast<Control*>(child))
            control->Refresh();
        else
            refreshControls(*child);
    }
}

} // namespace dolvex
