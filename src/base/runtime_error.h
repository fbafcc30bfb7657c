#pragma once

#include <QString>

#include <stdexcept>

namespace dolvex {

/// The numbers that the error handlers know, and that users quote when they call for support.
enum class ErrorNumber {
    EndOfFile = 4,
    RecordOutOfRange = 5,
    RecordInUse = 109,
    ComponentFailed = 1427,
    ComponentRefused = 1428,
    InvalidConnectionHandle = 1466,
    TriggerFailed = 1539,
    TableInUse = 1569,
    FieldRuleFailed = 1582,
    RowRuleFailed = 1583,
    UpdateConflict = 1585,
    ExclusiveAccessDenied = 1705,
    ConstraintViolated = 1881,

    FileMissing = 3001,
    FileDamaged = 3002,
    FileTooNew = 3003,
    FileReadOnly = 3004,
    FileAccessFailed = 3005,
    DiskFull = 3006,
    UnknownName = 3010,
    InvalidStatement = 3011,
    NoTableSelected = 3012,
    AliasInUse = 3013,
    DivisionByZero = 3020,
    NumericOverflow = 3021,
    InvalidArgument = 3022,
    Unexpected = 3099,
};

/// Where the caller stands. (clang-tidy 14 cannot parse std::source_location.)
struct SourceLocation {
    const char* file;
    const char* function;
    int line;

    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            int line = __builtin_LINE())
    {
        return {file, function, line};
    }
};

/// A failure that the user is told about; the message is in Spanish.
class RuntimeError : public std::runtime_error {
public:
    /// \a statement is what was being run, such as the SQL text. It never holds a bound value.
    RuntimeError(ErrorNumber number, const QString& message, QString statement = {},
                 SourceLocation where = SourceLocation::current());

    ErrorNumber number() const { return m_number; }
    QString message() const { return QString::fromUtf8(what()); }
    /// The failing statement, or the procedure when there was none: a source path means nothing to a user.
    QString statement() const;
    const SourceLocation& where() const { return m_where; }
    /// Where it was raised, in words that a user can pass on: the procedure, or the module when the
    /// procedure has no plain name. Never a C++ signature.
    QString procedure() const;

private:
    ErrorNumber m_number;
    QString m_statement;
    SourceLocation m_where;
};

} // namespace dolvex
