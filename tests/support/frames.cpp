#include "support/frames.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScopedValueRollback>

#include <xcb/xcb.h>

namespace dolvex {

void waitForXServer()
{
    const auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x)
        return;
    // Any request with a reply: the server answers it after all that came before it.
    xcb_connection_t* connection = x->connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

/// The paints of every widget.
class Frames::PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(PaintCounter)

    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }

    int paints = 0;
};

Frames::Frames(QWidget& window, std::function<void()> afterEach)
    : m_window(window)
    , m_afterEach(std::move(afterEach))
    , m_paints(std::make_unique<PaintCounter>())
{
    // On the window itself, whose own filters come after the application's: a paint that the program holds
    // back never gets here.
    window.installEventFilter(this);
}

Frames::~Frames()
{
    m_window.removeEventFilter(this);
}

/// The window paints what waits to be painted and sends it to the screen as it deals with an update request,
/// which also comes at once for a repaint().
bool Frames::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest || m_inFrame)
        return false;
    const int paintsBefore = m_paints->paints;
    {
        const QScopedValueRollback inFrame(m_inFrame, true);
        watched->event(event); // as it would be dealt with, without this filter
    }
    if (m_paints->paints == paintsBefore)
        return true;
    ++count;
    if (m_afterEach) {
        waitForXServer();
        m_afterEach();
    }
    return true;
}

} // namespace dolvex
