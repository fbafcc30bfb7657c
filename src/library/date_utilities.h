#pragma once

#include "base/clock.h"

/// Small procedures over dates and times.
namespace dolvex {

/// The last day of the month.
QDate EOM(QDate dfecha);
/// "29 de febrero de 2024"; empty for the empty date.
QString FechaLetra(QDate date);

/// "2024.02.29"
QString getdate(const QDateTime& tfield);
/// "03:04:05 PM"
QString gettime(const QDateTime& tfield);
/// "15:04:05"
QString convierteformato(const QDateTime& dthora);

/// With \a op 1 the sum of the two times of day, otherwise \a et minus \a bt: "1:5:0", or "-1:5:0".
QString cmpdt(const QDateTime& bt, const QDateTime& et, int op);
/// The minutes from the first time of day to the second, without their seconds; negative when it is earlier.
int SumaHoras(const QDateTime& first, const QDateTime& second);

/// The station's own date and time, to the second.
QDateTime SERVERTIME(const Clock& clock);

} // namespace dolvex
