#pragma once

namespace dolvex {

/// Switches Caps Lock on or off at the X server of $DISPLAY; does nothing without one.
void setCapsLock(bool on);
/// False without an X server.
bool isCapsLockOn();

} // namespace dolvex
