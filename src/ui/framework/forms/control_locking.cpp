#include "ui/framework/forms/control_locking.h"

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/grid.h"

#include <QDialogButtonBox>
#include <QTabWidget>

namespace dolvex {
namespace {

template <typename... Kinds>
bool is(QWidget& widget)
{
    return (... || dynamic_cast<Kinds*>(&widget));
}

void enable(const QList<QAbstractButton*>& buttons, bool enabled)
{
    for (QAbstractButton* button : buttons)
        button->setEnabled(enabled);
}

void applyTo(QWidget& widget, bool editmode, bool othersEnabled)
{
    const auto* control = dynamic_cast<Control*>(&widget);
    const bool omitted = control && control->lomite;

    if (const auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        for (int page = 0; page < pages->count(); ++page)
            applyEditMode(*pages->widget(page), editmode, editmode);
    } else if (const auto* options = dynamic_cast<OptionGroup*>(&widget)) {
        enable(options->buttons(), !editmode);
    } else if (const auto* commands = qobject_cast<QDialogButtonBox*>(&widget)) {
        enable(commands->buttons(), editmode);
    } else if (is<QAbstractButton>(widget)) {
        if (!omitted || is<QCheckBox>(widget))
            widget.setEnabled(!editmode);
    } else if (auto* bound = dynamic_cast<BoundControl*>(&widget)) {
        if (!omitted || is<kzcombo, kzlistbox, kzspinner>(widget))
            bound->setLocked(editmode);
    } else if (auto* grid = dynamic_cast<kzgrid*>(&widget)) {
        grid->setReadOnly(editmode != omitted);
    } else if (widget.layout()) {
        applyEditMode(widget, editmode, editmode);
    } else {
        widget.setEnabled(othersEnabled);
    }
}

} // namespace

void applyEditMode(QWidget& container, bool editmode, bool othersEnabled)
{
    if (is<QTabWidget, OptionGroup, QDialogButtonBox>(container))
        return applyTo(container, editmode, othersEnabled);
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        applyTo(*child, editmode, othersEnabled);
}

} // namespace dolvex
