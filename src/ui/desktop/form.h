#pragma once

#include "base/guard.h"

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QPointer>

#include <optional>

class QFrame;

namespace dolvex {

class Control;
class Desktop;

/// A window on the desktop. Its window name is its objectName and its caption its windowTitle.
///
/// The constructor builds the controls in body(). The desktop then runs, in this order: Init(), Refresh(),
/// Activate() each time that the form comes to the front, and at the end Destroy() and Unload().
class Form : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit Form(Desktop& desktop);

    /// The form that \a widget is part of; null when there is none.
    static Form* of(const QWidget* widget);

    Desktop& desktop() const { return m_desktop; }
    QWidget* body() const;
    /// From Init() until the form is closed.
    bool isOpen() const { return m_open; }
    /// Whether the form blocks what lies under it.
    bool blocksOthers() const { return m_modal; }

    virtual void Activate() {}
    virtual void Refresh();
    /// Asked before the close box closes the form; false keeps it open.
    virtual bool QueryUnload() { return true; }
    /// Closes the form; false when it stays open.
    virtual bool Release();

    /// Runs \a step under the guard, with this form's Error() as its handler.
    bool perform(const Guard::Step& step);
    /// Presses \a button as its key does: what was being typed is dealt with first. A button that is
    /// hidden can be pressed, one that is disabled cannot.
    void press(QAbstractButton& button);
    /// The widget that has, or last had, the form's focus; its body when none takes the focus.
    QWidget* activeControl() const;
    /// Hands on what is being typed in the active control.
    bool flushActiveControl();
    /// The same as leaving the control would, before what was typed is stored or the form closed: the rules
    /// that check it run, and so do those of a control that has just been left and whose rules still wait for
    /// their turn. False when it is refused, and the user is kept in the control that refused it.
    bool settleControls();
    /// For a control that has been left, and whose rules are still to check what was typed there.
    void noteLeft(QWidget& control) { m_left = &control; }

    /// Where the form is to open, if that is inside the main window. Otherwise it opens in the middle.
    void placeAt(QPoint position);
    /// Keeps the form in the middle, whatever placeAt() says.
    bool AutoCenter = false;
    /// A scanner is in use here, whose keys must not answer this form's messages; see ScanShield.
    bool takesScans = false;

    QSize sizeHint() const override;

public slots:
    /// What the close box does, on a form that has one.
    void requestClose();

protected:
    /// Releasing the form here keeps it from being shown.
    virtual void Init() {}
    virtual void Destroy() {}
    virtual void Unload() {}
    /// By default the guard's own handler.
    virtual Continuation Error(const RuntimeError& error, int attempt);

    /// Which of the close, maximise and minimise boxes the title bar has; at first only the close box.
    void setTitleButtons(Qt::WindowFlags hints);
    /// The form can then be neither moved nor closed with the mouse.
    void removeTitleBar();
    /// What Enter presses. Without one, Enter moves on to the next control.
    void setDefaultButton(QAbstractButton* button) { m_defaultButton = button; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class Desktop;

    void fitInto(const QRect& room);
    void takeFocus();
    /// Runs \a step on the controls that hold the focus, from the inside out: a grid has to finish the edit
    /// of its cell.
    bool handOver(bool (Control::*step)());

    Desktop& m_desktop;
    QFrame* m_body;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QWidget> m_lastFocus;
    QPointer<QWidget> m_left; ///< See noteLeft().
    std::optional<QPoint> m_place;
    int m_runningSteps = 0;
    bool m_open = false;
    bool m_modal = false;
};

} // namespace dolvex
