#include "ui/framework/forms/calendar.h"

#include "base/dates.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/text_box.h"

#include <QGridLayout>

#include <numeric>

namespace dolvex {

std::optional<QDate> cale0(Context& context, QDate start)
{
    kzCalendario calendar(context, start);
    context.desktop.exec(calendar);
    return calendar.lRegresaFecha ? std::optional(calendar.fechasel) : std::nullopt;
}

kzlabelcalenda::kzlabelcalenda()
    : kzlabel("lDia")
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setMinimumSize(fontMetrics().height() * 9 / 4, fontMetrics().height() * 7 / 4);
    QSizePolicy keepsRoom = sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    setSizePolicy(keepsRoom);
}

void kzlabelcalenda::showDay(int day, bool marked)
{
    setNum(day);
    setVisible(day > 0);
    QPalette colours;
    if (marked) {
        colours.setColor(QPalette::Base, QColor(255, 0, 0));
        colours.setColor(QPalette::Text, QColor(255, 255, 255));
    }
    setPalette(colours);
}

void kzlabelcalenda::mousePressEvent(QMouseEvent*)
{
    if (onClick)
        onClick(text().toInt());
}

kzCalendario::kzCalendario(Context& context, QDate start)
    : kzforma0(context, "Calendario")
{
    setObjectName("kzCalendario");
    fechasel = start.isValid() ? start : station().clock.today();
    Año = std::clamp(fechasel.year(), firstYear, lastYear);
    Mes = fechasel.month();
    nDiaActual = fechasel.day();

    auto* heading = new kzshape;
    heading->setLayout(newMonthRow());
    auto* layout = new QVBoxLayout(body());
    layout->addWidget(heading);
    layout->addWidget(newDays(), 1);
    layout->addLayout(newButtons());
}

QLayout* kzCalendario::newMonthRow()
{
    auto* month = new kzspinner(context(), ControlSource(Mes), 1, 12);
    auto* name = new kztextbox(context(), ControlSource(m_monthName));
    auto* year = new kzspinner(context(), ControlSource(Año), firstYear, lastYear);
    month->setObjectName("Mes");
    year->setObjectName("Año");
    name->setLocked(true);
    name->setAlignment(Qt::AlignCenter);

    year->onChange = [this] { Refresh(); };
    month->onChange = [this, name] {
        name->setFocus();
        Refresh();
    };

    auto* row = new QHBoxLayout;
    row->setContentsMargins(6, 6, 6, 6);
    row->addWidget(month);
    row->addWidget(name, 1);
    row->addWidget(year);
    return row;
}

QWidget* kzCalendario::newDays()
{
    auto* days = new kzshape;
    auto* grid = new QGridLayout(days);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(2);
    for (const char* weekday : {"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sa"})
        grid->addWidget(new kzlabel(weekday), 0, grid->count(), Qt::AlignCenter);

    for (int cell = 0; cell < std::ssize(m_cells); ++cell) {
        m_cells[cell] = new kzlabelcalenda;
        m_cells[cell]->onClick = [this](int day) {
            nDiaActual = day;
            perform([this] { Refresh(); });
        };
        grid->addWidget(m_cells[cell], 1 + cell / 7, cell % 7);
    }
    return days;
}

QLayout* kzCalendario::newButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    const auto addButton = [&](const char* name, const char* tip, bool accepts) {
        auto* button = new kzcmdbutton(context(), {}, [this, accepts] {
            lRegresaFecha = accepts;
            Release();
        });
        button->setObjectName(name);
        button->setIcon(picture(name));
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setMinimumWidth(64);
        row->addWidget(button);
        return button;
    };
    setDefaultButton(addButton("button_ok", "Acepta la fecha seleccionada", true));
    addButton("button_cancel", "Cancela la selección", false);
    return row;
}

void kzCalendario::Refresh()
{
    gregoriana();
    actualizacalendario();
    m_monthName = monthNames()[Mes - 1];
    fechasel = QDate(firstDay().year(), firstDay().month(), nDiaActual);
    for (size_t cell = 0; cell < m_cells.size(); ++cell)
        m_cells[cell]->showDay(aCalendario[cell], aCalendario[cell] == nDiaActual);
    kzforma0::Refresh();
}

void kzCalendario::gregoriana()
{
    PosDia = firstDay().dayOfWeek() % 7;
}

void kzCalendario::actualizacalendario()
{
    aCalendario.fill(0);
    std::iota(aCalendario.begin() + PosDia, aCalendario.begin() + PosDia + firstDay().daysInMonth(), 1);
}

} // namespace dolvex
