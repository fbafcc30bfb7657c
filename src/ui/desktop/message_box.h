#pragma once

#include "base/prompter.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace dolvex {

/// A message over the whole main window. It is a child of that window, like the forms, so that no key
/// gets lost to a window manager while it comes and goes.
class MessageBox : public QWidget {
    Q_OBJECT

public:
    MessageBox(Message message, QWidget& window);

    const Message& message() const { return m_message; }
    /// Adds a line under the text.
    void setFootnote(const QString& text);

signals:
    void answered(dolvex::Answer answer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* newCard();
    QLayout* newButtons();

    Message m_message;
    QList<QPushButton*> m_buttons;
    QLabel* m_footnote;
};

} // namespace dolvex
