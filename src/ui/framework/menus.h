#pragma once

#include "ui/desktop/desktop.h"

/// Two menus of standard commands. A bar runs the slot of its command's name ("cut", "print", ...) on the
/// widget that has the focus, or on the nearest of its parents that has one; otherwise it is disabled. It is
/// disabled too while that widget's invokable offers(command), if it has one, answers false.
namespace dolvex {

/// Shows the edit shortcut menu for \a control, and returns when the user has chosen or dismissed it.
void meme(QWidget& control, QPoint globalPosition);

/// Fills the menu bar with the menu of report windows. The caller pushes the menu stack before, and pops it
/// when its window closes.
void mver(Desktop& desktop);

} // namespace dolvex
