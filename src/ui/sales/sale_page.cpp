/*
 * Lays out the first page of the sale form and keeps it in step with the current row of `cot1`.
 * `Refresh()` brings the stored totals up to date, then sets the branch, number, customer key and
 * lock, and repaints the controls last. `takeStoredTotals()` lets the next refresh skip the totals
 * when they were just stored. Sizes follow the font, and the header band follows the width of the
 * page.
 */
#include "ui/sales/sale_page.h"

#include "sales/catalogue.h"
#include "sales/sale_header.h"
#include "sales/sale_states.h"
#include "ui/sales/lines_grid.h"
#include "ui/sales/till_controls.h"

#include <QApplication>
#include <QGridLayout>

namespace dolvex {
namespace {

constexpr int narrowestColumn = 150;
constexpr int narrowestForOneHeaderLine = 700;

} // namespace

// The grid reads `m_actions`, because `actions` has been moved from by then. Members are
// initialised in order of declaration, so `m_actions` must be declared before `m_grid`, and
// `m_grid` before `m_lockable`.
SalePage::SalePage(Context& context, Till till, Actions actions)
    : m_context(context)
    , m_till(till)
    , m_actions(std::move(actions))
    , m_grid(new LinesGrid(context, till, m_actions.lineEdited))
    , m_lockable{m_grid}
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 6, 4, 4);
    layout->addWidget(m_grid, 1, 0); // first, so that it is where the focus starts
    layout->addWidget(newColumn(), 1, 1);
    layout->addWidget(newBand(), 0, 0, 1, 2);
    layout->addWidget(newKeyStrip(), 2, 0, 1, 2);
    layout->setRowStretch(1, 1);
    addHiddenControls();
    fitToFont();
}

// Sizes

void SalePage::fitToFont()
{
    const int line = fontMetrics().height();
    // Scales the narrowest width by the page's font against the application's: lines of 32 against
    // 16 pixels give 150 * 32 / 16 = 300. Multiplying first keeps the integer division from losing
    // the ratio.
    int width = narrowestColumn * line / QFontMetrics(QApplication::font()).height();
    for (QPushButton* button : m_column->findChildren<QPushButton*>()) {
        button->setIconSize(QSize(line, line) * 1.4);
        button->setMinimumHeight(button == m_print ? 3 * line : 5 * line / 2);
        width = std::max(width, button->sizeHint().width());
    }
    m_column->setFixedWidth(width);
    m_cashier->setFixedWidth(width);
    m_grid->setRowHeight(std::max(22, 3 * line / 2));
}

void SalePage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToFont();
}

void SalePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool isNarrow = width() < narrowestForOneHeaderLine;
    // Without a customer row the new state is not even recorded. With one, the layout is touched
    // only when the width crosses the limit, not at every resize.
    if (!m_customerRow || std::exchange(m_isNarrow, isNarrow) == isNarrow)
        return;
    m_bandLayout->removeWidget(m_customerRow);
    m_bandLayout->addWidget(m_customerRow, isNarrow ? 1 : 0, isNarrow ? 0 : 2, 1, isNarrow ? 2 : 1);
    m_bandLayout->setColumnStretch(2, isNarrow ? 0 : 10);
}

// Showing the sale

void SalePage::Refresh()
{
    Container& fendro = m_context.station.fendro();
    Table& sale = m_context.station.areas.use("cot1");
    // Emptied as it is read, so one call of `takeStoredTotals()` spares at most one update.
    const std::optional<std::pair<qint64, ChangeMark>> taken = std::exchange(m_totalsTaken, std::nullopt);
    // Both the sale and the change mark must match; a different mark since then means the totals
    // are worked out again.
    const bool areCurrent =
        taken && taken->first == sale.get("numcot1").integer() && taken->second == fendro.changeMark();
    if (!sale.eof() && !areCurrent)
        updateTotals(fendro, m_context.station.settings, sale.get("numcot1").integer());

    const std::optional<Row> branch = branchWithId(fendro, sale.get("nsucursal").integer());
    m_branch = branch ? (*branch)["sucursal"].text() : QString();
    m_number = sale.eof() ? QString() : QString::number(shownNumber(sale.row()));
    refreshCustomerKey();
    applyLock();
    refreshControls(*this);
}

void SalePage::takeStoredTotals()
{
    Table& sale = m_context.station.areas.use("cot1");
    if (!sale.eof())
        m_totalsTaken = {sale.get("numcot1").integer(), m_context.station.fendro().changeMark()};
}

void SalePage::refreshCustomerKey()
{
    if (m_customerKeyBox)
        m_customerKeyBox->setControlValue(m_context.station.areas.use("cot1").get("numclien"));
}

void SalePage::clearCustomerKey()
{
    if (m_customerKeyBox)
        m_customerKeyBox->setControlValue(QString());
}

void SalePage::applyLock()
{
    Table& sale = m_context.station.areas.use("cot1");
    // Standing on no sale counts as locked, and the row is then not examined.
    const bool locked = sale.eof() || isLockedFor(m_context.station.user, sale.row(), m_till);
    // Until the close, a sale locked by its split must still be given the serial numbers and batches that the
    // close asks for: the cashier could not close it otherwise.
    const bool linesStayOpen =
        locked && !sale.eof() && m_till == Till::Current && stateOf(sale.row()) == SaleState::SplitAccepted;
    const auto disabled = [&](QWidget* control) { return locked && !(linesStayOpen && control == m_grid); };
    // Left to Qt, the focus would go on to the payment or to the button that closes the sale.
    if (std::ranges::any_of(m_lockable,
                            [&](QWidget* control) { return disabled(control) && control->hasFocus(); })) {
        linesStayOpen ? m_grid->setFocus() : m_total->setFocus();
    }
    // Comes after the focus has been moved, since disabling the focused control makes Qt pass the
    // focus on.
    for (QWidget* control : std::as_const(m_lockable))
        control->setEnabled(!disabled(control));
    // With a split accepted the grid stays enabled, but its amounts are locked all the same.
    if (m_till == Till::Current)
        m_grid->lockAmounts(locked);
}

void SalePage::focusPayment()
{
    m_payment->setFocus();
}

} // namespace dolvex
