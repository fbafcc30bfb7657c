#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

namespace dolvex {

/// What a control does once the user has left it. A rule that checks what was typed answers false to refuse
/// it; one that answers nothing takes whatever it is given.
class LeaveRule {
public:
    LeaveRule() = default;
    /// Not explicit, for a lambda to be assigned to the hook.
    template <std::invocable Rule>
    LeaveRule(Rule rule)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Rule&>>) {
            m_rule = [rule = std::move(rule)] {
                rule();
                return true;
            };
        } else {
            m_rule = std::move(rule);
            m_checks = true;
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_rule); }
    /// Whether the rule checks what was typed, and may refuse it. Such a rule also runs where what was typed
    /// is to be stored or the form closed without the control being left: see Control::settle().
    bool checks() const { return m_checks; }
    /// False when what was typed is refused.
    bool operator()() const { return m_rule(); }

private:
    std::function<bool()> m_rule;
    bool m_checks = false;
};

} // namespace dolvex
