#pragma once

#include <QString>

namespace dolvex {

inline bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

/// Tables, fields, tags, windows and files are all named without regard to case.
inline bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString withoutTrailingBlanks(QString text);

/// Exactly \a width characters: zeros are put in front, or the leftmost characters are dropped.
QString zeroFilled(const QString& digits, int width);

} // namespace dolvex
