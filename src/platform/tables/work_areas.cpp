/*
 * Keeps a list of containers, opened at first use, and a list of the tables opened from them. An
 * alias is looked up among the open tables first; when it is missing, containerFor() picks the
 * container, trying those that reopenIn() has tied to the alias before containerOf() searches the
 * attached ones in order. Both are linked lists, so the pointers from find() and in m_selected
 * hold until close() removes that table. Tables work through their container's connection, so they
 * are closed before it goes.
 */
#include "platform/tables/work_areas.h"

#include "base/runtime_error.h"
#include "base/text.h"

#include <QDir>
#include <QFileInfo>

namespace dolvex {
namespace {

RuntimeError aliasInUse(const QString& alias)
{
    return {ErrorNumber::AliasInUse, QString("Ya hay una tabla abierta como \"%1\".").arg(alias)};
}

} // namespace

// When the constructor throws, the connection stays null and the next call tries again.
Container& WorkAreas::Attachment::opened()
{
    if (!connection)
        connection = std::make_unique<Container>(path, schema, options);
    return *connection;
}

void WorkAreas::attach(const QString& name, const QString& path, Schema schema, ContainerOptions options)
{
    Attachment attachment{name, path, std::move(schema), options};
    const auto earlier = std::ranges::find_if(
        m_containers, [&](const Attachment& known) { return sameName(known.name, name); });
    if (earlier == m_containers.end())
        return m_containers.push_back(std::move(attachment));

    // Collected first, since close() removes elements from the list walked here. A container that
    // is not opened yet has a null connection and matches no table.
    QStringList aliases;
    for (const Table& table : m_tables) {
        if (&table.reader().container() == earlier->connection.get())
            aliases.append(table.alias());
    }
    // The tables must go before the assignment destroys their connection. The new entry takes over
    // the old one's place in the list, so a first container still holds the cursors.
    for (const QString& alias : aliases)
        close(alias);
    *earlier = std::move(attachment);
}

Container& WorkAreas::container(const QString& name)
{
    for (Attachment& attachment : m_containers) {
        if (sameName(attachment.name, name))
            return attachment.opened();
    }
    throw RuntimeError(ErrorNumber::UnknownName, QString("No existe la base de datos \"%1\".").arg(name));
}

Table& WorkAreas::use(const QString& alias)
{
    Table* table = find(alias);
    return table ? *table : open(alias, alias);
}

Table& WorkAreas::onlyRow(const QString& alias)
{
    Table& table = use(alias);
    table.goTop();
    if (table.eof())
        table.append();
    return table;
}

Table& WorkAreas::open(const QString& name, const QString& alias)
{
    if (find(alias))
        throw aliasInUse(alias);
    return m_tables.emplace_back(containerFor(alias, name), name, alias);
}

Container& WorkAreas::containerFor(const QString& alias, const QString& name)
{
    // The alias is tested before opened() is called, so this loop connects to no container that
    // the alias is not tied to. A tied container without the table falls through to the general
    // search.
    for (Attachment& attachment : m_containers) {
        if (attachment.aliases.contains(alias, Qt::CaseInsensitive) && attachment.opened().hasTable(name))
            return attachment.opened();
    }
    return containerOf(name);
}

void WorkAreas::reopenIn(const QString& alias, const QString& folder)
{
    Table* table = find(alias);
    if (!table || table->definition().isCursor)
        return;
    const Container& present = table->reader().container();
    const QString path = QDir(folder).filePath(QFileInfo(present.path()).fileName());
    if (sameName(present.path(), path))
        return;
    const auto known = std::ranges::find_if(
        m_containers, [&](const Attachment& attachment) { return attachment.connection.get() == &present; });
    if (known == m_containers.end())
        return;
    auto target = std::ranges::find_if(
        m_containers, [&](const Attachment& attachment) { return sameName(attachment.path, path); });
    if (target == m_containers.end()) {
        // Opened before it is kept, so that a folder without the container leaves nothing behind. Found by
        // its path alone, it never stands in for the attached container of its name.
        Attachment added{.name = path, .path = path, .schema = known->schema, .options = known->options};
        added.opened();
        added.isForAliases = true;
        target = m_containers.insert(m_containers.end(), std::move(added));
    }
    // The target is opened before anything is closed, so a failure here leaves the alias as it
    // was. The name and the selection are read now because close() destroys the table.
    Container& container = target->opened();
    const QString name = table->definition().name;
    const bool selected = m_selected == table;
    close(alias);
    // A container just added has no aliases yet, so it is passed as the one to keep. An alias
    // moved from A to B and then back to A ends up tied to A, and B is dropped if no other alias
    // uses it.
    forgetAlias(alias, *target);
    target->aliases.append(alias);
    Table& reopened = m_tables.emplace_back(container, name, alias);
    if (selected)
        m_selected = &reopened;
}

void WorkAreas::forgetAlias(const QString& alias, const Attachment& kept)
{
    for (Attachment& attachment : m_containers)
        attachment.aliases.removeAll(alias);
    m_containers.remove_if([&](const Attachment& attachment) {
        return attachment.isForAliases && attachment.aliases.isEmpty() && &attachment != &kept;
    });
}

Container& WorkAreas::containerOf(const QString& name)
{
    for (Attachment& attachment : m_containers) {
        if (!attachment.isForAliases && attachment.opened().hasTable(name))
            return attachment.opened();
    }
    throw RuntimeError(ErrorNumber::UnknownName, QString("No existe la tabla \"%1\".").arg(name));
}

Table* WorkAreas::find(const QString& alias)
{
    const auto found =
        std::ranges::find_if(m_tables, [&](const Table& t) { return sameName(t.alias(), alias); });
    return found == m_tables.end() ? nullptr : &*found;
}

/// Makes room for a cursor. It may not take a table's name, since SQL would then find the cursor instead.
Container& WorkAreas::cursorHome(const QString& alias)
{
    if (m_containers.empty())
        throw RuntimeError(ErrorNumber::UnknownName, "No hay ninguna base de datos abierta.");
    Container& home = m_containers.front().opened();
    // Checked before close(), so a refusal leaves the earlier cursor open. If the replaced cursor
    // was the selected table, nothing is selected afterwards.
    const Table* earlier = find(alias);
    if (home.hasTable(alias) || (earlier && !earlier->definition().isCursor))
        throw aliasInUse(alias);
    close(alias);
    return home;
}

Table& WorkAreas::openCursor(const QString& alias, const QString& sql, const Values& parameters)
{
    // The old cursor is dropped before the query runs, so the query cannot read the cursor that it
    // replaces.
    Container& home = cursorHome(alias);
    home.createCursor(alias, sql, parameters);
    return m_tables.emplace_back(home, alias);
}

Table& WorkAreas::openCursor(const QString& alias, const Layout& layout, const Rows& rows,
                             const std::vector<Tag>& tags)
{
    Container& home = cursorHome(alias);
    home.createCursor(alias, layout, rows);
    // Index names are unique within an SQLite schema, so the alias goes in front: tag CLAVE of
    // cursor cRes becomes cRes.CLAVE, and another cursor may have a CLAVE too.
    for (const Tag& tag : tags) {
        home.runScript(
            QString("CREATE INDEX temp.%1 ON %2 (%3)")
                .arg(quotedName(alias + '.' + tag.name), quotedName(alias), quotedNames(tag.fields)));
    }
    return m_tables.emplace_back(home, alias);
}

Table& WorkAreas::select(const QString& alias)
{
    m_selected = &use(alias);
    return *m_selected;
}

Table& WorkAreas::current() const
{
    if (!m_selected)
        throw RuntimeError(ErrorNumber::NoTableSelected, "No hay ninguna tabla seleccionada.");
    return *m_selected;
}

void WorkAreas::close(const QString& alias)
{
    Table* table = find(alias);
    if (!table)
        return;
    // If the commit throws, the table stays in the list, and selected if it was.
    if (table->definition().isCursor)
        table->reader().container().dropCursor(table->definition().name);
    else if (table->hasChanges())
        table->commit();
    if (m_selected == table)
        deselect();
    // Compared by address; the alias is not read again, as closeTables() passes the alias of the
    // very table that is destroyed here.
    m_tables.remove_if([table](const Table& open) { return &open == table; });
}

void WorkAreas::closeTables()
{
    while (!m_tables.empty())
        close(m_tables.back().alias());
}

void WorkAreas::closeAll()
{
    closeTables();
    // The tables are closed by now, so the containers kept for aliases can go. The others lose
    // only their connection and their aliases, and open again on demand.
    m_containers.remove_if([](const Attachment& attachment) { return attachment.isForAliases; });
    for (Attachment& attachment : m_containers) {
        attachment.connection.reset();
        attachment.aliases.clear();
    }
}

} // namespace dolvex
