/*
 * Holds the area of the forms and lays one notice over it. The notice is a sibling of the area and
 * is in no layout, so its rectangle is worked out by hand, when its text is set and again when the
 * area's viewport is resized. A request to close the window is refused and only announced by a
 * signal.
 */
#include "ui/desktop/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QStyle>

namespace dolvex {

MainWindow::MainWindow()
    : m_formArea(new QMdiArea(this))
    , m_notice(new QLabel(this))
{
    setCentralWidget(m_formArea);
    setContextMenuPolicy(Qt::NoContextMenu); // or the toolbars could be put away for good
    statusBar()->setSizeGripEnabled(false);

    m_formArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(50);
    m_formArea->setBackground(tint);
    m_formArea->setFocusPolicy(Qt::NoFocus);
    m_formArea->viewport()->installEventFilter(this);
    // The area watches the whole application for Ctrl+Tab, and would step to forms that a modal one blocks.
    qApp->removeEventFilter(m_formArea);

    m_notice->setTextFormat(Qt::PlainText);
    // Clicks go through to whatever the notice covers.
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notice->setFrameShape(QFrame::Box);
    m_notice->setMargin(8);
    m_notice->setAutoFillBackground(true);
    m_notice->setBackgroundRole(QPalette::ToolTipBase);
    m_notice->setForegroundRole(QPalette::ToolTipText);
    m_notice->hide();
}

void MainWindow::setNotice(const QString& text, std::optional<QPoint> cell)
{
    m_noticeCell = cell;
    // Set even when it is empty, so that notice() reports nothing once the label is hidden.
    m_notice->setText(QString(text).replace('\r', '\n'));
    if (text.isEmpty())
        return m_notice->hide();
    placeNotice();
    m_notice->show();
    m_notice->raise();
    m_notice->repaint();
}

QString MainWindow::notice() const
{
    return m_notice->text();
}

/// Clear of the title bar of a maximised form.
void MainWindow::placeNotice()
{
    const QRect room = m_formArea->geometry().adjusted(12, 2 * fontMetrics().height(), -12, 0);
    // An earlier notice may have left wrapping on. With it off, the hint is as wide as the longest
    // line, and only a notice wider than the room is wrapped.
    m_notice->setWordWrap(false);
    QSize size = m_notice->sizeHint();
    if (size.width() > room.width()) {
        m_notice->setWordWrap(true);
        size = {room.width(), m_notice->heightForWidth(room.width())};
    }
    m_notice->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignTop | Qt::AlignRight, size, room));
    if (m_noticeCell) {
        // With characters 8 wide and 16 high, cell (10, 3) lies 80 to the right of the area's
        // corner and 48 below it.
        m_notice->move(m_formArea->x() + m_noticeCell->x() * fontMetrics().averageCharWidth(),
                       m_formArea->y() + m_noticeCell->y() * fontMetrics().height());
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        placeNotice();
        emit formAreaResized();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace dolvex
