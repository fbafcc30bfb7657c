#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

struct sqlite3;

namespace dolvex {

/// Teaches a connection begins_like(text, pattern). It is `text LIKE pattern || '%'` for every alphabet:
/// SQLite's own LIKE does not know that "Ñ" is the capital of "ñ".
void registerPatternSql(sqlite3* connection);

/// What begins_like() answers, for texts at hand.
///
/// Works on UTF-8 as it is stored: a search runs over the whole catalogue at every key, and converting each
/// text would take longer than the scan.
class BeginsLike {
public:
    explicit BeginsLike(const QString& pattern);

    /// \a text ends with a zero byte.
    bool begins(const char* text) const;
    /// Stretches that every matching text holds in one case or another: the pattern's runs of ASCII, in
    /// small letters.
    std::vector<std::string> asciiStretches() const;

private:
    /// Its capital and its small form; both are empty for "any character".
    using Letter = std::array<std::string, 2>;
    /// What stands between two "%".
    using Run = std::vector<Letter>;

    static Letter casesOf(char32_t character);
    static const char* nextCharacter(const char* text);
    /// Each of these answers where the match ends, or null when there is none.
    static const char* behind(const Letter& letter, const char* text);
    static const char* behind(const Run& run, const char* text);
    static const char* behindNext(const Run& run, const char* text);

    std::vector<Run> m_runs;
};

} // namespace dolvex
