/*
 * Keeps a month and a year that two controls edit, and derives the first and last day from them on
 * each change.
 */
#include "ui/framework/controls/month_picker.h"

#include "base/dates.h"
#include "library/date_utilities.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/forms/calendar.h"

#include <QHBoxLayout>

namespace dolvex {

kzmes::kzmes(Context& context)
    : m_year(context.station.clock.today().year())
    , m_month(context.station.clock.today().month())
{
    auto* month = new kzcombo(context, ControlSource(m_month));
    month->setRows(monthNames());
    month->setMaxVisibleItems(12);
    auto* year =
        new kzspinner(context, ControlSource(m_year), kzCalendario::firstYear, kzCalendario::lastYear);
    month->onChange = year->onChange = [this] { computeDates(); };

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(month, 1);
    layout->addWidget(year);
    // Fills both dates for the present month, so they can be read before the user has changed
    // anything.
    computeDates();
}

void kzmes::computeDates()
{
    // Month 2 of 2024 gives 2024-02-01 here, and 2024-02-29 as the end.
    fechaini = QDate(static_cast<int>(m_year), static_cast<int>(m_month), 1);
    fechafin = EOM(fechaini);
}

} // namespace dolvex
