#include "platform/system/caps_lock.h"

#include <memory>

#include <X11/XKBlib.h>

namespace dolvex {

void engageCapsLock()
{
    // Kept open: every form asks for Caps Lock, and a till opens a form for every scan.
    static const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return;
    XkbLockModifiers(display.get(), XkbUseCoreKbd, LockMask, LockMask);
    XFlush(display.get());
}

} // namespace dolvex
