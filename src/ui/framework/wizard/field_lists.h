#pragma once

#include "ui/framework/controls/choices.h"

namespace dolvex {

/// The fields of a table and those chosen among them, side by side. Fields are dragged from left to right,
/// and up and down in the chosen list.
class FieldLists final : public QWidget {
public:
    /// \a notesOn gives what is said of a field when it is clicked.
    FieldLists(Context& context, std::function<QString(const QString&)> notesOn);

    /// Starts again, with nothing chosen.
    void offer(const QStringList& descriptions);
    const QStringList& chosen() const { return m_chosen.entries; }

    /// Has the table's fields offered anew.
    Guard::Step reload;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side {
        kzlistbox* list;
        QStringList entries;

        /// Shows the entries, with the one at \a row selected, or the last when there are fewer.
        void show(qsizetype row) const;
    };

    QLayout* newButtons();
    void add();
    void takeBack();
    void addAll();
    void showNotes(const Side& side) const;
    void followDrag(const QMouseEvent& move);
    void drop(const QMouseEvent& release);
    void reorder(const QMouseEvent& move);

    Context& m_context;
    std::function<QString(const QString&)> m_notesOn;
    Side m_offered;
    Side m_chosen;
    QPoint m_pressedAt;
    bool m_dragging = false;
};

} // namespace dolvex
