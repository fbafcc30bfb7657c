#pragma once

#include <QList>

#include <vector>

class QAction;
class QMenuBar;

namespace dolvex {

/// The main window's menu bar, and the bars that it has replaced for a while.
///
/// A modal form blocks the bar that was there when it opened, but not one that it pushes itself.
class MenuStack {
public:
    explicit MenuStack(QMenuBar& bar);

    QMenuBar& bar() const { return m_bar; }

    /// Puts the present menus aside and leaves the bar empty.
    void push();
    /// Deletes the present menus and brings back those of the last push().
    void pop();

    void setModalDepth(int depth);

private:
    struct Saved {
        QList<QAction*> pads;
        int modalDepth; ///< When they were put aside.
    };

    QMenuBar& m_bar;
    std::vector<Saved> m_saved;
    int m_modalDepth = 0;
};

} // namespace dolvex
