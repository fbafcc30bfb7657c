#include "platform/formats/compound_file.h"
#include "platform/formats/little_endian.h"
#include "platform/formats/table_writer.h"

#include <bit>
#include <charconv>

namespace dolvex {
namespace {

constexpr size_t mostColumns = 256;
constexpr quint16 rowsPerSheet = 16'384;
constexpr size_t longestText = 255;
constexpr size_t exactDigits = 15;

enum Record : quint16 {
    End = 0x000a,
    Font = 0x0031,
    BookWindow = 0x003d,
    CodePage = 0x0042,
    SheetEntry = 0x0085,
    CellFormat = 0x00e0,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    SheetWindow = 0x023e,
    SmallNumber = 0x027e,
    NumberFormat = 0x041e,
    Begin = 0x0809,
};

/// Cell formats, by their place in the book. The first fifteen are styles, which every book must have.
enum Look : quint16 { General = 15, AsDate, AsDateTime };

/// A record of \a numbers, and then of \a text.
template <typename... Numbers>
void addRecord(std::string& stream, Record record, std::string_view text, Numbers... numbers)
{
    appendNumbers(stream, quint16(record), quint16((sizeof(Numbers) + ... + text.size())), numbers...);
    stream += text;
}

void addBeginning(std::string& stream, quint16 kind)
{
    addRecord(stream, Begin, {}, quint16(0x0500), kind, quint16(0x096c), quint16(0x07c9));
}

void addFormats(std::string& book)
{
    constexpr std::string_view font = "Arial";
    for (int count = 0; count < 4; ++count) { // 10 points, automatic colour, usual weight
        addRecord(book, Font, font, quint16(200), quint16(0), quint16(0x7fff), quint16(400), quint16(0),
                  quint32(0), quint8(font.size()));
    }
    const auto addLook = [&book](quint16 numberFormat, quint16 kind) {
        addRecord(book, CellFormat, {}, quint16(0), numberFormat, kind, quint8(0x20),
                  quint8(numberFormat ? 0x04 : 0), quint32(0x20c0), quint32(0));
    };
    constexpr quint16 firstOwnFormat = 164;
    quint16 number = firstOwnFormat;
    for (const std::string_view picture : {"yyyy\\.mm\\.dd", "yyyy\\.mm\\.dd\\ hh:mm:ss"})
        addRecord(book, NumberFormat, picture, number++, quint8(picture.size()));
    for (int style = 0; style < General; ++style)
        addLook(0, 0xfff5);
    for (const int numberFormat : {0, +firstOwnFormat, firstOwnFormat + 1})
        addLook(numberFormat, 0x0001);
}

/// Nothing when a cell, which holds binary floating point, would change its digits.
std::optional<double> exactNumber(std::string_view text)
{
    if (text.size() > exactDigits) {
        const size_t first = text.find_first_not_of("-0.");
        const std::string_view digits = text.substr(0, text.find_last_not_of("0.") + 1);
        if (first < digits.size()
            && digits.size() - first - std::ranges::count(digits.substr(first), '.') > exactDigits)
            return std::nullopt;
    }
    double number = 0;
    const bool read = std::from_chars(text.begin(), text.end(), number).ec == std::errc();
    return read ? std::optional(number) : std::nullopt;
}

/// Days since 1900. Nothing before that year's March, up to which spreadsheets count a day too many.
std::optional<double> serialDate(std::string_view text)
{
    const auto part = [text](size_t start, size_t length) {
        int number = 0;
        if (start + length <= text.size())
            std::from_chars(&text[start], &text[start] + length, number);
        return number;
    };
    const QDate date(part(0, 4), part(5, 2), part(8, 2));
    if (!date.isValid() || date < QDate(1900, 3, 1))
        return std::nullopt;
    const int seconds = part(11, 2) * 3600 + part(14, 2) * 60 + part(17, 2);
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date)) + seconds / 86'400.0;
}

