/*
 * Recognises bands by their names and keeps a definition's bands in printing order, adding one
 * when it is first asked for.
 */
#include "platform/reports/definition.h"

#include "base/runtime_error.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace dolvex {

std::optional<Band> Band::named(const QString& name)
{
    // The order must be that of BandKind, because the index is cast to it. So "summary2" gives
    // Summary and 2, and "detail" gives 1. "detail0" does not match, and its empty capture is not
    // in the list.
    static const QStringList kinds{"title",       "pageHeader", "groupHeader", "detail",
                                   "groupFooter", "summary",    "pageFooter"};
    static const QRegularExpression kindAndNumber(R"(^([a-zA-Z]+)([1-9]\d?)?$)");
    const QRegularExpressionMatch match = kindAndNumber.match(name);
    const qsizetype kind = kinds.indexOf(match.captured(1));
    if (kind < 0)
        return std::nullopt;
    return Band{
        .name = name, .kind = static_cast<BandKind>(kind), .number = std::max(match.captured(2).toInt(), 1)};
}

QString ReportDefinition::name() const
{
    return QFileInfo(path).completeBaseName();
}

Band& ReportDefinition::band(const QString& bandName)
{
    if (const auto found = std::ranges::find(bands, bandName, &Band::name); found != bands.end())
        return *found;
    const std::optional<Band> added = Band::named(bandName);
    if (!added)
        throw RuntimeError(ErrorNumber::FileDamaged, QString("No existe la banda \"%1\".").arg(bandName));
    const auto place = [](const Band& band) { return std::pair(band.kind, band.number); };
    // The search relies on the bands being sorted by kind and number already. An insertion can
    // invalidate references that were returned earlier.
    return *bands.insert(std::ranges::upper_bound(bands, place(*added), {}, place), *added);
}

} // namespace dolvex
