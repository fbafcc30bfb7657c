#include "library/packing.h"

#include <QtEndian>

namespace dolvex {
namespace {

template <typename Number>
Number unpacked(const QByteArray& bytes)
{
    return qFromLittleEndian<Number>(bytes.leftJustified(sizeof(Number), '\0').constData());
}

template <typename Number>
QByteArray packed(Number number)
{
    QByteArray bytes(sizeof(Number), '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

} // namespace

qint32 Str2Dwrd(const QByteArray& bytes)
{
    return unpacked<qint32>(bytes);
}

quint16 Str2Wrd(const QByteArray& bytes)
{
    return unpacked<quint16>(bytes);
}

QByteArray Dwrd2Str(quint32 number)
{
    return packed(number);
}

QByteArray Wrd2Str(quint16 number)
{
    return packed(number);
}

QString dec2hex(quint64 ndecimal, int ndigits)
{
    const QString digits = QString::number(ndecimal, 16).toUpper();
    return digits.rightJustified(ndigits > 0 ? ndigits : digits.size() + digits.size() % 2, '0');
}

QChar hexdigit(int ndecimal)
{
    return dec2hex(ndecimal).back();
}

} // namespace dolvex
