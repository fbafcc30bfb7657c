#pragma once

#include <QByteArray>
#include <QString>

/// Whole numbers as bytes, the least significant first, and as hexadecimal digits.
namespace dolvex {

/// Missing bytes count as zeros.
qint32 Str2Dwrd(const QByteArray& bytes = {});
quint16 Str2Wrd(const QByteArray& bytes = {});
QByteArray Dwrd2Str(quint32 number = 0);
QByteArray Wrd2Str(quint16 number = 0);

/// With leading zeros to \a ndigits, or without those to an even number of digits.
QString dec2hex(quint64 ndecimal, int ndigits = 0);
/// For 0 to 15.
QChar hexdigit(int ndecimal);

} // namespace dolvex
