#pragma once

#include "base/runtime_error.h"

struct sqlite3;

namespace dolvex {

/// Puts SQLite's failure \a code into the user's words. \a detail is SQLite's own message.
///
/// A CHECK named "field: text" is that field's rule, and the text is the error's message; every other
/// CHECK is a rule of the row.
RuntimeError sqlError(int code, const QString& detail, const QString& containerPath, const QString& statement,
                      SourceLocation where = SourceLocation::current());

/// The same for the last failure of \a connection.
RuntimeError lastSqlError(sqlite3* connection, const QString& statement,
                          SourceLocation where = SourceLocation::current());

} // namespace dolvex
