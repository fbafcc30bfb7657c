#pragma once

#include "base/row.h"

#include <set>
#include <span>
#include <string_view>

namespace dolvex {

/// A value as a database server writes it: UTF-8, "-12.50", "2024-02-29 15:04:05". Nothing for a null.
using Cell = std::optional<std::string_view>;

/// Turns rows into the content of one file. Binary values are written as hexadecimal digits, and a zero
/// date as a null.
class TableWriter {
public:
    virtual ~TableWriter() = default;

    /// One cell for each field.
    void addRow(std::span<const Cell> cells);
    virtual QByteArray finish() = 0;

    /// What the format could not hold, a sentence for each column and cause.
    QStringList losses() const;

protected:
    /// The columns behind the first \a mostColumns are lost.
    TableWriter(const Layout& layout, size_t mostColumns);

    /// The fields that are written.
    std::span<const Field> fields() const { return std::span(m_fields).first(m_columns); }
    /// A logical comes as "1" or "0".
    virtual void addCell(size_t column, Cell cell) = 0;
    virtual void endRow() = 0;

    /// \a text in code page 1252 and no longer than \a longest; good until the next call.
    std::string_view narrowed(size_t column, std::string_view text, size_t longest);

private:
    enum class Loss { Length, Characters, Column };

    std::vector<Field> m_fields;
    size_t m_columns;
    std::set<std::pair<size_t, Loss>> m_losses;
    std::string m_narrowed;
};

/// An Excel 5.0 workbook. Rows that one sheet cannot hold go on further sheets, each under the column names.
std::unique_ptr<TableWriter> workbookWriter(const Layout& layout);
/// Comma-delimited UTF-8 without a header line. A null is nothing between its commas.
std::unique_ptr<TableWriter> textWriter(const Layout& layout);
/// A dBase III table, each field as wide as its longest value.
std::unique_ptr<TableWriter> dbaseWriter(const Layout& layout, QDate today);

} // namespace dolvex
