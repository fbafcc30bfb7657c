/*
 * Swaps whole sets of menus in one bar, the last put aside coming back first, and enables the bar
 * by modal depth.
 */
#include "ui/desktop/menu_stack.h"

#include <QMenuBar>

namespace dolvex {

MenuStack::MenuStack(QMenuBar& bar)
    : m_bar(bar)
{}

void MenuStack::push()
{
    m_saved.push_back({m_bar.actions(), m_modalDepth});
    m_bar.clear();
    setModalDepth(m_modalDepth);
}

void MenuStack::pop()
{
    if (m_saved.empty())
        return;
    for (const QAction* pad : m_bar.actions()) {
        if (QMenu* menu = pad->menu())
            menu->deleteLater(); // one of its bars may be what is running
    }
    m_bar.clear();
    m_bar.addActions(m_saved.back().pads);
    m_saved.pop_back();
    setModalDepth(m_modalDepth);
}

void MenuStack::setModalDepth(int depth)
{
    m_modalDepth = depth;
    // A bar pushed at depth 1 works at depth 1 and is disabled at 2; the first bar is disabled
    // from 1 on.
    m_bar.setEnabled(depth <= (m_saved.empty() ? 0 : m_saved.back().modalDepth));
}

} // namespace dolvex
