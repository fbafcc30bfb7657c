#pragma once

#include <QPoint>
#include <QProcess>
#include <QSize>

#include <gtest/gtest.h>

#include <functional>

namespace dolvex {

/// An X server of its own, on the first free display, for as long as this lives.
class VirtualScreen {
public:
    explicit VirtualScreen(QSize size = {1280, 800});
    ~VirtualScreen();

    /// Such as ":3".
    const QString& display() const { return m_display; }
    /// As the keyboard's light shows it.
    bool isCapsLockOn() const;
    void setCapsLock(bool on);
    /// Such as "es", whose right Alt is AltGr.
    void useKeyboardLayout(const QString& layout);

private:
    QProcess m_server;
    QString m_display;
};

/// The `dolvex` binary itself, on an X server of its own, with xdotool at the keyboard.
///
/// Nothing here sees the screen. The program takes keys in their order however far they run ahead, so a test
/// types on and waits for what the keys must bring about.
class RealProgram {
public:
    explicit RealProgram(const QString& home);
    ~RealProgram();

    /// "dolvex --install"
    void install();
    /// Returns once the window has the keyboard.
    void start();
    /// Returns once the window is shown, with the pointer over it. As on a kiosk, whose X server has no
    /// window manager, nobody hands the window the input focus: the keys reach it because of the pointer.
    void startAsKiosk();
    bool isRunning() const { return m_program.state() == QProcess::Running; }
    void kill();
    /// The exit code, once the program has ended by itself.
    int waitForExit();

    /// "\n" is Enter and "\x1b" is Esc. Letters arrive as written, whatever Caps Lock is.
    void type(const QString& text, int millisecondsAKey = 2);
    /// Presses the keys that \a text is written with, as a keyboard sends them: where Caps Lock is on, the
    /// letters that arrive are capitals.
    void typeOnTheKeys(const QString& text);
    /// Keys by xdotool's names, parted by blanks, such as "alt+i F6".
    void press(const QString& keys);

    /// Presses \a opener, and \a keys in the window that it opens, such as a menu. Returns when that has
    /// closed, since X drops the keys that are on their way to a window when it goes.
    void choose(const QString& opener, const QString& keys);
    /// Right-clicks at \a position of the window, and presses \a keys in the shortcut menu that opens.
    void chooseFromShortcutMenu(QPoint position, const QString& keys);
    /// Waits for a dialog that is a window of its own, and presses Enter in it.
    void acceptSystemDialog();

    /// Clicks at \a position of the window, with the left button unless another is given.
    void click(QPoint position, int button = 1);
    /// Drags \a text from the window of another program, which opens at \a from, and drops it at \a to. Both
    /// are points of the screen, which the window fills. True when the text was taken.
    bool dropText(const QString& text, QPoint from, QPoint to);

    bool isCapsLockOn() const { return m_screen.isCapsLockOn(); }
    void useKeyboardLayout(const QString& layout) { m_screen.useKeyboardLayout(layout); }

    double residentMegabytes() const;

private:
    /// Returns once the window is shown.
    void launch();
    void openAndPress(const std::function<void()>& open, const QString& keys);
    QStringList windows();
    QByteArray xdotool(const QStringList& arguments);

    VirtualScreen m_screen;
    QProcess m_program;
    QProcessEnvironment m_environment;
    QString m_window;
};

/// Waits until \a condition holds; gives up after a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

} // namespace dolvex
