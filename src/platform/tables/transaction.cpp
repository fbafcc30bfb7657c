/*
 * Opens an SQLite transaction, or a savepoint inside one that is already open, and undoes it in
 * the destructor unless commit() has cleared the container pointer.
 */
#include "platform/tables/transaction.h"

#include "platform/tables/container.h"

#include <sqlite3.h>

#include <utility>

namespace dolvex {

Transaction::Transaction(Container& container, ErrorNumber whenBusy)
    : m_container(&container)
    , m_nested(sqlite3_get_autocommit(container.handle()) == 0)
{
    // BEGIN IMMEDIATE takes the write lock at once, so a busy database shows before any change is
    // made.
    try {
        container.execute(m_nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    } catch (const RuntimeError& error) {
        if (error.number() != ErrorNumber::RecordInUse)
            throw;
        throw RuntimeError(whenBusy, error.message(), error.statement());
    }
}

Transaction::Transaction(Transaction&& other) noexcept
    : m_container(std::exchange(other.m_container, nullptr))
    , m_nested(other.m_nested)
{}

// ROLLBACK TO undoes the changes but keeps the savepoint on the stack, so RELEASE must follow.
Transaction::~Transaction()
{
    if (!m_container)
        return;
    // This fails only when SQLite has rolled back by itself already, as it does on a full disk.
    sqlite3_exec(m_container->handle(), m_nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", nullptr,
                 nullptr, nullptr);
    ++m_container->m_rollbacks;
}

void Transaction::commit()
{
    // If this throws, the pointer is still set and the destructor rolls back.
    m_container->execute(m_nested ? "RELEASE nested" : "COMMIT");
    m_container = nullptr;
}

} // namespace dolvex
