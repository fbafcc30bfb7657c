/*
 * Keeps a copy of one text field in memory and works out from it which records can match a typed
 * pattern. The texts lie end to end in one buffer, with record numbers, offsets and letter bits in
 * arrays that share an index. A search first compares the bits, then the text itself, and gives
 * the matches as a condition on rowid. That condition carries the change mark of the copy, by
 * which RowReader knows when to drop it.
 */
#include "platform/tables/searched_texts.h"

#include "platform/tables/pattern_sql.h"

#include <cstring>

namespace dolvex {
namespace {

void setBit(std::array<quint64, 4>& bits, quint32 key)
{
    // The product wraps at 32 bits and its top 8 bits choose one of 256: key 1 gives 158, which is
    // bit 30 of word 2. Keys that share a bit only let more texts through to the full comparison.
    const quint32 bit = (key * 2654435761U) >> 24;
    bits[bit / 64] |= quint64(1) << (bit % 64);
}

char small(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte + 'a' - 'A') : byte;
}

} // namespace

void SearchedTexts::trace(Traces& traces, const char* text, size_t size)
{
    for (size_t index = 0; index < size; ++index) {
        const auto letter = static_cast<quint8>(small(text[index]));
        setBit(traces, letter);
        if (index > 0)
            setBit(traces, static_cast<quint8>(small(text[index - 1])) << 8 | letter);
    }
}

SearchedTexts::SearchedTexts(Container& container, QString table, QString field, Filter filter)
    : m_container(&container)
    , m_table(std::move(table))
    , m_field(std::move(field))
    , m_filter(std::move(filter))
{}

void SearchedTexts::update()
{
    const ChangeMark before = m_container->changeMark();
    if (m_mark == before)
        return;
    // Cleared first, so that a read that throws halfway leaves the copy marked as unread.
    m_mark.reset();
    m_recnos.clear();
    m_starts.clear();
    m_traces.clear();
    m_texts.clear();
    const QString where = m_filter.condition.isEmpty() ? QString() : " WHERE " + m_filter.condition;
    const QString sql = QString("SELECT rowid, %1 FROM %2%3 ORDER BY rowid")
                            .arg(quotedName(m_field), quotedName(m_table), where);
    // The ascending order of rowid matters later, when the first and last match serve as the
    // bounds of a range.
    m_container->prepared(sql).queryTexts(m_filter.parameters, [this](qint64 recno, const char* text) {
        m_recnos.push_back(recno);
        const size_t size = std::strlen(text);
        // Offsets are kept because the buffer may move as it grows.
        m_starts.push_back(m_texts.size());
        m_texts.append(text, size + 1);
        trace(m_traces.emplace_back(), text, size);
    });
    // Another station may have written while they were read.
    m_mark = m_container->changeMark() == before ? std::optional(before) : std::nullopt;
}

/// The matches are looked for from the first row on. When they are too many to list, it is enough to know
/// the first and the last, and the last is soon found from the other end.
std::shared_ptr<const Shortcut> SearchedTexts::shortcutFor(const QString& typed)
{
    update();
    if (!m_mark)
        return nullptr;

    const BeginsLike pattern(QString::fromUtf8(typed.toUtf8().constData())); // as begins_like() gets it
    Traces needed{};
    // Stretches are traced apart, as their letters need not touch in the text: "ca%ro" asks for
    // "ca" and "ro" but not for "ar".
    for (const std::string& stretch : pattern.asciiStretches())
        trace(needed, stretch.data(), stretch.size());
    const auto matches = [&](size_t index) {
        for (size_t part = 0; part < needed.size(); ++part) {
            if ((m_traces[index][part] & needed[part]) != needed[part])
                return false;
        }
        return pattern.begins(text(index));
    };

    std::vector<qint64> found;
    // Stops at one match more than may be listed, which is enough to tell that there are too many.
    for (size_t index = 0; index < m_recnos.size() && found.size() <= mostListed; ++index) {
        if (matches(index))
            found.push_back(m_recnos[index]);
    }
    Shortcut shortcut{.mark = *m_mark};
    if (found.size() <= mostListed) {
        QStringList list;
        for (const qint64 recno : found)
            list.append(QString::number(recno));
        // The list travels as one JSON parameter, such as [3,17], so the SQL text is the same for
        // any number of matches. An empty list finds no rows.
        shortcut.condition = "rowid IN (SELECT value FROM json_each(?))";
        shortcut.parameters = {'[' + list.join(',') + ']'};
    } else {
        size_t last = m_recnos.size() - 1;
        // Needs no lower bound, because matches are known to exist.
        while (!matches(last))
            --last;
        shortcut.condition = "rowid BETWEEN ? AND ?";
        shortcut.parameters = {found.front(), m_recnos[last]};
    }
    return std::make_shared<const Shortcut>(std::move(shortcut));
}

} // namespace dolvex
