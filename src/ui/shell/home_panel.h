#pragma once

#include "ui/framework/context.h"

#include <QWidget>

class QAbstractButton;

namespace dolvex {

/// The home screen behind all forms. Its two timers carry all the work that the user does not start.
class botones final : public QWidget {
public:
    explicit botones(Context& context);

    void setButtonsVisible(bool visible) { m_buttons->setVisible(visible); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addButtons();
    void monitorConnection();
    /// A tick is let pass while a message or one of \a windows is open.
    void startJob(const char* name, std::chrono::seconds interval, void (*job)(Station&),
                  QStringList windows);

    Context& m_context;
    QWidget* m_buttons;
    QAbstractButton* m_monitor = nullptr;
};

/// The picture that says whether the station is connected.
QIcon connectionPicture(bool online);

} // namespace dolvex
