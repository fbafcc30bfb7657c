#pragma once

#include "base/prompter.h"
#include "platform/tables/work_areas.h"

namespace dolvex {

/// A stack of values, on which a look-up saves the selected table, its order and its record.
class AreaStack {
public:
    static constexpr int maxstack = 400;

    AreaStack(WorkAreas& areas, Prompter& prompter);

    /// Empties the stack.
    void InicStack() { m_values.clear(); }
    /// The index of the top element. Element 1 is never used, so it is 1 for an empty stack.
    int nstkele() const { return static_cast<int>(m_values.size()) + 1; }

    /// Never fails; beyond maxstack the user is asked to report it, since a pop is missing somewhere.
    void PushStack(Value value);
    /// False when the stack is empty.
    Value PopStack();

    void PushArea();
    /// A position past the end, or on a record that is gone, is not restored.
    void PopArea();

    /// Runs \a lookUp between PushArea() and PopArea(), also when it throws.
    void preservingArea(const std::function<void()>& lookUp);

private:
    WorkAreas& m_areas;
    Prompter& m_prompter;
    Values m_values;
};

} // namespace dolvex
