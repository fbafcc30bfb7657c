#pragma once

#include "base/row.h"
#include "platform/odbc/odbc_handle.h"

#include <string_view>

namespace dolvex {

/// One run of a remote statement, whose rows are read one at a time. It must not outlive its connection.
class RemoteCursor {
public:
    /// With an empty \a sql it runs what \a statement was prepared with.
    RemoteCursor(std::shared_ptr<OdbcHandle> statement, const QString& sql, const Values& parameters);
    /// For a statement that has run already.
    explicit RemoteCursor(std::shared_ptr<OdbcHandle> statement);

    /// Set when the statement failed, or when its rows broke off; look again after the last row.
    const std::optional<RemoteError>& error() const { return m_error; }
    /// Every field is nullable. A statement that gives no rows has no fields.
    const std::shared_ptr<const Layout>& layout() const { return m_layout; }
    qint64 affectedRows() const;

    /// Moves to the next row; false when there is none.
    bool next();
    /// The current row. A zero date is the empty date.
    Row row() const;
    Value value(size_t column) const;
    /// A column of the current row as the server wrote it, in UTF-8 and without a copy; nothing for a null.
    std::optional<std::string_view> cell(size_t column) const;

private:
    struct Column {
        short dataType;
        std::string buffer;
        long length = 0;
        std::string overflow; ///< The whole value, when it is longer than the buffer.
    };

    bool succeeded(short returnCode);
    void execute(const QString& sql, const Values& parameters);
    void bindColumns();
    void readOverflow(size_t index);

    std::shared_ptr<OdbcHandle> m_statement;
    std::optional<RemoteError> m_error;
    std::shared_ptr<const Layout> m_layout;
    std::vector<Column> m_columns;
};

} // namespace dolvex
