/*
 * Shows one page of a document on a sheet inside a scroll area, under a bar for paging and zoom.
 * Paging and setDocument() go through turn(), which settles the page and calls fitSheet(); a new
 * zoom or viewport size calls fitSheet() directly. That sets the scale and the sheet's size, from
 * which paintSheet() draws. Painting, resizing and keys all arrive through the event filter. Until
 * a document is set, turning and fitting do nothing.
 */
#include "ui/reports/page_view.h"

#include "ui/desktop/form.h"
#include "ui/desktop/looks.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace dolvex {
namespace {

// Meant to exceed the number of pages, so that turn() clamps it to an end: in a document of 10
// pages it leads to index 9, and its negative to 0.
constexpr int allTheWay = 1'000'000;
constexpr int border = 12;
constexpr int zooms[] = {50, 75, 100, 125, 150, 200, 300};
/// A page is not blown up beyond this to fill the width: a ticket would be all one word.
constexpr int largestFit = 125;

} // namespace

QPushButton* newFormButton(const QString& name, const QString& caption, const QString& pictureName,
                           Guard::Step action)
{
    auto* button = new QPushButton(picture(pictureName), caption);
    button->setObjectName(name);
    // The form is looked up at the click, since the button has no parent yet when it is made here.
    QObject::connect(button, &QPushButton::clicked, button,
                     [button, action = std::move(action)] { Form::of(button)->perform(action); });
    return button;
}

PageView::PageView()
    : m_bar(new QHBoxLayout)
    , m_position(new QLabel)
    , m_zoom(new QComboBox)
    , m_scroller(new QScrollArea)
    , m_sheet(new QWidget)
{
    m_scroller->setObjectName("Hoja");
    m_scroller->setWidget(m_sheet);
    m_scroller->setAlignment(Qt::AlignHCenter);
    m_scroller->setBackgroundRole(QPalette::Dark);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // or the fitted width would chase it
    m_sheet->setAutoFillBackground(false);
    // The sheet is watched for painting, the viewport for resizing and the scroll area for keys.
    for (QWidget* watched : {m_sheet, m_scroller->viewport(), static_cast<QWidget*>(m_scroller)})
        watched->installEventFilter(this);

    m_zoom->setObjectName("Zoom");
    m_zoom->setToolTip("Zoom (+ y -)");
    // Like the paging buttons, it takes no focus on a click, so the keys keep going to the scroll
    // area.
    m_zoom->setFocusPolicy(Qt::NoFocus);
    // Item 0 fits the width, marked by the value 0. The fixed zooms follow from item 1, an offset
    // that takeKey() counts on.
    m_zoom->addItem("Ajustar", 0);
    for (const int percent : zooms)
        m_zoom->addItem(QString("%1 %").arg(percent), percent);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &PageView::fitSheet);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_scroller);
    layout->insertLayout(0, m_bar);
    m_position->setObjectName("Pagina");
    addPagingButton("cmdPrimera", "Primera página (Inicio)", "tb_up", -allTheWay);
    addPagingButton("cmdAnterior", "Página anterior (Re Pág)", "tb_ret", -1);
    m_bar->addWidget(m_position);
    addPagingButton("cmdSiguiente", "Página siguiente (Av Pág)", "tb_sig", 1);
    addPagingButton("cmdUltima", "Última página (Fin)", "tb_dwn", allTheWay);
    m_bar->addWidget(m_zoom);
    m_bar->addStretch();
}

void PageView::addPagingButton(const char* name, const char* tip, const char* pictureName, int pages)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setIcon(picture(pictureName));
    button->setIconSize({20, 20});
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, pages] { turn(pages); });
    m_bar->addWidget(button);
    m_pagingButtons.emplace_back(button, pages);
}

void PageView::addButton(const QString& name, const QString& caption, const QString& pictureName,
                         Guard::Step action)
{
    m_bar->addWidget(newFormButton(name, caption, pictureName, std::move(action)));
}

void PageView::setDocument(const Document& document)
{
    m_document = &document;
    // Keeps the page where it can: index 7 becomes 4 when the new document has 5 pages.
    turn(0);
}

