#pragma once

#include "base/value.h"
#include "platform/reports/definition.h"

#include <QFont>
#include <QFontMetricsF>

namespace dolvex {

/// Text is measured and painted on a grid this fine, whatever the device, so that a line breaks at the same
/// word on the screen and on paper.
inline constexpr double dotsPerMillimetre = 40;

/// \a mask is a NumberMask's picture, "quantity" (up to four decimals, without trailing zeros), "date" or
/// "longDate". A null prints nothing.
QString formatted(const Value& value, const QString& mask, const QString& dateFormat);

/// The font of one object. Lengths are millimetres.
class Typeface {
public:
    Typeface(const ReportDefinition& definition, const ReportObject& object);

    const QFont& font() const { return m_font; }
    double ascent() const { return m_metrics.ascent() / dotsPerMillimetre; }
    double lineHeight() const { return m_metrics.lineSpacing() / dotsPerMillimetre; }
    double width(const QString& line) const { return m_metrics.horizontalAdvance(line) / dotsPerMillimetre; }

    /// Breaks between words, and inside a word only when it is longer than a line.
    QStringList wrapped(const QString& text, double room) const;
    QString elided(const QString& line, double room) const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
};

} // namespace dolvex
