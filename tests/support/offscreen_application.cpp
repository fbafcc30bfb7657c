/*
 * Builds the test application with the same font and looks for either Qt platform, the two public
 * functions differing only in the environment they set up.
 */
#include "support/offscreen_application.h"

#include "ui/desktop/looks.h"

#include <QFont>

namespace dolvex {
namespace {

std::unique_ptr<QApplication> newApplication(int& argc, char* argv[], const char* platform)
{
    // Qt reads these variables while the QApplication is constructed, so they have to be set
    // before it.
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("QT_QPA_PLATFORMTHEME", "");
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    applyLooks(*application);
    return application;
}

} // namespace

std::unique_ptr<QApplication> newOffscreenApplication(int& argc, char* argv[])
{
    return newApplication(argc, argv, "offscreen");
}

std::unique_ptr<QApplication> newScreenApplication(int& argc, char* argv[], const QString& display)
{
    qputenv("DISPLAY", display.toLocal8Bit());
    return newApplication(argc, argv, "xcb");
}

} // namespace dolvex
