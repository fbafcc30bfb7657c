#include "support/offscreen_application.h"
#include "support/real_program.h"

#include <QProcess>

#include <gmock/gmock.h>

#include <optional>

namespace {

/// The figures are all that a sound run prints.
class FailurePrinter final : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::cerr << result << '\n';
    }
};

QtMessageHandler standardHandler = nullptr;

/// The offscreen platform says at every window whose size limits change that it cannot pass them on.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("does not support propagateSizeHints"))
        standardHandler(type, context, message);
}

/// The benchmarks of what reaches the screen run on an X server, with Qt's platform for X, in a process of
/// their own: a program has one platform. They are named so.
constexpr const char* onScreen = "OnTheScreen";
constexpr const char* screenFlag = "--on-screen";

bool isOnScreen(const testing::TestInfo& test)
{
    return std::string_view(test.test_suite_name()).ends_with(onScreen);
}

/// Whether this run leaves out a benchmark that runs on the screen.
bool leavesScreenOut(const testing::UnitTest& run, const std::string& name)
{
    for (int suite = 0; suite < run.total_test_suite_count(); ++suite) {
        for (int test = 0; test < run.GetTestSuite(suite)->total_test_count(); ++test) {
            const testing::TestInfo& info = *run.GetTestSuite(suite)->GetTestInfo(test);
            if (isOnScreen(info) && (name.empty() || info.name() == name))
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    standardHandler = qInstallMessageHandler(dropPlatformNotes);
    testing::InitGoogleMock(&argc, argv);
    const bool isScreenRun = argc > 1 && std::string_view(argv[1]) == screenFlag;
    const std::string name =
        argc > 1 + isScreenRun ? QString(argv[1 + isScreenRun]).section('_', 0, 0).toStdString() : "";
    // A screen of the size of a till's, of its own, which outlives the program's connections to it.
    static std::optional<dolvex::VirtualScreen> screen;
    if (isScreenRun)
        screen.emplace(QSize(1280, 1024));
    const auto application = isScreenRun ? dolvex::newScreenApplication(argc, argv, screen->display())
                                         : dolvex::newOffscreenApplication(argc, argv);
    const std::string tests = "*." + (name.empty() ? "*" : name);
    GTEST_FLAG_SET(filter,
                   isScreenRun ? "*" + std::string(onScreen) + tests : tests + ":-*" + onScreen + ".*");

    testing::UnitTest& run = *testing::UnitTest::GetInstance();
    delete run.listeners().Release(run.listeners().default_result_printer());
    run.listeners().Append(new FailurePrinter);
    int outcome = RUN_ALL_TESTS();
    const bool ranAny = run.test_to_run_count() > 0;
    if (!isScreenRun && leavesScreenOut(run, name)) {
        QProcess screenRun;
        screenRun.setProcessChannelMode(QProcess::ForwardedChannels);
        screenRun.start(QCoreApplication::applicationFilePath(),
                        name.empty() ? QStringList{screenFlag}
                                     : QStringList{screenFlag, QString::fromStdString(name)});
        screenRun.waitForFinished(-1);
        const bool passed = screenRun.exitStatus() == QProcess::NormalExit && screenRun.exitCode() == 0;
        return outcome != 0 || !passed ? 1 : 0;
    }
    if (ranAny)
        return outcome;
    std::cerr << "There is no such benchmark.\n";
    return 2;
}
