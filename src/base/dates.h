#pragma once

#include <QDateTime>
#include <QString>

/// Dates as the station writes them. The empty date is the null QDate.
namespace dolvex {

/// "2024.02.29"; empty for the empty date.
QString dateText(QDate date);
/// "15:04:05"
QString timeText(QTime time);
/// "2024.02.29 03:04:05 PM"; empty for the empty date and time.
QString dateTimeText(const QDateTime& moment);

/// Reads year, month and day, parted by ".", "-" or "/". Anything else, 0000-00-00 too, is the empty date.
QDate parseDate(QStringView text);
/// Reads a date and, when there is one, a time on the 24-hour clock or with AM or PM.
QDateTime parseDateTime(QStringView text);

/// "Enero" to "Diciembre".
const QStringList& monthNames();

} // namespace dolvex
