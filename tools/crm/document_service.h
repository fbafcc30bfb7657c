#pragma once

#include "crm/database_server.h"

#include <mutex>

class QUrlQuery;

namespace dolvex::crm {

/// Stands behind /tulmo/api.php and /tulmo/api_cfdi.php: it seals, stamps and cancels documents, with values
/// that are plainly made up. A document that is asked for again keeps the folio and the stamp that it has.
class DocumentService {
public:
    DocumentService(QString companyId, Account account);

    const QString& token() const { return m_token; }

    /// \a target is the request's path and query.
    QString answer(const QString& target);

    /// The targets so far.
    QStringList requests() const;
    /// The next request is carried out as ever, but is answered with \a text.
    void replaceNextReply(const QString& text);

private:
    QString carryOut(const QUrlQuery& query, bool stamping) const;

    const QString m_companyId;
    const Account m_account;
    const QString m_token = randomSecret(41);

    mutable std::mutex m_mutex;
    QStringList m_requests;
    std::optional<QString> m_nextReply;
};

} // namespace dolvex::crm
