/*
 * Matches UTF-8 text against the beginning of a LIKE pattern, without regard to case, and offers
 * this to SQL as begins_like. The pattern is split at "%" into runs, each letter holding its two
 * case forms as bytes. The first run must match at the start of the text, and each later one is
 * sought from where the one before it ended. What follows the last match does not matter.
 */
#include "platform/tables/pattern_sql.h"

#include <QStringList>

#include <sqlite3.h>

#include <cstring>
#include <utility>

namespace dolvex {
namespace {

const char* textOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? text : "";
}

void beginsLike(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (const auto* kept = static_cast<const BeginsLike*>(sqlite3_get_auxdata(context, 1)))
        return sqlite3_result_int(context, kept->begins(textOf(arguments[0])));

    auto* pattern = new BeginsLike(textOf(arguments[1]));
    // The answer is taken before the pattern is handed over, because SQLite may delete it already
    // within sqlite3_set_auxdata. When it is kept, later rows with the same constant pattern skip
    // the parsing.
    sqlite3_result_int(context, pattern->begins(textOf(arguments[0])));
    sqlite3_set_auxdata(context, 1, pattern, [](void* kept) { delete static_cast<BeginsLike*>(kept); });
}

} // namespace

BeginsLike::BeginsLike(const QString& pattern)
{
    // Even an empty pattern gives one empty run, so begins() can rely on a first run. A leading
    // "%" makes that run empty too, and it then matches without using up any text.
    for (const QString& part : pattern.split('%')) {
        Run& run = m_runs.emplace_back();
        for (const char32_t character : part.toUcs4())
            run.push_back(character == '_' ? Letter() : casesOf(character));
    }
}

bool BeginsLike::begins(const char* text) const
{
    text = behind(m_runs.front(), text);
    for (size_t index = 1; text && index < m_runs.size(); ++index)
        text = behindNext(m_runs[index], text);
    return text != nullptr;
}

std::vector<std::string> BeginsLike::asciiStretches() const
{
    const auto small = [](char form) { return form >= 'A' && form <= 'Z' ? char(form + 'a' - 'A') : form; };
    std::vector<std::string> stretches;
    for (const Run& run : m_runs) {
        std::string stretch;
        for (const Letter& letter : run) {
            // Any letter with a form outside ASCII ends the stretch, and so does "_", whose forms
            // are empty: "pa_ño" gives "pa" and "o".
            const bool isAscii = letter[0].size() == 1 && letter[1].size() == 1 && letter[0][0] > 0
                                 && letter[1][0] > 0 && small(letter[0][0]) == small(letter[1][0]);
            if (isAscii)
                stretch += small(letter[0][0]);
            else if (!stretch.empty())
                stretches.push_back(std::exchange(stretch, {}));
        }
        if (!stretch.empty())
            stretches.push_back(stretch);
    }
    return stretches;
}

BeginsLike::Letter BeginsLike::casesOf(char32_t character)
{
    const auto encoded = [](char32_t form) { return QString::fromUcs4(&form, 1).toStdString(); };
    return {encoded(QChar::toUpper(character)), encoded(QChar::toLower(character))};
}

const char* BeginsLike::nextCharacter(const char* text)
{
    // Skips the continuation bytes of UTF-8. The text must not be at its zero byte yet, or the
    // first step would leave it.
    do
        ++text;
    while ((*text & 0xc0) == 0x80);
    return text;
}

const char* BeginsLike::behind(const Letter& letter, const char* text)
{
    if (letter[0].empty())
        return *text ? nextCharacter(text) : nullptr;
    for (const std::string& form : letter) {
        // The comparison ends at the text's zero byte, so a form longer than the rest of the text
        // fails without reading past it.
        if (*text == form[0] && std::strncmp(text, form.c_str(), form.size()) == 0)
            return text + form.size();
    }
    return nullptr;
}

const char* BeginsLike::behind(const Run& run, const char* text)
{
    for (auto letter = run.begin(); text && letter != run.end(); ++letter)
        text = behind(*letter, text);
    return text;
}

/// The earliest match is always the best one, so nothing is ever tried twice.
const char* BeginsLike::behindNext(const Run& run, const char* text)
{
    if (run.empty())
        return text;
    // For a run that begins with "_" both bytes are zero, which makes this an empty string, and
    // every character is then tried as a start. Otherwise strpbrk jumps to the next candidate:
    // seeking "ro" in "rro", the first "r" fails and the second matches.
    const char firstBytes[] = {run[0][0][0], run[0][1][0], '\0'};
    for (; *text; text = nextCharacter(text)) {
        if (*firstBytes && !(text = std::strpbrk(text, firstBytes)))
            break;
        if (const char* end = behind(run, text))
            return end;
    }
    return nullptr;
}

void registerPatternSql(sqlite3* connection)
{
    sqlite3_create_function(connection, "begins_like", 2,
                            SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, beginsLike,
                            nullptr, nullptr);
}

} // namespace dolvex
