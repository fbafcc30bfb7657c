/*
 * Turns the bands of a report definition into blocks of positioned marks. The constructor does the
 * work that does not depend on a row: it gathers the objects of each band, loads picture files and
 * sorts the objects for painting. Then set() stacks the matching bands for one row, setBand()
 * fills each of them, and setText() answers how far a text overran, so that the band and its
 * stretching boxes can follow. Positions count from the top of the block. The definition and the
 * data are held by reference and must outlive the setter.
 */
#include "platform/reports/band_setter.h"

#include "platform/reports/definition_file.h"

namespace dolvex {
namespace {

/// A picture that is not there prints nothing, so a definition can keep a place for the shop's logo.
QImage pictureFile(const ReportDefinition& definition, const ReportObject& object)
{
    return object.kind == ObjectKind::Picture ? QImage(fileBeside(definition.path, object.content))
                                              : QImage();
}

/// A binary field holds a picture as it is, and a text holds it in base 64.
QImage pictureIn(const Value& value)
{
    return QImage::fromData(value.holds<QByteArray>() ? value.bytes()
                                                      : QByteArray::fromBase64(value.bytes()));
}

} // namespace

void Block::append(Block below)
{
    for (Mark& mark : below.marks) {
        // The height is still that of the part above, so it may grow only after this loop: with 20
        // already filled, a mark at 3 lands at 23.
        mark.frame.translate(0, height);
        marks.push_back(std::move(mark));
    }
    height += below.height;
}

BandSetter::BandSetter(const ReportDefinition& definition, ReportData& data, bool namesForValues)
    : m_definition(definition)
    , m_data(data)
    , m_namesForValues(namesForValues)
{
    for (const Band& band : definition.bands) {
        std::vector<Member> members;
        for (const ReportObject& object : definition.objects) {
            if (object.band == band.name) {
                members.push_back({std::make_shared<Style>(Style{object, Typeface(definition, object)}),
                                   pictureFile(definition, object)});
            }
        }
        std::ranges::stable_sort(members, {}, [](const Member& member) {
            return std::min(member.style->object.kind, ObjectKind::Label); // texts stay in reading order
        });
        m_bands.push_back({band, std::move(members)});
    }
}

Block BandSetter::set(BandKind kind, size_t row, RowRange scope, int level)
{
    Block block;
    for (const PreparedBand& prepared : m_bands) {
        const Band& band = prepared.band;
        if (band.kind == kind && (level == 0 || band.number == level) && holds(band.when, row))
            block.append(setBand(prepared, row, scope));
    }
    return block;
}

Block BandSetter::setBand(const PreparedBand& prepared, size_t row, RowRange scope)
{
    Block block;
    double growth = 0;
    for (const auto& [style, file] : prepared.members) {
        const ReportObject& object = style->object;
        if (!holds(object.when, row))
            continue;
        const QImage picture =
            object.kind == ObjectKind::PictureField ? pictureIn(m_data.value(object.content, row)) : file;
        // The largest overrun counts, not the sum: overruns of 4 and 8 make the band 8 taller.
        // Growth starts at 0, so a short text does not shrink the band.
        if (object.isText())
            growth = std::max(growth, setText(block, style, textOf(object, row, scope)));
        else if (object.kind <= ObjectKind::Line || !picture.isNull())
            block.marks.push_back({.style = style, .frame = object.frame, .picture = picture});
    }

    // This waits until the texts are set, because the growth is not final before. With a growth of
    // 4, a box from 0 to 10 reaches down to 14, while a flat line at 10 has no height to extend
    // and moves to 14.
    for (Mark& mark : block.marks) {
        if (const ReportObject& object = mark.style->object; object.stretch && !object.isText())
            mark.frame.adjust(0, object.frame.height() > 0 ? 0 : growth, 0, growth);
    }
    block.height = prepared.band.height + growth;
    return block;
}

/// Answers by how much the text has outgrown its frame.
double BandSetter::setText(Block& block, const std::shared_ptr<const Style>& style, const QString& text) const
{
    const QRectF& frame = style->object.frame;
    const double lineHeight = style->typeface.lineHeight();
    const QStringList lines = style->object.stretch ? style->typeface.wrapped(text.trimmed(), frame.width())
                                                    : QStringList{text.simplified()};
    double y = frame.y();
    for (const QString& line : lines) {
        if (!line.isEmpty())
            block.marks.push_back({style, {frame.x(), y, frame.width(), lineHeight}, line});
        y += lineHeight;
    }
    // Three lines of 4 in a frame 4 high give 12 - 4 = 8. The result is negative when the frame
    // has room to spare.
    return y - frame.y() - std::max(frame.height(), lineHeight);
}

QString BandSetter::textOf(const ReportObject& object, size_t row, RowRange scope)
{
    if (object.kind == ObjectKind::Label)
        return object.content;
    if (m_namesForValues)
        return '[' + object.name + ']';
    const Value value = object.total == Total::None ? m_data.value(object.content, row)
                                                    : m_data.total(object.total, object.content, scope);
    return formatted(value, object.mask, m_definition.dateFormat);
}

bool BandSetter::holds(const QString& condition, size_t row) const
{
    // The flag is tested first, so no condition is evaluated when names stand for values.
    return m_namesForValues || m_data.holds(condition, row);
}

} // namespace dolvex
