/*
 * Turns the fields of a table into a report definition. quickReport() places the columns from left
 * to right, measured in the bold type of the captions, and gives a caption in the page header the
 * same frame as its value in the detail band. The band heights are known only after the last
 * column, and addRuleAndFooter() reads the header's, so it runs last.
 */
#include "platform/reports/quick_report.h"

#include "platform/reports/typesetting.h"
#include "platform/tables/statement.h"

#include <QRegularExpression>

#include <cmath>

namespace dolvex {
namespace {

constexpr double gap = 2;
constexpr int widestColumn = 36; // in characters; a longer text wraps

// Rounds up, so that a measured width never loses room: 12.31 becomes 12.4.
double tenths(double length)
{
    return std::ceil(length * 10) / 10;
}

QString expressionFor(const Field& field)
{
    // Here \w takes ASCII letters only, so "año" is quoted, as is a name with a space.
    static const QRegularExpression plainName(R"(^[a-zA-Z_]\w*$)");
    return plainName.match(field.name).hasMatch() ? field.name : quotedName(field.name);
}

ReportObject columnFor(const Field& field)
{
    const bool isAmount = field.type == FieldType::Number;
    // A Number field with two decimals gets "#,###.##" and one with none gets "quantity". The
    // stretch is provisional: quickReport() takes it back from columns that have others below
    // them.
    return {.band = "detail",
            .name = field.name,
            .kind = ObjectKind::Field,
            .content = expressionFor(field),
            .mask = !isAmount            ? ""
                    : field.decimals > 0 ? "#,###." + QString(field.decimals, '#')
                                         : "quantity",
            .stretch = field.type == FieldType::Character || field.type == FieldType::Memo,
            .align = field.isNumeric() ? Alignment::Right : Alignment::Left};
}

void addRuleAndFooter(ReportDefinition& definition, double width, double lineHeight)
{
    const double third = tenths(width / 3);
    definition.band("pageFooter").height = lineHeight + gap;
    // The rule has no height and so is painted level, 1 mm above the end of the header. The label
    // ends at width - 10 and the page number starts at width - 9, which leaves 1 mm between them.
    definition.objects.insert(definition.objects.end(),
                              {{"pageHeader",
                                "raya",
                                ObjectKind::Line,
                                {},
                                {0, definition.band("pageHeader").height - 1, width, 0}},
                               {"pageFooter", "fecha", ObjectKind::Field, "DATE()", {0, gap, third, 0}},
                               {.band = "pageFooter",
                                .name = "rótulo",
                                .content = "Página",
                                .frame = {0, gap, width - 10, 0},
                                .align = Alignment::Right},
                               {"pageFooter", "página", ObjectKind::Field, "_PAG", {width - 9, gap, 9, 0}}});
}

} // namespace

ReportDefinition quickReport(const TableDefinition& table, const PageSetup& page, const QString& font,
                             double size)
{
    ReportDefinition definition{.page = page, .font = font, .size = size, .driving = {.table = table.name}};
    const Typeface heading(definition, {.bold = true});
    const double lineHeight = tenths(heading.lineHeight());
    const double width = page.size().width() - 2 * page.margin;

    QPointF next;
    for (const Field& field : table.layout->fields()) {
        if (field.type == FieldType::Binary)
            continue;
        const QString caption = field.caption.isEmpty() ? field.name : field.caption;
        // A field of 50 characters, or one without a width, gets room for 36.
        const int characters = field.width > 0 ? std::min(field.width, widestColumn) : widestColumn;
        const double needed =
            std::min(tenths(std::max(heading.width(caption), characters * heading.width("0"))), width);
        // A column is never wider than the line, so one at the start of a line always fits and no
        // line stays empty.
        if (next.x() + needed > width)
            next = {0, tenths(next.y() + lineHeight)};

        ReportObject column = columnFor(field);
        column.frame = {next, QSizeF(needed, 0)};
        definition.objects.push_back({.band = "pageHeader",
                                      .name = field.name,
                                      .content = caption,
                                      .frame = column.frame,
                                      .align = column.align,
                                      .bold = true});
        definition.objects.push_back(std::move(column));
        next.rx() = tenths(next.x() + needed + gap);
    }

    // A text that wrapped would run into the line of columns under it.
    for (ReportObject& object : definition.objects)
        object.stretch = object.stretch && object.frame.y() == next.y();
    definition.band("pageHeader").height = tenths(next.y() + lineHeight + gap);
    definition.band("detail").height = tenths(next.y() + lineHeight + (next.y() > 0 ? gap : 0.5));
    addRuleAndFooter(definition, width, lineHeight);
    return definition;
}

} // namespace dolvex
