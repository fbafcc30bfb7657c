#pragma once

#include "ui/desktop/control.h"
#include "ui/framework/context.h"
#include "ui/framework/controls/control_source.h"
#include "ui/framework/controls/leave_rule.h"

#include <QFocusEvent>

namespace dolvex {

/// Whether a control that loses the focus for \a reason has been left, and has not just lent it.
bool isUsersMove(Qt::FocusReason reason, const Desktop& desktop);

/// A control that shows a source's value and writes the user's changes back.
///
/// It writes only what the user has changed, so that a value shown rounded, or in capitals, stays as stored.
class BoundControl : public Control {
public:
    const ControlSource& source() const { return m_source; }

    /// What the control holds now, typed or not; null while what is typed is no value.
    Value controlValue() const;
    /// Whether the user has typed or chosen something since the control last showed its source.
    bool hasEntry() const { return isEdited(); }
    /// Writes the source, and shows it.
    void setControlValue(const Value& value);

    void Refresh() override;
    bool flush() override;
    /// Runs onLeave where it checks what was typed, and what was typed has been written since it last ran.
    bool settle() override;
    /// A locked control shows its value and takes the focus, but cannot be changed.
    virtual void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }

    /// Runs after each change that the user makes.
    Guard::Step onChange;
    /// Runs when the user has left the control, after its value was written. When it refuses, the control is
    /// not left after all: see refuse(). A rule that checks also runs where the control is settled.
    LeaveRule onLeave;
    /// Keeps the user in the control, which takes the focus back with the value that it kept, and drops the
    /// command that the user was leaving it for: the key, the button's key or the click. For what a rule of a
    /// form refuses too, where no leave came first.
    void refuse();

protected:
    BoundControl(QWidget& widget, Context& context, ControlSource source);

    virtual void display(const Value& value) = 0;
    /// Nothing while what is typed is no value.
    virtual std::optional<Value> entered() const = 0;
    virtual bool isEdited() const { return entered() != m_entryAtRefresh; }
    /// What a class adds to onChange.
    virtual void InteractiveChange() {}
    /// Gives the control the focus again, showing what its source holds.
    virtual void takeFocusBack();

    Context& context() const { return m_context; }
    bool perform(const Guard::Step& step) { return m_desktop.perform(m_widget, step); }
    /// For controls in which every change is a whole value: writes it at once.
    void valueChosen();
    void focusLost(Qt::FocusReason reason);
    /// A drop is typing: the control takes the focus first, as a click gives it, so that its rules check the
    /// text when it is left. False when it cannot be entered, and the drop is not taken.
    bool enterForDrop();
    /// Whether a locked control is to turn \a event down.
    bool refuses(const QEvent& event) const;

private:
    /// False when onLeave refuses.
    bool check();

    QWidget& m_widget;
    Context& m_context;
    Desktop& m_desktop;
    ControlSource m_source;
    std::optional<Value> m_entryAtRefresh;
    bool m_locked = false;
    bool m_unchecked = false; ///< What was typed has been written, and onLeave has not checked it since.
    bool m_leaving = false;   ///< The control has been left, and onLeave waits for its turn.
};

/// Makes a bound control of one of Qt's widgets.
template <typename Widget>
class Bound : public Widget, public BoundControl {
protected:
    Bound(Context& context, ControlSource source)
        : BoundControl(*this, context, std::move(source))
    {}

    void focusOutEvent(QFocusEvent* event) override
    {
        Widget::focusOutEvent(event);
        focusLost(event->reason());
    }

    void dropEvent(QDropEvent* event) override
    {
        if (enterForDrop())
            Widget::dropEvent(event);
        else
            event->ignore();
    }
};

/// For the widgets that have no read-only state of their own.
template <typename Widget>
class Lockable : public Bound<Widget> {
protected:
    using Bound<Widget>::Bound;

    bool event(QEvent* event) override
    {
        if (!this->refuses(*event))
            return Widget::event(event);
        event->ignore();
        return false;
    }
};

} // namespace dolvex
