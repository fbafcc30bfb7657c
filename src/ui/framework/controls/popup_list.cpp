/*
 * Joins a locked text box, a button and a grid into a drop-down list over one table field. The box
 * and the list share the table's current row, so moving in the list changes what the box shows.
 * Event filters on both turn keys and clicks into drop(), pop() and search(), while followFocus()
 * closes the list once the focus leaves the whole control.
 */
#include "ui/framework/controls/popup_list.h"

#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/grid_view.h"
#include "ui/framework/field_matching.h"
#include "ui/framework/form_utilities.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>

namespace dolvex {

kzpopuplist::kzpopuplist(Context& context, const QString& recordSource, const QString& field)
    : m_context(context)
    , m_recordSource(recordSource)
    , m_shown(
          named(new kztextbox(context, {context.station.areas, recordSource + '.' + field.section('.', -1)}),
                "text1"))
    , m_list(
          named(new kzgridcxc(context, recordSource, {{.field = field.section('.', -1), .stretches = true}}),
                "Grid1"))
{
    m_shown->setLocked(true);
    m_shown->lomite = true;
    m_shown->installEventFilter(this);

    auto* button = named(new kzcmdbutton(context, "▾", [this] { drop(); }), "Kzcmdbutton1");
    button->setFixedSize(QSize(1, 1) * m_shown->sizeHint().height());
    // A click on the button leaves the focus where it was, until drop() hands it to the list.
    button->setFocusPolicy(Qt::NoFocus);

    QSizePolicy keepsItsRoom(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // The layout keeps the hidden list's room, so the control has the same height open or closed.
    keepsItsRoom.setRetainSizeWhenHidden(true);
    m_list->setSizePolicy(keepsItsRoom);
    m_list->hide();
    m_list->highlightCurrentRow();
    m_list->afterRowColChange = [this] { m_shown->Refresh(); };
    m_list->view().horizontalHeader()->hide();
    m_list->view().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->view().installEventFilter(this);
    m_list->view().viewport()->installEventFilter(this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_shown, 0, 0);
    layout->addWidget(button, 0, 1);
    layout->addWidget(m_list, 1, 0, 1, 2);

    const int character = QFontMetrics(scaledFont(m_list->font(), 1, QFont::Bold)).averageCharWidth();
    // A field 30 wide with characters of 7 pixels needs 30 * 7 + 12 = 222 pixels.
    setMinimumWidth(m_shown->source().field().width * character + 12);
    setFocusProxy(m_shown);
    connect(qApp, &QApplication::focusChanged, m_list,
            [this](QWidget* left, QWidget* entered) { followFocus(left, entered); });
}

void kzpopuplist::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A list that is still dropped when the form is shown again stays in front.
    if (m_list->isHidden())
        lower();
}

void kzpopuplist::drop()
{
    // Shown before setFocus(), because a hidden widget cannot take the focus.
    m_list->show();
    raise();
    m_list->Refresh();
    m_list->setFocus();
}

void kzpopuplist::pop()
{
    // The focus moves first: hiding the list while it has the focus would let Qt pass it on to
    // some other widget.
    m_shown->setFocus();
    putAway();
}

void kzpopuplist::putAway()
{
    m_list->hide();
    lower();
}

void kzpopuplist::followFocus(const QWidget* left, const QWidget* entered)
{
    // Moves between the box and the list end here. A null widget, as when the application loses
    // the focus, counts as outside, so that closes the list too.
    if (isAncestorOf(left) == isAncestorOf(entered))
        return;
    m_context.desktop.setBeepEnabled(!isAncestorOf(entered));
    if (!isAncestorOf(entered))
        putAway();
}

bool kzpopuplist::eventFilter(QObject* watched, QEvent* event)
{
    // By the time the button comes up, the clicked row is the current one.
    if (watched == m_list->view().viewport() && event->type() == QEvent::MouseButtonRelease)
        pop();
    // The mouse release also ends here with false, so the view still gets it after the list has
    // closed.
    if (event->type() != QEvent::KeyPress)
        return false;

    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched != m_shown)
        return takeListKey(key);
    const bool drops = key.key() == Qt::Key_Down && key.modifiers().testFlag(Qt::AltModifier);
    if (drops)
        m_context.desktop.perform(*this, [this] { drop(); });
    return drops;
}

bool kzpopuplist::takeListKey(const QKeyEvent& key)
{
    // Keys without text, such as the arrows, become 0 and fall through to the list.
    const int code = key.text().isEmpty() ? 0 : key.text().front().unicode();
    // Other keys, Esc among them, are the list's own; Enter, Tab and a click still take the user out.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        pop();
    else if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'z'))
        m_context.desktop.perform(*this, [this, code] { search(code); });
    else
        return false;
    return true;
}

void kzpopuplist::search(int nKeyPress)
{
    const Clock& clock = m_context.station.clock;
    // Whole seconds are compared: keys at 10.0 and 11.9 differ by 1 and join up, while 10.9 and
    // 12.0 differ by 2 and start a new text.
    if (!tOutTime.isValid() || clock.now().toSecsSinceEpoch() - tOutTime.toSecsSinceEpoch() > 1)
        cSearchString.clear();
    // The character stays even if no row matches, so later keys extend that text until a pause
    // clears it.
    cSearchString += QChar(nKeyPress);

    const QString& field = m_shown->source().field().name;
    // Starts from the first row each time, so a longer text can match the current row again.
    locateOrStay(m_context.station.areas.use(m_recordSource), ScanFrom::FirstRow, [&](const Row& row) {
        return row[field].text().startsWith(cSearchString, Qt::CaseInsensitive);
    });
    Refresh();
    // Taken after the search, so the time a slow one needs does not count as a pause.
    tOutTime = clock.now();
}

} // namespace dolvex
