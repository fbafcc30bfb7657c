#pragma once

#include "base/runtime_error.h"

namespace dolvex {

class Container;

/// All of a change or none of it: what is not committed is taken back when the scope is left.
///
/// It holds the container's one write lock from its start, so it also stands for the exclusive use of a
/// table. Never ask the user anything while one is open. Transactions nest.
class Transaction {
public:
    /// Throws \a whenBusy when another writer keeps the lock for longer than the container's lock retry.
    explicit Transaction(Container& container, ErrorNumber whenBusy = ErrorNumber::ExclusiveAccessDenied);
    Transaction(Transaction&& other) noexcept;
    ~Transaction();

    void commit();

private:
    Container* m_container; ///< Null once committed.
    bool m_nested;
};

} // namespace dolvex
