#include "support/offscreen_application.h"

#include "ui/desktop/looks.h"

#include <QFont>

namespace dolvex {

std::unique_ptr<QApplication> newOffscreenApplication(int& argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORMTHEME", "");
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    applyLooks(*application);
    return application;
}

} // namespace dolvex
