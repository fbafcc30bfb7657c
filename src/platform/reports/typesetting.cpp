/*
 * Turns values into the texts that a report prints, and measures, breaks and shortens such texts
 * in the font of one object. Fonts are sized in dots of a fixed grid, so Typeface multiplies a
 * room in millimetres by dotsPerMillimetre before it hands it to Qt.
 */
#include "platform/reports/typesetting.h"

#include "base/dates.h"
#include "base/number_mask.h"

#include <QRegularExpression>
#include <QTextLayout>

namespace dolvex {
namespace {

constexpr double millimetresPerPoint = 25.4 / 72;

QFont fontOf(const ReportDefinition& definition, const ReportObject& object)
{
    QFont font(object.font.isEmpty() ? definition.font : object.font);
    const double points = object.size > 0 ? object.size : definition.size;
    // 10 points are 10 * 25.4 / 72 = 3.53 mm, which makes 141 dots. Qt takes no pixel size below
    // 1, hence the lower bound.
    font.setPixelSize(std::max(qRound(points * millimetresPerPoint * dotsPerMillimetre), 1));
    font.setBold(object.bold);
    font.setItalic(object.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping); // without ligatures, the text of a PDF can be searched
    return font;
}

QString longDate(QDate date)
{
    // The month of a null date is 0, which would index the names at -1.
    if (date.isNull())
        return {};
    return QString("%1 de %2 de %3")
        .arg(date.day())
        .arg(monthNames()[date.month() - 1].toLower())
        .arg(date.year());
}

QString quantity(const Decimal& number)
{
    // Takes the point along when only zeros follow it: "1,250.5000" becomes "1,250.5" and
    // "100.0000" becomes "100".
    static const QRegularExpression trailingZeros(R"(\.?0+$)");
    return NumberMask(u"#,###.####").format(number).remove(trailingZeros);
}

} // namespace

QString formatted(const Value& value, const QString& mask, const QString& dateFormat)
{
    if (value.isNull())
        return {};
    if (mask == "longDate")
        return longDate(value.date());
    // A value that holds a date stops here whatever its mask, so it never reaches the number masks
    // below.
    if (mask == "date" || value.holds<QDate>())
        return value.date().toString(dateFormat);
    if (mask == "quantity")
        return quantity(value.decimal());
    if (!mask.isEmpty())
        return NumberMask(mask).format(value.decimal());
    if (value.holds<bool>())
        return value.logical() ? "Sí" : "No";
    return value.text();
}

// The metrics are made from m_font, so that field has to stay declared before m_metrics.
Typeface::Typeface(const ReportDefinition& definition, const ReportObject& object)
    : m_font(fontOf(definition, object))
    , m_metrics(m_font)
{}

QStringList Typeface::wrapped(const QString& text, double room) const
{
    static const QRegularExpression lineBreak("\r\n?|\n");
    QStringList lines;
    for (const QString& paragraph : text.split(lineBreak)) {
        // A paragraph that fits is kept untouched, blanks included; an empty one has no width and
        // so remains as an empty line.
        if (width(paragraph) <= room) {
            lines.append(paragraph);
            continue;
        }
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextLayout layout(paragraph, m_font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room * dotsPerMillimetre);
            // A line that Qt breaks after a word still includes the blank behind it.
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return lines;
}

QString Typeface::elided(const QString& line, double room) const
{
    return m_metrics.elidedText(line, Qt::ElideRight, room * dotsPerMillimetre);
}

} // namespace dolvex
