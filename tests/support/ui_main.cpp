/*
 * Runs the linked tests while one offscreen application stays alive.
 */
#include "support/offscreen_application.h"

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const auto application = dolvex::newOffscreenApplication(argc, argv);
    return RUN_ALL_TESTS();
}
