#include "platform/system/caps_lock.h"

#include <memory>

#include <X11/XKBlib.h>

namespace dolvex {
namespace {

/// Kept open: every form asks for Caps Lock, and a till opens a form for every scan.
Display* display()
{
    static const std::unique_ptr<Display, int (*)(Display*)> opened(XOpenDisplay(nullptr), XCloseDisplay);
    return opened.get();
}

} // namespace

void setCapsLock(bool on)
{
    if (!display())
        return;
    XkbLockModifiers(display(), XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    XFlush(display());
}

bool isCapsLockOn()
{
    XkbStateRec state{};
    return display() && XkbGetState(display(), XkbUseCoreKbd, &state) == Success
           && (state.locked_mods & LockMask) != 0;
}

} // namespace dolvex
