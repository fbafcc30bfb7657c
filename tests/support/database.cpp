/*
 * Uses the announced server or starts one on first need; being static, either outlives its
 * callers' references.
 */
#include "support/database.h"

namespace dolvex {

const crm::Account& databaseServer()
{
    if (static const auto shared = crm::DatabaseServer::announced(); shared)
        return *shared;
    static const crm::DatabaseServer own;
    return own.administrator();
}

} // namespace dolvex
