/*
 * Pins how Guard treats a failing step: the handler's answer repeats it, gives it up with false,
 * or ends the program.
 */
#include "base/guard.h"
#include "support/testing.h"

namespace dolvex {
namespace {

TEST(Guard, RetriesOrAbandonsAStepAsTheHandlerSays)
{
    Guard guard;
    std::vector<int> attempts;
    guard.setHandler([&](const RuntimeError& error, int attempt) {
        attempts.push_back(attempt);
        return error.number() == ErrorNumber::RecordInUse ? Continuation::Retry : Continuation::Continue;
    });

    // The step throws on its first two runs and succeeds on the third. The next step counts from 1
    // again, hence 1, 2, 1.
    EXPECT_TRUE(guard.run([&] {
        if (attempts.size() < 2)
            throw RuntimeError(ErrorNumber::RecordInUse, "ocupado");
    }));
    EXPECT_FALSE(guard.run([] { throw std::out_of_range("not one of ours"); }));
    EXPECT_THAT(attempts, ElementsAre(1, 2, 1));
    EXPECT_FALSE(guard.isShuttingDown());
}

TEST(Guard, CancelEndsTheProgramOnceAndNothingRunsAfterwards)
{
    Guard guard;
    int endings = 0;
    guard.setHandler([](const RuntimeError&, int) { return Continuation::Cancel; });
    guard.setShutdownAction([&] { ++endings; });

    // The failure is cancelled in a nested run and Shutdown then passes the outer one, yet the
    // ending action runs once.
    EXPECT_FALSE(guard.run([&] {
        guard.run([] { throw RuntimeError(ErrorNumber::DiskFull, "lleno"); });
        throw Shutdown();
    }));
    EXPECT_FALSE(guard.run([] { ADD_FAILURE(); }));
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace dolvex
