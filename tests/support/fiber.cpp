/*
 * Runs a function on a stack of its own that can pause and be continued, using the ucontext calls.
 * `resume` switches to the body and returns when it yields or ends; `yield` switches back.
 */
#include "support/fiber.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace dolvex {
namespace {

constexpr size_t stackSize = 4 << 20;

// `start` is given no argument by `makecontext`, so `resume` leaves the fiber here just before
// switching.
Fiber* resumed = nullptr;

// The address sanitizer has to be told which stack is in use.
#ifdef __SANITIZE_ADDRESS__
constexpr auto beginSwitch = __sanitizer_start_switch_fiber;
constexpr auto endSwitch = __sanitizer_finish_switch_fiber;
#else
void beginSwitch(void**, const void*, size_t) {}
void endSwitch(void*, const void**, size_t*) {}
#endif

} // namespace

Fiber::Fiber(std::function<void()> body)
    : m_body(std::move(body))
    , m_stack(stackSize)
{
    getcontext(&m_own);
    m_own.uc_stack = {.ss_sp = m_stack.data(), .ss_size = m_stack.size()};
    // When `start` returns, control passes to the context saved by the latest `resume`.
    m_own.uc_link = &m_caller;
    makecontext(&m_own, start, 0);
}

void Fiber::start()
{
    Fiber& fiber = *resumed;
    endSwitch(nullptr, &fiber.m_callerStack, &fiber.m_callerStackSize);
    fiber.m_body();
    fiber.m_ended = true;
    // A null first argument tells the sanitizer that this stack will not be used again.
    beginSwitch(nullptr, fiber.m_callerStack, fiber.m_callerStackSize);
}

void Fiber::resume()
{
    // An ended body has no point to continue from, so further calls do nothing.
    if (m_ended)
        return;
    resumed = this;
    void* state = nullptr;
    beginSwitch(&state, m_stack.data(), m_stack.size());
    swapcontext(&m_caller, &m_own);
    endSwitch(state, nullptr, nullptr);
}

void Fiber::yield()
{
    void* state = nullptr;
    beginSwitch(&state, m_callerStack, m_callerStackSize);
    swapcontext(&m_own, &m_caller);
    endSwitch(state, nullptr, nullptr);
}

} // namespace dolvex
