#pragma once

namespace dolvex {

/// Switches Caps Lock on at the X server of $DISPLAY; does nothing without one.
void engageCapsLock();

} // namespace dolvex
