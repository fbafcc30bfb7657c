#include "ui/desktop/looks.h"

#include <QApplication>
#include <QFont>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORMTHEME", "");
    QApplication application(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans", 9));
    dolvex::applyLooks(application);
    return RUN_ALL_TESTS();
}
