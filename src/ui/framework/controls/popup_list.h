#pragma once

#include "ui/framework/controls/grid.h"
#include "ui/framework/controls/text_box.h"

namespace dolvex {

/// A drop-down list over one field of a table. Choosing a row moves the table, and changes no value.
///
/// Its height includes the dropped list. While closed it lies behind its neighbours, so a form may lay it
/// over the rows of controls under it.
class kzpopuplist : public QWidget, public Control {
public:
    kzpopuplist(Context& context, const QString& recordSource, const QString& field);

    /// Closes the list.
    void pop();
    /// Adds a character to the text that is looked for, or begins a new one after a pause.
    void search(int nKeyPress);
    void Refresh() override { refreshControls(*this); }

    QDateTime tOutTime; ///< When the last key was dealt with.
    QString cSearchString;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drop();
    void putAway();
    bool takeListKey(const QKeyEvent& key);
    void followFocus(const QWidget* left, const QWidget* entered);

    Context& m_context;
    const QString m_recordSource;
    TextBox* m_shown;
    kzgrid* m_list;
};

} // namespace dolvex
