#include "library/date_utilities.h"

#include "base/dates.h"

namespace dolvex {
namespace {

int secondOfDay(const QDateTime& moment)
{
    return moment.time().msecsSinceStartOfDay() / 1000;
}

} // namespace

QDate EOM(QDate dfecha)
{
    return {dfecha.year(), dfecha.month(), dfecha.daysInMonth()};
}

QString FechaLetra(QDate date)
{
    if (!date.isValid())
        return {};
    return QString("%1 de %2 de %3")
        .arg(date.day())
        .arg(monthNames()[date.month() - 1].toLower(), date.toString("yyyy"));
}

QString getdate(const QDateTime& tfield)
{
    return dateText(tfield.date());
}

QString gettime(const QDateTime& tfield)
{
    return dateTimeText(tfield).section(' ', 1);
}

QString convierteformato(const QDateTime& dthora)
{
    return timeText(dthora.time());
}

QString cmpdt(const QDateTime& bt, const QDateTime& et, int op)
{
    const int signedSeconds = op == 1 ? secondOfDay(et) + secondOfDay(bt) : secondOfDay(et) - secondOfDay(bt);
    const int seconds = std::abs(signedSeconds);
    return QString("%1%2:%3:%4")
        .arg(signedSeconds < 0 ? "-" : "")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60)
        .arg(seconds % 60);
}

int SumaHoras(const QDateTime& first, const QDateTime& second)
{
    return secondOfDay(second) / 60 - secondOfDay(first) / 60;
}

QDateTime SERVERTIME(const Clock& clock)
{
    const QDateTime now = clock.now();
    return now.addMSecs(-now.time().msec());
}

} // namespace dolvex
