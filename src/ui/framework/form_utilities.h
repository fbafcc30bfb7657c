#pragma once

#include "ui/desktop/desktop.h"

namespace dolvex {

inline bool FormIsObject(const Desktop& desktop)
{
    return desktop.activeForm() != nullptr;
}

/// Gives a new control its name and its tool tip, and hands it back.
template <typename Widget>
Widget* named(Widget* control, const QString& name, const QString& tip = {})
{
    control->setObjectName(name);
    control->setToolTip(tip);
    return control;
}

/// The member of \a parent that a name such as "Pageframe1.Page1.Kzcmdbutton4" leads to; null when there is
/// none. Each step goes to the nearest named widgets, so a form's "Kzcmdbutton4" is not the one on its page.
QWidget* findMember(const QWidget& parent, const QString& path);

/// Whether a form, a toolbar or one of their members is reached under that name.
bool ObjectExist(Desktop& desktop, const QString& sobjname);

/// Cascades the forms of that name, or all, that are neither maximised nor minimised. Answers how many.
int ArrangeForms(Desktop& desktop, const QString& tcformname = {}, bool tlomitautocenteredforms = false);

} // namespace dolvex
