/*
 * Carries an error's number, message and place of origin, and reduces that place to a name fit for
 * users. The message is kept as UTF-8 in the base class, and message() decodes it again.
 */
#include "base/runtime_error.h"

#include <QFileInfo>

#include <algorithm>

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
    return m_statement.isEmpty() ? procedure() : m_statement;
}

QString RuntimeError::procedure() const
{
    // A template's name comes with its arguments, and a lambda's is "operator()".
    const QString name = QString::fromUtf8(m_where.function).section('<', 0, 0);
    // "operator<=>" has been cut to "operator" by now, hence the test by name; "operator()" fails
    // on its parentheses.
    const bool isPlain =
        !name.isEmpty() && !name.front().isDigit() && name != "operator"
        && std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber() || c == '_'; });
    // A path ending in "value.cpp" is shown as "value".
    return isPlain ? name : QFileInfo(QString::fromUtf8(m_where.file)).completeBaseName();
}

} // namespace dolvex
