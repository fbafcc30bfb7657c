#include "platform/system/caps_lock.h"
#include "support/real_program.h"

namespace dolvex {
namespace {

/// Every form switches Caps Lock on, and a file dialog switches it off while the user types a path.
TEST(CapsLock, GoesOnAndOffAtTheXServer)
{
    // Static, so that the server outlives the connection to it, which stays open until the end.
    static const VirtualScreen screen;
    qputenv("DISPLAY", screen.display().toUtf8());

    EXPECT_FALSE(isCapsLockOn());
    setCapsLock(true);
    EXPECT_TRUE(isCapsLockOn());
    setCapsLock(true);
    EXPECT_TRUE(isCapsLockOn());
    setCapsLock(false);
    EXPECT_FALSE(isCapsLockOn());
}

} // namespace
} // namespace dolvex