class WorkbookWriter final : public TableWriter {
public:
    explicit WorkbookWriter(const Layout& layout)
        : TableWriter(layout, mostColumns)
    {
        beginSheet();
    }

    QByteArray finish() override
    {
        endSheet();
        m_parts.front() = bookPart(bookPart(0).size());
        return compoundFile("Book", m_parts);
    }

private:
    void addCell(size_t column, Cell cell) override
    {
        if (m_row == rowsPerSheet) {
            endSheet();
            beginSheet();
        }
        if (!cell || cell->empty())
            return;
        const Field& field = fields()[column];
        const Look look = field.type == FieldType::Date       ? AsDate
                          : field.type == FieldType::DateTime ? AsDateTime
                                                              : General;
        const bool isNumber = field.isNumeric() || field.type == FieldType::Logical;
        const auto number = look != General ? serialDate(*cell)
                            : isNumber      ? exactNumber(*cell)
                                            : std::nullopt;
        number ? addNumber(column, *number, look) : addLabel(column, *cell);
    }

    void endRow() override { ++m_row; }

    void addNumber(size_t column, double number, Look look)
    {
        // The short form keeps the first thirty bits, which is all that most whole numbers have.
        const auto bits = std::bit_cast<quint64>(number);
        if (bits << 30 == 0)
            addRecord(m_parts.back(), SmallNumber, {}, m_row, quint16(column), quint16(look),
                      quint32(bits >> 32));
        else
            addRecord(m_parts.back(), Number, {}, m_row, quint16(column), quint16(look), bits);
    }

    void addLabel(size_t column, std::string_view text)
    {
        text = narrowed(column, text, longestText);
        addRecord(m_parts.back(), Label, text, m_row, quint16(column), quint16(General),
                  quint16(text.size()));
    }

    void beginSheet()
    {
        const size_t likelySize = m_parts.back().size();
        m_parts.emplace_back().reserve(likelySize + likelySize / 8);
        m_parts.back() += sheetHead();
        m_row = 0;
        for (size_t column = 0; column < fields().size(); ++column)
            addLabel(column, fields()[column].name.toStdString());
        ++m_row;
    }

    std::string sheetHead() const
    {
        std::string head;
        addBeginning(head, 0x0010);
        addRecord(head, Dimensions, {}, quint16(0), m_row, quint16(0), quint16(fields().size()), quint16(0));
        return head;
    }

    void endSheet()
    {
        std::string& sheet = m_parts.back();
        std::ranges::copy(sheetHead(), sheet.begin()); // now with the number of rows
        const bool isSelected = m_parts.size() == 2;
        addRecord(sheet, SheetWindow, {}, quint16(isSelected ? 0x06b6 : 0x00b6), quint32(0), quint32(0));
        addRecord(sheet, End, {});
    }

    /// What stands before the sheets. It says where each begins, and the first does at \a offset.
    std::string bookPart(size_t offset) const
    {
        std::string book;
        addBeginning(book, 0x0005);
        addRecord(book, CodePage, {}, quint16(1252));
        addRecord(book, BookWindow, {}, quint32(0), quint16(0x4000), quint16(0x2000), quint16(0x0038),
                  quint32(0), quint16(1), quint16(600));
        addFormats(book);
        for (size_t sheet = 1; sheet < m_parts.size(); ++sheet) {
            const std::string name = "Hoja" + std::to_string(sheet);
            addRecord(book, SheetEntry, name, quint32(offset), quint16(0), quint8(name.size()));
            offset += m_parts[sheet].size();
        }
        addRecord(book, End, {});
        return book;
    }

    std::vector<std::string> m_parts{1}; ///< The book's own part, and then the sheets.
    quint16 m_row = 0;
};

} // namespace

std::unique_ptr<TableWriter> workbookWriter(const Layout& layout)
{
    return std::make_unique<WorkbookWriter>(layout);
}

} // namespace dolvex
