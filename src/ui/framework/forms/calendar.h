#pragma once

#include "ui/framework/controls/labels.h"
#include "ui/framework/forms/base_form.h"

#include <array>

namespace dolvex {

/// Lets the user pick a day, starting on \a start or else today. Nothing when it is cancelled, and the empty
/// date when the marked day does not exist in the month that was accepted.
std::optional<QDate> cale0(Context& context, QDate start = {});

/// One day of the calendar.
class kzlabelcalenda : public kzlabel {
public:
    kzlabelcalenda();

    /// 0 hides the cell, which keeps its room.
    void showDay(int day, bool marked);

    std::function<void(int day)> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class kzCalendario : public kzforma0 {
public:
    static constexpr int firstYear = 1583;
    static constexpr int lastYear = 2999;

    kzCalendario(Context& context, QDate start);

    void Refresh() override;

    // Year, month and day move independently; fechasel follows them.
    qint64 Año = 0;
    qint64 Mes = 0;
    int nDiaActual = 0;
    QDate fechasel;
    bool lRegresaFecha = false;

    int PosDia = 0;                    ///< The weekday of the month's first day, from 0 for Sunday.
    std::array<int, 42> aCalendario{}; ///< The day in each cell, week by week; 0 outside the month.

private:
    QLayout* newMonthRow();
    QWidget* newDays();
    QLayout* newButtons();
    void gregoriana();
    void actualizacalendario();
    QDate firstDay() const { return {static_cast<int>(Año), static_cast<int>(Mes), 1}; }

    QString m_monthName;
    std::array<kzlabelcalenda*, 42> m_cells{};
};

} // namespace dolvex
