#include "platform/formats/little_endian.h"
#include "platform/formats/table_writer.h"

#include <QRegularExpression>

namespace dolvex {
namespace {

constexpr size_t mostFields = 255;
constexpr size_t longestText = 254;
constexpr size_t longestNumber = 19;
constexpr int longestName = 10;
constexpr size_t blockSize = 32; ///< Of the file's header, and of each field's.

/// Capitals, digits and underscores behind a letter, and none of those \a taken.
QString fieldName(const QString& name, const QStringList& taken)
{
    static const QRegularExpression marks("\\p{M}");
    static const QRegularExpression foreign("[^A-Z0-9]");
    QString plain =
        name.normalized(QString::NormalizationForm_D).remove(marks).toUpper().replace(foreign, "_");
    if (plain.isEmpty() || !plain.front().isLetter())
        plain.prepend('C');

    QString distinct = plain.left(longestName);
    for (int number = 2; taken.contains(distinct); ++number) {
        const QString suffix = '_' + QString::number(number);
        distinct = plain.left(longestName - suffix.size()) + suffix;
    }
    return distinct;
}

struct Column {
    char type = 'C';
    size_t width = 1;
    size_t wholeDigits = 1;
    size_t decimals = 0;

    void measure(std::string_view value)
    {
        width = std::max(width, value.size());
        if (type != 'N')
            return;
        const size_t point = std::min(value.find('.'), value.size());
        wholeDigits = std::max(wholeDigits, point);
        if (point < value.size())
            decimals = std::max(decimals, value.size() - point - 1);
        width = std::max(width, wholeDigits + (decimals > 0 ? decimals + 1 : 0));
        // As a text it keeps all its digits.
        if (width > longestNumber || value.find('e') != std::string_view::npos)
            *this = {.width = width};
    }
};

Column columnFor(const Field& field)
{
    if (field.isNumeric())
        return {'N'};
    if (field.type == FieldType::Date)
        return {'D', 8};
    return {field.type == FieldType::Logical ? 'L' : 'C'};
}

/// The widths are known only at the end, so the values wait, each behind a byte that gives its length.
class DbaseWriter final : public TableWriter {
public:
    DbaseWriter(const Layout& layout, QDate today)
        : TableWriter(layout, mostFields)
        , m_today(today)
    {
        std::ranges::transform(fields(), std::back_inserter(m_columns), columnFor);
    }

    QByteArray finish() override
    {
        size_t recordSize = 1; // the deletion mark
        for (const Column& column : m_columns)
            recordSize += column.width;
        const std::string head = header(recordSize);

        QByteArray file(static_cast<qsizetype>(head.size() + m_rows * recordSize + 1), ' ');
        char* next = std::ranges::copy(head, file.data()).out;
        const char* value = m_values.data();
        for (size_t row = 0; row < m_rows; ++row) {
            ++next;
            for (const Column& column : m_columns) {
                const size_t length = static_cast<quint8>(*value++);
                std::copy_n(value, length, column.type == 'N' ? next + column.width - length : next);
                value += length;
                next += column.width;
            }
        }
        *next = '\x1a';
        return file;
    }

private:
    void addCell(size_t column, Cell cell) override
    {
        const char type = m_columns[column].type;
        if (!cell)
            keep(column, type == 'L' ? "?" : "");
        else if (type == 'L')
            keep(column, cell == "1" ? "T" : "F");
        else if (type == 'D')
            keep(column, std::string(cell->substr(0, 4)).append(*cell, 5, 2).append(*cell, 8, 2));
        else
            keep(column, narrowed(column, *cell, longestText));
    }

    void keep(size_t column, std::string_view value)
    {
        m_columns[column].measure(value);
        m_values += static_cast<char>(value.size());
        m_values += value;
    }

    void endRow() override { ++m_rows; }

    std::string header(size_t recordSize) const
    {
        constexpr quint8 withoutMemos = 3;
        constexpr size_t codePageOffset = 29;
        constexpr char codePage1252 = 3;

        std::string head;
        appendNumbers(head, withoutMemos, quint8(m_today.year() - 1900), quint8(m_today.month()),
                      quint8(m_today.day()), quint32(m_rows), quint16(blockSize * (m_columns.size() + 1) + 1),
                      quint16(recordSize));
        head.resize(blockSize);
        head[codePageOffset] = codePage1252;

        QStringList names;
        for (const Column& column : m_columns) {
            names.append(fieldName(fields()[names.size()].name, names));
            std::string field = names.back().toStdString();
            field.resize(longestName + 1);
            appendNumbers(field, quint8(column.type), quint32(0), quint8(column.width),
                          quint8(column.decimals));
            field.resize(blockSize);
            head += field;
        }
        return head + '\r';
    }

    QDate m_today;
    std::vector<Column> m_columns;
    std::string m_values;
    size_t m_rows = 0;
};

} // namespace

std::unique_ptr<TableWriter> dbaseWriter(const Layout& layout, QDate today)
{
    return std::make_unique<DbaseWriter>(layout, today);
}

} // namespace dolvex
