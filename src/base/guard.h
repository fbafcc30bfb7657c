#pragma once

#include "base/runtime_error.h"

#include <functional>

namespace dolvex {

enum class Continuation {
    Continue, ///< Abandon the step; its open transaction has been rolled back.
    Retry,    ///< Run the step again.
    Cancel,   ///< End the program.
};

/// Thrown to end the program at once. Only a Guard catches it.
struct Shutdown {};

/// Runs user actions, timer ticks and start-up steps, so that no exception reaches the event loop.
class Guard {
public:
    using Step = std::function<void()>;
    /// \a attempt is 1 for the first failure of a step and counts up with every failed retry.
    using Handler = std::function<Continuation(const RuntimeError& error, int attempt)>;

    /// Without a handler every error ends the program.
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    /// \a action runs once, when a step is cancelled or throws Shutdown.
    void setShutdownAction(Step action) { m_shutdownAction = std::move(action); }

    /// True when the step ran to its end. Nothing runs any more once the program is ending.
    bool run(const Step& step);
    /// The same with a handler of its own, which can pass an error on to handle().
    bool run(const Step& step, const Handler& handler);
    Continuation handle(const RuntimeError& error, int attempt) const;

    void shutDown();
    bool isShuttingDown() const { return m_shuttingDown; }

private:
    Handler m_handler;
    Step m_shutdownAction;
    bool m_shuttingDown = false;
};

} // namespace dolvex
