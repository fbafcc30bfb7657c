/*
 * Saves and restores the selected work area on a plain stack of values. An area takes three
 * entries, so pushes and pops must stay balanced.
 */
#include "library/area_stack.h"

namespace dolvex {

AreaStack::AreaStack(WorkAreas& areas, Prompter& prompter)
    : m_areas(areas)
    , m_prompter(prompter)
{}

void AreaStack::PushStack(Value value)
{
    // Stored before the check, so that a full stack loses nothing.
    m_values.push_back(std::move(value));
    if (nstkele() > maxstack)
        m_prompter.tell("La pila esta saturada.", "Por favor, reporte este error a su proveedor");
}

Value AreaStack::PopStack()
{
    if (m_values.empty())
        return false;
    Value top = std::move(m_values.back());
    m_values.pop_back();
    return top;
}

void AreaStack::PushArea()
{
    const Table* table = m_areas.selected();
    // 0 stands for having no record to return to. Without a table three values are still pushed,
    // because PopArea() takes three.
    PushStack(table && !table->eof() ? table->recno() : 0);
    PushStack(table ? table->order() : QString());
    PushStack(table ? table->alias() : QString());
}

void AreaStack::PopArea()
{
    // The reverse of the order in which PushArea() stored them.
    const Value alias = PopStack();
    const QString order = PopStack().text();
    const qint64 recno = PopStack().integer();
    if (alias.isEmpty())
        return m_areas.deselect();

    Table& table = m_areas.select(alias.text());
    table.setOrder(order);
    if (recno > 0)
        table.tryGo(recno);
}

void AreaStack::preservingArea(const std::function<void()>& lookUp)
{
    PushArea();
    try {
        lookUp();
    } catch (...) {
        // Restored before the exception travels on, so that its handler finds the caller's area
        // selected.
        PopArea();
        throw;
    }
    PopArea();
}

} // namespace dolvex
