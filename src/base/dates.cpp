/*
 * Writes dates and times in the station's dotted form and reads them back, using ISO and C-locale
 * formats so that the machine's language has no effect. Unreadable text gives a null value.
 */
#include "base/dates.h"

#include <QLocale>

namespace dolvex {

QString dateText(QDate date)
{
    return date.toString(Qt::ISODate).replace('-', '.');
}

QString timeText(QTime time)
{
    return time.toString(Qt::ISODate);
}

QString dateTimeText(const QDateTime& moment)
{
    return QLocale::c().toString(moment, u"yyyy.MM.dd hh:mm:ss AP");
}

QDate parseDate(QStringView text)
{
    QString dotted = text.trimmed().toString();
    // The parts are views into dotted, which must therefore outlive them.
    const QList<QStringView> parts = QStringView(dotted.replace('-', '.').replace('/', '.')).split('.');
    if (parts.size() != 3 || parts[0].size() != 4)
        return {};
    // A part that is not a number becomes 0, which QDate refuses as a year, month or day.
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
}

QDateTime parseDateTime(QStringView text)
{
    const QString whole = text.trimmed().toString();
    const QDate date = parseDate(whole.section(' ', 0, 0));
    const QString clock = whole.section(' ', 1).trimmed();

    // No time means midnight. "15:04:05" lacks AM or PM, fails here and is read as ISO below.
    QTime time = clock.isEmpty() ? QTime(0, 0) : QLocale::c().toTime(clock, "h:mm:ss AP");
    if (!time.isValid() && !clock.endsWith('M'))
        time = QTime::fromString(clock, Qt::ISODate);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

const QStringList& monthNames()
{
    static const QStringList names{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                   "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return names;
}

} // namespace dolvex
