#pragma once

class QWidget;

namespace dolvex {

/// Locks the controls inside \a container while \a editmode is true, and unlocks them otherwise. Labels and
/// the like that lie directly in it are enabled as \a othersEnabled says, those further in as \a editmode.
void applyEditMode(QWidget& container, bool editmode, bool othersEnabled);

} // namespace dolvex
