#pragma once

class QObject;
class QWidget;

namespace dolvex {

/// What a widget adds to take part in its form's life.
class Control {
public:
    virtual ~Control() = default;

    /// Shows again what the control stands for.
    virtual void Refresh() {}
    /// Hands what the user has typed to where it belongs. False when it did not get there.
    virtual bool flush() { return true; }
    /// The same as leaving the control would do it, where it is not left: before what was typed is stored, or
    /// the form closed. The rules that check what was typed run too. False when it did not get there or was
    /// refused; the user has then been told why, and is kept in the control.
    virtual bool settle() { return flush(); }

    /// Keeps the control out of its form's locking and unlocking.
    bool lomite = false;
};

/// Whether the user may read and copy the text of \a widget but not change it: a locked box, a readout. Qt
/// keeps such a box from the keys that change it, but not from an input method, nor from a slot such as
/// paste() that a menu calls.
bool isReadOnly(const QObject& widget);

/// Refreshes the controls inside \a container. A Control refreshes its own members, and of a page frame
/// only the page in front is worth the work.
void refreshControls(QWidget& container);

} // namespace dolvex
