#include "support/offscreen_application.h"
#include "support/real_program.h"

#include <gmock/gmock.h>

/// The tests of what reaches an X server's screen, on a server of their own.
int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    // Outlives the program's own connections to the server, which close as the program ends.
    static const dolvex::VirtualScreen screen;
    const auto application = dolvex::newScreenApplication(argc, argv, screen.display());
    return RUN_ALL_TESTS();
}
