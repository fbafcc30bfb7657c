/*
 * Turns an SQLite result code into a RuntimeError with a number that callers can test and a
 * Spanish text for the user. lastSqlError takes code, message and file name from the connection
 * and hands them to sqlError, which asks causeOf for the number and the text; constraint failures
 * go one step further, to constraintCause.
 */
#include "platform/tables/sql_errors.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace dolvex {
namespace {

using Cause = std::pair<ErrorNumber, QString>;

Cause constraintCause(int code, const QString& detail)
{
    // A trigger's message reaches the user as it is, without added wording.
    if (code == SQLITE_CONSTRAINT_TRIGGER)
        return {ErrorNumber::TriggerFailed, detail};
    if (code != SQLITE_CONSTRAINT_CHECK)
        return {ErrorNumber::ConstraintViolated, QString("La tabla no admite el registro (%1).").arg(detail)};

    // From "CHECK constraint failed: precio: Debe ser positivo" this captures "Debe ser positivo".
    // A constraint name without a leading "word: " does not match and counts as a row rule.
    static const QRegularExpression fieldRule(R"(^CHECK constraint failed: \w+: (.*))");
    if (const auto match = fieldRule.match(detail); match.hasMatch())
        return {ErrorNumber::FieldRuleFailed, match.captured(1)};
    return {ErrorNumber::RowRuleFailed,
            QString("El registro no cumple una regla de la tabla (%1).").arg(detail)};
}

Cause causeOf(int code, const QString& detail, const QString& path)
{
    // Extended codes keep the primary code in their low byte: SQLITE_CONSTRAINT_CHECK is 275, and
    // 275 & 0xff is 19, SQLITE_CONSTRAINT. constraintCause still gets the full code, because it
    // tells the kinds apart by the upper part.
    const int primaryCode = code & 0xff;
    switch (primaryCode) {
    case SQLITE_CONSTRAINT:
        return constraintCause(code, detail);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {ErrorNumber::RecordInUse,
                QString("Otro usuario está utilizando la base de datos %1.").arg(path)};
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return {ErrorNumber::FileDamaged,
                QString("La base de datos %1 está dañada. Restaure una copia de respaldo.").arg(path)};
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return {
            ErrorNumber::FileReadOnly,
            QString(
                "La base de datos %1 es de solo lectura. Dé permiso de escritura al archivo y a su carpeta.")
                .arg(path)};
    case SQLITE_FULL:
        return {ErrorNumber::DiskFull,
                QString("El disco de la base de datos %1 está lleno. Libere espacio e inténtelo otra vez.")
                    .arg(path)};
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return {ErrorNumber::FileAccessFailed,
                QString("No se puede leer o escribir la base de datos %1. Revise los permisos, el espacio en "
                        "disco y la red.")
                    .arg(path)};
    default:
        return {ErrorNumber::InvalidStatement, QString("La instrucción no es válida (%1).").arg(detail)};
    }
}

} // namespace

RuntimeError sqlError(int code, const QString& detail, const QString& containerPath, const QString& statement,
                      SourceLocation where)
{
    const auto [number, message] = causeOf(code, detail, containerPath);
    return {number, message, statement, where};
}

RuntimeError lastSqlError(sqlite3* connection, const QString& statement, SourceLocation where)
{
    // The connection remembers only its latest failure, so this has to run before another call on
    // it.
    return sqlError(sqlite3_extended_errcode(connection), sqlite3_errmsg(connection),
                    sqlite3_db_filename(connection, "main"), statement, where);
}

} // namespace dolvex
