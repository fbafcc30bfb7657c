#pragma once

struct sqlite3;

namespace dolvex {

/// Teaches a connection begins_like(text, pattern). It is `text LIKE pattern || '%'` for every alphabet:
/// SQLite's own LIKE does not know that "Ñ" is the capital of "ñ".
void registerPatternSql(sqlite3* connection);

} // namespace dolvex
