#pragma once

#include "platform/tables/row_reader.h"

#include <array>

namespace dolvex {

/// One field of the rows of a table that pass a filter, as stored, for a table that is searched at every
/// key. Matching them here spares SQLite the walk of the whole table when few rows match, or when the first
/// match lies far into it.
class SearchedTexts {
public:
    /// Reads nothing yet.
    SearchedTexts(Container& container, QString table, QString field, Filter filter);

    const QString& field() const { return m_field; }
    const Filter& filter() const { return m_filter; }

    /// Reads the texts again when the container has changed since they were read.
    void update();
    /// For `begins_like(field, pattern)` under the filter, in the container as it is now. Null when
    /// another station is writing to it.
    std::shared_ptr<const Shortcut> shortcutFor(const QString& pattern);

private:
    /// With more matches than this, their list would cost more than the rows that lie between them.
    static constexpr size_t mostListed = 4000;

    /// The letters and pairs of letters of a text, in small letters, hashed to bits. A text can only match
    /// a pattern if it has all of the pattern's bits.
    using Traces = std::array<quint64, 4>;
    static void trace(Traces& traces, const char* text, size_t size);

    const char* text(size_t index) const { return m_texts.data() + m_starts[index]; }

    Container* m_container;
    QString m_table;
    QString m_field;
    Filter m_filter;
    std::optional<ChangeMark> m_mark; ///< The container's, when the texts were read.
    std::vector<qint64> m_recnos;
    std::vector<size_t> m_starts;
    std::vector<Traces> m_traces;
    std::string m_texts; ///< Each ends with a zero byte.
};

} // namespace dolvex
