#include "base/guard.h"

#include <optional>
#include <utility>

namespace dolvex {
namespace {

/// The handler is asked outside the catch block, because it runs the event loop to show its message.
std::optional<RuntimeError> failureOf(const Guard::Step& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const RuntimeError& error) {
        return error;
    } catch (const std::exception& error) {
        return RuntimeError(ErrorNumber::Unexpected, QString("Error inesperado: ") + error.what());
    }
}

} // namespace

bool Guard::run(const Step& step)
{
    return run(step, std::bind_front(&Guard::handle, this));
}

bool Guard::run(const Step& step, const Handler& handler)
{
    try {
        for (int attempt = 1; !m_shuttingDown; ++attempt) {
            const std::optional<RuntimeError> error = failureOf(step);
            if (!error)
                return true;
            const Continuation next = handler(*error, attempt);
            if (next == Continuation::Continue)
                break;
            if (next == Continuation::Cancel)
                shutDown();
        }
    } catch (...) { // Shutdown, or a failure of the handler itself
        shutDown();
    }
    return false;
}

Continuation Guard::handle(const RuntimeError& error, int attempt) const
{
    return m_handler ? m_handler(error, attempt) : Continuation::Cancel;
}

void Guard::shutDown()
{
    if (!std::exchange(m_shuttingDown, true) && m_shutdownAction)
        m_shutdownAction();
}

} // namespace dolvex
