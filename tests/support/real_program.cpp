/*
 * Runs the built program as a separate process on a virtual X server and operates it from outside
 * with xdotool. The screen has to be up first, as its display number goes into the environment
 * shared by the program, xdotool and the drag source. Launching waits for the first window and
 * remembers it as the main one, to which clicks and focus refer. As nothing signals the program's
 * progress, the steps poll for windows that appear or go.
 */
#include "support/real_program.h"

#include "platform/system/files.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <memory>

#include <sys/prctl.h>

#include <X11/XKBlib.h>

namespace dolvex {
namespace {

// Runs in the child before the new program is loaded, and the setting outlasts that. The kernel
// then ends the child when the thread that started it ends, so a crashed test leaves no processes
// behind.
void endWithThisProcess()
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

} // namespace

VirtualScreen::VirtualScreen(QSize size)
{
    // The server takes the first free display, and writes its number when it is ready.
    m_server.setChildProcessModifier(endWithThisProcess);
    // Without -noreset the server would start afresh when its last client disconnects, and Caps
    // Lock and the layout are set over connections that close at once.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                            QString("%1x%2x24").arg(size.width()).arg(size.height()), "-nolisten", "tcp",
                            "-noreset"});
    // A whole line is awaited, because the number could arrive in pieces; "99\n" then makes the
    // display ":99". The wait fails if the server ends or stays silent too long.
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead())
            throw std::runtime_error("Xvfb did not start:\n" + m_server.readAllStandardError().toStdString());
    }
    m_display = ':' + m_server.readLine().trimmed();
}

VirtualScreen::~VirtualScreen()
{
    m_server.terminate();
    m_server.waitForFinished();
}

bool VirtualScreen::isCapsLockOn() const
{
    const std::unique_ptr<Display, int (*)(Display*)> server(XOpenDisplay(m_display.toLocal8Bit()),
                                                             XCloseDisplay);
    XkbStateRec state{};
    if (!server || XkbGetState(server.get(), XkbUseCoreKbd, &state) != Success)
        throw std::runtime_error("the X server does not tell its keyboard's state");
    // Looks at the locked modifiers only, so a key that is merely held down does not count.
    return (state.locked_mods & LockMask) != 0;
}

void VirtualScreen::setCapsLock(bool on)
{
    const std::unique_ptr<Display, int (*)(Display*)> server(XOpenDisplay(m_display.toLocal8Bit()),
                                                             XCloseDisplay);
    // The first mask limits the change to Caps Lock, and the second gives its new state.
    if (!server || !XkbLockModifiers(server.get(), XkbUseCoreKbd, LockMask, on ? LockMask : 0))
        throw std::runtime_error("the X server does not take its keyboard's state");
    // Waits until the server has processed the request, so that keys sent next over another
    // connection already meet the new state.
    XSync(server.get(), False);
}

/// The server keeps it, since it never resets.
void VirtualScreen::useKeyboardLayout(const QString& layout)
{
    if (QProcess::execute("setxkbmap", {"-display", m_display, layout}) != 0)
        throw std::runtime_error("the X server did not take the keyboard layout " + layout.toStdString());
}

RealProgram::RealProgram(const QString& home)
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert("DISPLAY", m_screen.display());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("LC_ALL", "C.UTF-8");
    m_environment.insert("DOLVEX_HOME", home);
    m_environment.insert("HOME", home);
    m_environment.insert("XDG_RUNTIME_DIR", home);
    m_environment.insert("CUPS_SERVER", home + "/none"); // nothing may reach the machine's own printers
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    m_program.setProgram(DOLVEX_PROGRAM);
    m_program.setProcessEnvironment(m_environment);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.setChildProcessModifier(endWithThisProcess);
}

// This comes before the members are destroyed, so the program is gone before its screen is.
RealProgram::~RealProgram()
{
    kill();
}

void RealProgram::install()
{
    m_program.setArguments({"--install"});
    m_program.start();
    ASSERT_EQ(waitForExit(), 0);
}

void RealProgram::start()
{
    // The inner assertion ends only launch(), so its failure has to be passed on here before
    // m_window is used.
    ASSERT_NO_FATAL_FAILURE(launch());
    xdotool({"windowfocus", m_window});
}

void RealProgram::startAsKiosk()
{
    ASSERT_NO_FATAL_FAILURE(launch());
    // Unlike start(), this gives the window no focus and only moves the pointer into it.
    xdotool({"mousemove", "--window", m_window, "400", "300"});
}

void RealProgram::launch()
{
    // Clears the arguments that install() may have left.
    m_program.setArguments({});
    m_program.start();
    ASSERT_TRUE(m_program.waitForStarted());
    ASSERT_TRUE(eventually([this] { return !windows().isEmpty(); }));
    m_window = windows().first();
}

void RealProgram::kill()
{
    m_program.kill();
    m_program.waitForFinished();
}

int RealProgram::waitForExit()
{
    m_program.waitForFinished();
    const bool endedByItself =
        m_program.state() == QProcess::NotRunning && m_program.exitStatus() == QProcess::NormalExit;
    // -1 stands for a program that is still running after the wait or has crashed; no exit code on
    // Linux has that value.
    return endedByItself ? m_program.exitCode() : -1;
}

