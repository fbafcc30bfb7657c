#pragma once

#include <functional>
#include <vector>

#include <ucontext.h>

namespace dolvex {

/// A function with a stack of its own, which takes turns with its caller on one thread.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    /// Runs the body until it yields or ends.
    void resume();
    /// From inside the body: goes back to whoever called resume().
    void yield();
    bool hasEnded() const { return m_ended; }

private:
    static void start();

    std::function<void()> m_body;
    std::vector<char> m_stack;
    ucontext_t m_own{};
    ucontext_t m_caller{};
    const void* m_callerStack = nullptr;
    size_t m_callerStackSize = 0;
    bool m_ended = false;
};

} // namespace dolvex
