/*
 * Keeps one current row of a table and moves, edits and stores it. A move commits the buffer, asks
 * m_reader for a row and ends in land(), which sets the row, its stored copy and the flags
 * together. Edits change m_row; commit() compares it with m_stored and then deletes, inserts or
 * updates. Without buffering, storeUnlessBuffered() commits after each edit. row() rereads when
 * the container's revision has moved on, so values should be read through it.
 */
#include "platform/tables/table.h"

#include "platform/tables/transaction.h"

namespace dolvex {

Table::Table(Container& container, const QString& name, const QString& alias)
    : m_alias(alias.isEmpty() ? name : alias)
    , m_reader(container, name)
{
    goTop();
}

// Position

void Table::land(std::optional<Row> row)
{
    if (!row)
        return landOnBlank(false);
    m_row = std::move(*row);
    m_stored = m_row.values;
    m_revision = m_reader.container().revision();
    m_eof = m_bof = m_appended = m_removing = false;
}

void Table::landOnBlank(bool appended)
{
    Row blank{.layout = definition().layout, .recno = m_reader.lastRecno() + 1};
    for (const Field& field : layout().fields())
        blank.values.push_back(appended ? field.initial : field.convert({}));
    // Passing through land() makes m_stored equal to the blank, so only later assignments count as
    // changes. The flags are set afterwards because land() clears them.
    land(std::move(blank));
    m_appended = appended;
    m_eof = !appended;
}

void Table::goTop()
{
    commit();
    land(m_reader.next(Direction::Forward));
    // With no row to land on, the table is at both ends at once.
    m_bof = m_eof;
}

void Table::goBottom()
{
    commit();
    land(m_reader.next(Direction::Backward));
    m_bof = m_eof;
}

void Table::goEnd()
{
    commit();
    land(std::nullopt);
}

void Table::go(qint64 recno)
{
    if (!tryGo(recno)) {
        throw RuntimeError(ErrorNumber::RecordOutOfRange,
                           QString("La tabla \"%1\" no tiene el registro %2.").arg(m_alias).arg(recno));
    }
}

bool Table::tryGo(qint64 recno)
{
    // An appended row's number is a guess until it is stored.
    const bool stays = !m_eof && recno == m_row.recno;
    // Storing can renumber the row: one shown as 8 may be stored as 9 if 8 was taken meanwhile,
    // and tryGo(8) then has to read 9.
    commit();
    std::optional<Row> found = m_reader.at(stays ? m_row.recno : recno);
    if (!found)
        return false;
    land(std::move(found));
    return true;
}

void Table::skip(int rows)
{
    commit();
    if (rows == 0 || (m_eof && rows > 0))
        return;

    const Direction direction = rows > 0 ? Direction::Forward : Direction::Backward;
    // Past the end there is no row to start from, so the reader gets none and begins at its own
    // end: skip(-1) gives the last row.
    Rows passed = m_reader.read(direction, m_eof ? nullptr : &row(), std::abs(rows));
    if (std::ssize(passed) == std::abs(rows))
        return land(std::move(passed.back()));
    // Fewer rows than asked for means that the move ran off an end. On the third row skip(-5) gets
    // two, so the table goes to the first row; m_bof is set after goTop(), which would overwrite
    // it.
    if (direction == Direction::Forward)
        return goEnd();
    goTop();
    m_bof = true;
}

bool Table::seek(const Value& key, Seek mode)
{
    commit();
    std::optional<Row> reached = m_reader.find(key);
    bool found = reached.has_value();
    if (!found && mode != Seek::Exact) {
        reached = m_reader.firstFrom(key);
        const Value reachedKey = reached ? m_reader.keyOf(*reached) : Value();
        found = reachedKey.holds<QString>() && reachedKey.text().startsWith(key.text());
    }
    // If "MAT" is sought and the next key is "MAZA", Near stops on that row and Beginning goes
    // past the end, yet both answer false. A next key "MATEO" counts as found in both modes.
    land(found || mode == Seek::Near ? std::move(reached) : std::nullopt);
    return found;
}

bool Table::locate(const Predicate& matches)
{
    commit();
    return scan(nullptr, matches);
}

bool Table::locateNext(const Predicate& matches)
{
    commit();
    return !m_eof && scan(&row(), matches);
}

bool Table::scan(const Row* from, const Predicate& matches)
{
    constexpr int batchSize = 256;
    // Reading in batches lets an early match spare the rest of the table. The last row of the old
    // batch is the starting point of the next read, which finishes before the assignment replaces
    // that batch.
    for (Rows batch = m_reader.read(Direction::Forward, from, batchSize); !batch.empty();
         batch = m_reader.read(Direction::Forward, &batch.back(), batchSize)) {
        if (const auto found = std::ranges::find_if(batch, matches); found != batch.end()) {
            land(std::move(*found));
            return true;
        }
    }
    land(std::nullopt);
    return false;
}

// The current row

const Row& Table::row()
{
    if (m_revision != m_reader.container().revision())
        reread();
    return m_row;
}

/// Takes the stored values of the fields that the buffer has not changed.
void Table::reread()
{
    const std::optional<Row> fresh = m_eof || m_appended ? std::nullopt : m_reader.at(m_row.recno);
    // With A and 10 stored, 10 edited to 12, and B and 11 now in the table, the buffer becomes B
    // and 12 while m_stored becomes B and 10. Keeping the old 10 lets update() still notice the
    // conflict with 11.
    for (size_t index = 0; fresh && index < m_stored.size(); ++index) {
        if (m_row.values[index] == m_stored[index])
            m_row.values[index] = m_stored[index] = fresh->values[index];
    }
    m_revision = m_reader.container().revision();
}

Value Table::storedValue(const QString& field)
{
    return m_stored[row().layout->indexOf(field)];
}

void Table::requireRow() const
{
    if (m_eof) {
        throw RuntimeError(ErrorNumber::EndOfFile,
                           QString("La tabla \"%1\" no está en ningún registro.").arg(m_alias));
    }
}

void Table::assign(const Assignments& values)
{
    // Works on a copy, so that a conversion that throws midway leaves the row without half of the
    // assignments.
    Values assigned = row().values;
    for (const auto& [name, value] : values)
        assigned[layout().indexOf(name)] = layout()[name].convert(value);
    m_row.values = std::move(assigned);
}

void Table::replace(const Assignments& values)
{
    requireRow();
    // If 5 was read and another station wrote 7, setting 5 would otherwise equal m_stored and
    // nothing would be written.
    if (!m_buffered)
        reread(); // or a value that another station changed could not be set back
    assign(values);
    storeUnlessBuffered();
}

void Table::append(const Assignments& values)
{
    commit();
    landOnBlank(true);
    assign(values);
    storeUnlessBuffered();
}

void Table::remove()
{
    requireRow();
    // An appended row is not stored yet, so there is nothing to delete.
    if (m_appended)
        return revert();
    m_removing = true;
    storeUnlessBuffered();
}

// The buffer

void Table::setBuffered(bool buffered)
{
    // Comes before the switch, so a failed commit leaves the table buffered with its changes.
    if (!buffered)
        commit();
    m_buffered = buffered;
}

void Table::storeUnlessBuffered()
{
    if (m_buffered)
        return;
    // Without a buffer no change may stay pending, so a failed store is undone before the error
    // goes on.
    try {
        commit(OnConflict::Overwrite);
    } catch (const RuntimeError&) {
        revert();
        throw;
    }
}

bool Table::hasChanges() const
{
    return m_removing || m_row.values != m_stored;
}

QString Table::fieldStates() const
{
    if (m_eof || !m_buffered)
        return {};
    // Of two fields with the second changed, a stored row gives "112" and an appended one "334".
    const auto state = [this](bool changed) { return QChar((m_appended ? '3' : '1') + (changed ? 1 : 0)); };
    QString states(state(m_removing));
    for (size_t index = 0; index < m_stored.size(); ++index)
        states += state(m_row.values[index] != m_stored[index]);
    return states;
}

Assignments Table::fields(bool changedOnly) const
{
    Assignments values;
    for (size_t index = 0; index < m_stored.size(); ++index) {
        if (!changedOnly || m_row.values[index] != m_stored[index])
            values.emplace_back(layout().fields()[index].name, m_row.values[index]);
    }
    return values;
}

void Table::commit(OnConflict onConflict)
{
    // An appended row is inserted even if it holds just its defaults, which hasChanges() does not
    // report.
    if (!m_appended && !hasChanges())
        return;

    Container& container = m_reader.container();
    // Removal is tested first, so edits to a row marked for deletion are not written.
    if (m_removing)
        container.execute(QString("DELETE FROM %1 WHERE rowid = ?").arg(quotedName(definition().name)),
                          {recno()});
    else if (m_appended)
        m_row.recno = container.insert(definition().name, fields(false));
    else
        update(onConflict);

    // Reached only when the write succeeded; an exception leaves the buffer as it was. Since both
    // copies are now equal, reread() takes every field as the table holds it, including what a
    // trigger changed.
    m_stored = m_row.values;
    m_appended = m_removing = false;
    reread();
}

void Table::update(OnConflict onConflict)
{
    Container& container = m_reader.container();
    Transaction transaction(container, ErrorNumber::RecordInUse);
    const std::optional<Row> current = m_reader.at(recno());

    QStringList names;
    Values parameters;
    // Starting from a missing row also guards the loop: the || then never dereferences the empty
    // current.
    bool conflict = !current;
    for (const auto& [name, value] : fields(true)) {
        conflict = conflict || (*current)[name] != m_stored[layout().indexOf(name)];
        names.append(name);
        parameters.push_back(value);
    }
    if (conflict && onConflict == OnConflict::Fail) {
        throw RuntimeError(ErrorNumber::UpdateConflict,
                           QString("Otro usuario modificó el registro de la tabla \"%1\".").arg(m_alias));
    }

    if (current) {
        // The record number goes last because the WHERE parameter follows those of the SET list.
        parameters.emplace_back(recno());
        container.execute(QString("UPDATE %1 SET %2 WHERE rowid = ?")
                              .arg(quotedName(definition().name), quotedNames(names, " = ?")),
                          parameters);
    } else { // overwriting a row that somebody deleted brings it back
        Assignments whole = fields(false);
        whole.emplace_back("rowid", recno());
        container.insert(definition().name, whole);
    }
    transaction.commit();
}

void Table::revert()
{
    // If the row has been deleted meanwhile, at() finds none and land() goes past the end.
    if (m_appended)
        land(std::nullopt);
    else if (!m_eof)
        land(m_reader.at(recno()));
}

} // namespace dolvex
