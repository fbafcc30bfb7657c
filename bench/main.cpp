#include "support/offscreen_application.h"

#include <gmock/gmock.h>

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

} // namespace

int main(int argc, char* argv[])
{
    standardHandler = qInstallMessageHandler(dropPlatformNotes);
    testing::InitGoogleMock(&argc, argv);
    const auto application = dolvex::newOffscreenApplication(argc, argv);
    if (argc > 1)
        GTEST_FLAG_SET(filter, "*." + QString(argv[1]).section('_', 0, 0).toStdString());

    testing::UnitTest& run = *testing::UnitTest::GetInstance();
    delete run.listeners().Release(run.listeners().default_result_printer());
    run.listeners().Append(new FailurePrinter);
    const int outcome = RUN_ALL_TESTS();
    if (run.test_to_run_count() > 0)
        return outcome;
    std::cerr << "There is no such benchmark.\n";
    return 2;
}
