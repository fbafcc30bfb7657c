#include "platform/formats/table_writer.h"

#include <algorithm>

namespace dolvex {
namespace {

/// Where code page 1252 differs from Latin-1: its bytes 0x80 to 0x9f.
constexpr std::u32string_view ownCharacters = U"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";

std::optional<char> inCodePage(char32_t character)
{
    if (character < 0x80 || (character >= 0xa0 && character <= 0xff))
        return static_cast<char>(character);
    const size_t place = ownCharacters.find(character);
    return place == std::u32string_view::npos ? std::nullopt : std::optional(static_cast<char>(0x80 + place));
}

} // namespace

TableWriter::TableWriter(const Layout& layout, size_t mostColumns)
    : m_fields(layout.fields())
    , m_columns(std::min(mostColumns, m_fields.size()))
{
    for (size_t column = m_columns; column < m_fields.size(); ++column)
        m_losses.emplace(column, Loss::Column);
}

void TableWriter::addRow(std::span<const Cell> cells)
{
    for (size_t column = 0; column < m_columns; ++column) {
        const Cell& cell = cells[column];
        const FieldType type = m_fields[column].type;
        const bool isDate = type == FieldType::Date || type == FieldType::DateTime;
        if (!cell || (isDate && cell->starts_with("0000-00-00")))
            addCell(column, std::nullopt);
        else if (type == FieldType::Logical)
            addCell(column, cell->find('\1') == std::string_view::npos ? "0" : "1");
        else if (type == FieldType::Binary)
            addCell(column, QByteArray(cell->data(), std::ssize(*cell)).toHex().toStdString());
        else
            addCell(column, cell);
    }
    endRow();
}

std::string_view TableWriter::narrowed(size_t column, std::string_view text, size_t longest)
{
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; })) {
        m_narrowed.clear();
        for (const char32_t character : QString::fromUtf8(text.data(), std::ssize(text)).toStdU32String()) {
            const std::optional<char> byte = inCodePage(character);
            if (!byte)
                m_losses.emplace(column, Loss::Characters);
            m_narrowed += byte.value_or('?');
        }
        text = m_narrowed;
    }
    if (text.size() > longest)
        m_losses.emplace(column, Loss::Length);
    return text.substr(0, longest);
}

QStringList TableWriter::losses() const
{
    constexpr const char* causes[] = {"se recortaron textos demasiado largos",
                                      "hay caracteres que se cambiaron por \"?\"", "la columna no cabe"};
    QStringList sentences;
    for (const auto& [column, loss] : m_losses)
        sentences.append(m_fields[column].name + ": " + causes[static_cast<int>(loss)]);
    return sentences;
}

} // namespace dolvex
