#include "platform/tables/pattern_sql.h"

#include <QStringList>

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace dolvex {
namespace {

/// Works on UTF-8 as it is stored: a search runs over the whole catalogue at every key, and converting each
/// text would take longer than the scan.
class Pattern {
public:
    explicit Pattern(const QString& pattern)
    {
        for (const QString& part : pattern.split('%')) {
            Run& run = m_runs.emplace_back();
            for (const char32_t character : part.toUcs4())
                run.push_back(character == '_' ? Letter() : casesOf(character));
        }
    }

    /// \a text ends with a zero byte.
    bool begins(const char* text) const
    {
        text = behind(m_runs.front(), text);
        for (size_t index = 1; text && index < m_runs.size(); ++index)
            text = behindNext(m_runs[index], text);
        return text != nullptr;
    }

private:
    /// Its capital and its small form; both are empty for "any character".
    using Letter = std::array<std::string, 2>;
    /// What stands between two "%".
    using Run = std::vector<Letter>;

    static Letter casesOf(char32_t character)
    {
        const auto encoded = [](char32_t form) { return QString::fromUcs4(&form, 1).toStdString(); };
        return {encoded(QChar::toUpper(character)), encoded(QChar::toLower(character))};
    }

    static const char* nextCharacter(const char* text)
    {
        do
            ++text;
        while ((*text & 0xc0) == 0x80);
        return text;
    }

    /// Each of these answers where the match ends, or null when there is none.
    static const char* behind(const Letter& letter, const char* text)
    {
        if (letter[0].empty())
            return *text ? nextCharacter(text) : nullptr;
        for (const std::string& form : letter) {
            if (*text == form[0] && std::strncmp(text, form.c_str(), form.size()) == 0)
                return text + form.size();
        }
        return nullptr;
    }

    static const char* behind(const Run& run, const char* text)
    {
        for (auto letter = run.begin(); text && letter != run.end(); ++letter)
            text = behind(*letter, text);
        return text;
    }

    /// The earliest match is always the best one, so nothing is ever tried twice.
    static const char* behindNext(const Run& run, const char* text)
    {
        if (run.empty())
            return text;
        const char firstBytes[] = {run[0][0][0], run[0][1][0], '\0'};
        for (; *text; text = nextCharacter(text)) {
            if (*firstBytes && !(text = std::strpbrk(text, firstBytes)))
                break;
            if (const char* end = behind(run, text))
                return end;
        }
        return nullptr;
    }

    std::vector<Run> m_runs;
};

const char* textOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? text : "";
}

void beginsLike(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (const auto* kept = static_cast<const Pattern*>(sqlite3_get_auxdata(context, 1)))
        return sqlite3_result_int(context, kept->begins(textOf(arguments[0])));

    auto* pattern = new Pattern(textOf(arguments[1]));
    sqlite3_result_int(context, pattern->begins(textOf(arguments[0])));
    sqlite3_set_auxdata(context, 1, pattern, [](void* kept) { delete static_cast<Pattern*>(kept); });
}

} // namespace

void registerPatternSql(sqlite3* connection)
{
    sqlite3_create_function(connection, "begins_like", 2,
                            SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, beginsLike,
                            nullptr, nullptr);
}

} // namespace dolvex
