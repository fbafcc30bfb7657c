#pragma once

#include "platform/tables/table.h"

#include <list>

namespace dolvex {

/// The tables that the program has open, each under an alias, and the one among them that is selected.
///
/// A Table is destroyed when it is closed. Whatever outlives one action keeps the alias and asks again.
class WorkAreas {
public:
    /// Says where the container \a name is; it is opened when it is first needed. The first container
    /// attached is searched first and holds the cursors. Attaching a name again closes its tables.
    void attach(const QString& name, const QString& path, Schema schema, ContainerOptions options = {});
    Container& container(const QString& name);
    /// The first container that has the table \a name. Throws when none has.
    Container& containerOf(const QString& name);

    /// The table of that alias. When none is open, the table of that name is opened.
    Table& use(const QString& alias);
    /// For a table of which only the first row counts: as use(), on that row, which is added when missing.
    Table& onlyRow(const QString& alias);
    /// Opens \a name once more, with a position of its own. Throws when the alias is taken.
    Table& open(const QString& name, const QString& alias);
    /// Opens the table of \a alias again from the container of the same file name in \a folder, with the
    /// same schema. The other tables stay where they are. An alias that is not open is passed over. The alias
    /// stays there when it is closed and opened again, until it is pointed elsewhere or everything is closed.
    /// A folder without the container throws and changes nothing.
    void reopenIn(const QString& alias, const QString& folder);
    /// Null when no table of that alias is open.
    Table* find(const QString& alias);

    /// A cursor holds a copy of a result, and replaces the cursor of that alias.
    Table& openCursor(const QString& alias, const QString& sql, const Values& parameters = {});
    Table& openCursor(const QString& alias, const Layout& layout, const Rows& rows,
                      const std::vector<Tag>& tags = {});

    /// As use(), and makes it the selected table.
    Table& select(const QString& alias);
    void deselect() { m_selected = nullptr; }
    Table* selected() const { return m_selected; }
    /// The selected table; throws when there is none.
    Table& current() const;

    /// Closing commits the buffer. An alias that is not open is passed over.
    void close(const QString& alias);
    void closeTables();
    /// Closes the containers too. They stay attached; the aliases that were pointed elsewhere come back.
    void closeAll();

private:
    struct Attachment {
        QString name;
        QString path;
        Schema schema;
        ContainerOptions options;
        std::unique_ptr<Container> connection;
        /// Attached by reopenIn() alone, for these aliases, and dropped with the last of them.
        bool isForAliases = false;
        QStringList aliases;

        Container& opened();
    };

    /// Where \a name is opened under \a alias.
    Container& containerFor(const QString& alias, const QString& name);
    /// Drops the containers that were kept for \a alias alone, but \a kept.
    void forgetAlias(const QString& alias, const Attachment& kept);

    Container& cursorHome(const QString& alias);

    std::list<Attachment> m_containers;
    std::list<Table> m_tables;
    Table* m_selected = nullptr;
};

} // namespace dolvex