/// The station switches Caps Lock on, which must not change what is typed. xdotool's own way of lifting it
/// presses Caps Lock before and after the text: where a form that opens on the way switches it on again, that
/// second press switches it off for good.
void RealProgram::type(const QString& text, int millisecondsAKey)
{
    const bool capsLock = isCapsLockOn();
    if (capsLock)
        m_screen.setCapsLock(false);
    // The "--" keeps text that begins with a dash from being taken as an option.
    xdotool({"type", "--delay", QString::number(millisecondsAKey), "--", QString(text).replace('\n', '\r')});
    if (capsLock)
        m_screen.setCapsLock(true);
}

// Caps Lock stays as it is here, so it affects the letters that arrive.
void RealProgram::typeOnTheKeys(const QString& text)
{
    xdotool({"type", "--delay", "2", "--", QString(text).replace('\n', '\r')});
}

void RealProgram::press(const QString& keys)
{
    // Blanks separate keys pressed one after the other: "Down Return" is two, while "alt+i" stays
    // one combination.
    xdotool(QStringList{"key", "--delay", "2"} + keys.split(' '));
}

void RealProgram::choose(const QString& opener, const QString& keys)
{
    openAndPress([&] { press(opener); }, keys);
}

void RealProgram::chooseFromShortcutMenu(QPoint position, const QString& keys)
{
    openAndPress([&] { click(position, 3); }, keys);
}

// A menu is a window of its own, so a second window shows that it is open; keys sent sooner would
// go to the form behind. The keys have to close the menu again and leave just one window, or the
// last check fails.
void RealProgram::openAndPress(const std::function<void()>& open, const QString& keys)
{
    open();
    ASSERT_TRUE(eventually([this] { return windows().size() > 1; }));
    press(keys);
    ASSERT_TRUE(eventually([this] { return windows().size() == 1; }));
}

/// There is no window manager to hand the keyboard over and back.
void RealProgram::acceptSystemDialog()
{
    ASSERT_TRUE(eventually([this] { return windows().size() > 1; }));
    // What remains without the main window is the dialog, which needs the focus before Return can
    // reach it.
    QStringList others = windows();
    others.removeAll(m_window);
    xdotool({"windowfocus", others.first()});
    press("Return");
    ASSERT_TRUE(eventually([this] { return windows().size() == 1; }));
    xdotool({"windowfocus", m_window});
}

void RealProgram::click(QPoint position, int button)
{
    // The position is relative to the main window, unlike those of dropText(), which are on the
    // screen.
    xdotool(
        {"mousemove", "--window", m_window, QString::number(position.x()), QString::number(position.y())});
    xdotool({"click", QString::number(button)});
}

bool RealProgram::dropText(const QString& text, QPoint from, QPoint to)
{
    QProcess source;
    source.setProcessEnvironment(m_environment);
    source.setChildProcessModifier(endWithThisProcess);
    source.start(DRAG_SOURCE, {text, QString::number(from.x()), QString::number(from.y())});
    const auto moveTo = [this](QPoint point) {
        xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
    };
    if (!source.waitForStarted() || !eventually([&] {
            return !xdotool({"search", "--onlyvisible", "--class", "drag_source"}).isEmpty();
        }))
        return false;
    // With from at (100, 100), the button goes down at (180, 130) and the pointer moves to (188,
    // 138) before it heads for the target.
    const QPoint grip = from + QPoint(80, 30);
    moveTo(grip);
    xdotool({"mousedown", "1"});
    moveTo(grip + QPoint(8, 8)); // the drag begins
    moveTo(to);
    QByteArray said;
    const bool wouldBeTaken = eventually([&] {
        source.waitForReadyRead(10);
        // The output is collected over the rounds, since the words may arrive in pieces.
        said += source.readAllStandardOutput();
        return said.contains("taken here");
    });
    // The button is released even where the text is not taken, so that the drag comes to an end.
    xdotool({"mouseup", "1"});
    source.waitForFinished();
    return wouldBeTaken && source.exitStatus() == QProcess::NormalExit && source.exitCode() == 0;
}

QStringList RealProgram::windows()
{
    // One window id per line. When nothing is found the output is empty, and skipping empty parts
    // makes that an empty list.
    return QString(xdotool({"search", "--onlyvisible", "--class", "dolvex"})).split('\n', Qt::SkipEmptyParts);
}

double RealProgram::residentMegabytes() const
{
    static const QRegularExpression resident(R"(VmRSS:\s*(\d+) kB)");
    const QString status = readFile(QString("/proc/%1/status").arg(m_program.processId()));
    // A line with 204800 kB gives 200. Without a match the captured text is empty and the result
    // 0.
    return resident.match(status).captured(1).toDouble() / 1024;
}

QByteArray RealProgram::xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start("xdotool", arguments);
    // There is no time limit, so this fails only where the tool could not be started.
    if (!tool.waitForFinished(-1))
        throw std::runtime_error("xdotool did not run");
    return tool.readAllStandardOutput();
}

bool eventually(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    // The condition is tried at least once, and the deadline is looked at only after it has
    // failed. The thread sleeps between tries without running an event loop.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace dolvex
