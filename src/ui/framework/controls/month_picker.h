#pragma once

#include "ui/framework/context.h"

#include <QWidget>

namespace dolvex {

/// Picks a month, at first the present one.
class kzmes : public QWidget {
public:
    explicit kzmes(Context& context);

    QDate fechaini; ///< The first day of the chosen month.
    QDate fechafin; ///< Its last day.

private:
    void computeDates();

    qint64 m_year;
    qint64 m_month;
};

} // namespace dolvex
