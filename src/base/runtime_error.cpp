#include "base/runtime_error.h"

namespace dolvex {

RuntimeError::RuntimeError(ErrorNumber number, const QString& message, QString statement,
                           SourceLocation where)
    : std::runtime_error(message.toStdString())
    , m_number(number)
    , m_statement(std::move(statement))
    , m_where(where)
{}

QString RuntimeError::statement() const
{
    return m_statement.isEmpty() ? QString::fromUtf8(m_where.file) : m_statement;
}

} // namespace dolvex
