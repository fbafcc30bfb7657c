#pragma once

#include "platform/tables/container.h"

#include <sqlite3.h>

namespace dolvex {

/// Counts the steps of SQLite's virtual machine on a connection. Passing over a row takes at least one,
/// so a small count proves that a large table was not walked, however fast the machine is.
class SqlEffort {
public:
    explicit SqlEffort(Container& container)
        : m_connection(container.handle())
    {
        sqlite3_progress_handler(m_connection, 1, count, &m_steps);
    }
    ~SqlEffort() { sqlite3_progress_handler(m_connection, 0, nullptr, nullptr); }
    Q_DISABLE_COPY_MOVE(SqlEffort)

    qint64 steps() const { return m_steps; }

private:
    static int count(void* steps)
    {
        ++*static_cast<qint64*>(steps);
        return 0;
    }

    sqlite3* m_connection;
    qint64 m_steps = 0;
};

} // namespace dolvex