void PageView::turn(int pages)
{
    if (!m_document)
        return;
    // The document must have at least one page, since clamp() needs a last index of 0 or more.
    const int last = static_cast<int>(m_document->pages.size()) - 1;
    const int before = std::exchange(m_page, std::clamp(m_page + pages, 0, last));
    m_position->setText(QString("Página %1 de %2").arg(m_page + 1).arg(last + 1));
    // Buttons that lead back go grey on the first page and those that lead on go grey on the last;
    // a single page greys all four.
    for (const auto& [button, direction] : m_pagingButtons)
        button->setEnabled(m_page != (direction < 0 ? 0 : last));
    fitSheet();
    // Only a real change of page scrolls to the top, so a document replaced after an edit stays at
    // the spot being looked at.
    if (m_page != before)
        m_scroller->verticalScrollBar()->setValue(0);
}

void PageView::fitSheet()
{
    if (!m_document)
        return;
    const QSizeF paper = m_document->pages[m_page].size;
    // Pixels in a millimetre at a zoom of 1 %: at 96 dpi, 96 / 25.4 / 100 = 0.0378.
    const double onePerCent = logicalDpiX() / 25.4 / 100;
    // A viewport 841 wide leaves 816 pixels, which for paper of 215.9 mm is 3.78 a millimetre, or
    // 100 % at 96 dpi. Paper of 80 mm would get 10.2 and is held to 4.72, the 125 % limit. The
    // lower bound of 1 keeps the scale above zero in a very narrow window.
    const double fitted = std::max(m_scroller->viewport()->width() - 2 * border - 1, 1) / paper.width();
    const int percent = m_zoom->currentData().toInt();
    m_scale = percent > 0 ? percent * onePerCent : std::min(fitted, largestFit * onePerCent);
    m_sheet->resize((paper * m_scale).toSize() + 2 * QSize(border, border));
    // Needed when the new page has the size of the old one, because then the resize repaints
    // nothing.
    m_sheet->update();
}

void PageView::paintSheet()
{
    const Page& page = m_document->pages[m_page];
    const QRectF paper(QPointF(), page.size * m_scale);
    QPainter painter(m_sheet);
    painter.translate(border, border);
    painter.fillRect(paper.translated(2, 2), QColor(0, 0, 0, 70));
    painter.fillRect(paper, Qt::white);
    // Keeps objects that reach past the paper out of the border around it.
    painter.setClipRect(paper);
    paintPage(painter, page, m_scale);
}

bool PageView::takeKey(int key)
{
    const QScrollBar& bar = *m_scroller->verticalScrollBar();
    if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
        const int shown = qRound(m_scale * 25.4 * 100 / logicalDpiX());
        // Steps from the zoom on show, which may lie between two entries when fitted. At 110 both
        // keys find 125 at index 3: plus takes item 4, 125 %, and minus item 3, 100 %. At exactly
        // 100, minus searches from 99, finds 100 at index 2 and takes item 2, 75 %. The clamp to 1
        // keeps minus from reaching the fitting item.
        const auto* larger = std::ranges::upper_bound(zooms, key == Qt::Key_Plus ? shown : shown - 1);
        const int row = static_cast<int>(larger - zooms) + (key == Qt::Key_Plus ? 1 : 0);
        m_zoom->setCurrentIndex(std::clamp(row, 1, m_zoom->count() - 1));
    } else if (key == Qt::Key_Home || key == Qt::Key_End) {
        turn(key == Qt::Key_Home ? -allTheWay : allTheWay);
    } else if (key == Qt::Key_PageDown && bar.value() == bar.maximum()) {
        turn(1);
    } else if (key == Qt::Key_PageUp && bar.value() == bar.minimum()) {
        turn(-1);
    } else {
        // The scroll area then handles the key itself, which is how the page keys scroll until the
        // bar reaches its end.
        return false;
    }
    return true;
}

bool PageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sheet && event->type() == QEvent::Paint && m_document)
        paintSheet();
    else if (watched == m_scroller->viewport() && event->type() == QEvent::Resize)
        fitSheet();
    // Painting and resizing are only observed and go on to their widgets; a key is stopped when
    // takeKey() used it.
    return watched == m_scroller && event->type() == QEvent::KeyPress
           && takeKey(static_cast<QKeyEvent*>(event)->key());
}

} // namespace dolvex
