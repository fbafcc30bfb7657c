#pragma once

#include "crm/endpoints.h"
#include "crm/link.h"

#include <array>

namespace dolvex::crm {

struct Login {
    const char* user;
    const char* password;
};

/// The passwords of the users of shop.sql, from the highest access level down.
constexpr std::array<Login, 5> shopLogins{{
    {"admin", "1001"},
    {"gerente", "2002"},
    {"caja", "3003"},
    {"almacen", "4004"},
    {"invitado", "5005"},
}};

/// A stand-in for the web CRM: one company with the shop of shop.sql, in a schema of its own on a real
/// database server, with its endpoints. Stations reach both through links that can be made to fail.
class WebCrm {
public:
    explicit WebCrm(const Account& administrator);
    ~WebCrm();

    const QString& companyId() const { return m_company.id; }
    const QString& loginToken() const { return m_company.loginToken; }
    /// "127.0.0.1:port", for HTTP.
    QString host() const;
    /// The database as a station reaches it.
    Account stationAccount() const;

    DocumentService& documents() { return m_endpoints.documents(); }
    Link& databaseLink() { return m_databaseLink; }
    void unplug();
    void goSilent();
    void plugIn();

    /// Runs a statement as the CRM's own staff would, past the links. Throws when it fails.
    Rows run(const QString& sql, const Values& parameters = {});
    /// Add made-up products, or customers, until there are \a total.
    void growCatalogue(int total);
    void growCustomers(int total);
    /// Adds the invoices, remissions, credit note and cheques of documents.sql, to a shop without sales.
    void addDocuments() { runScript(":/crm/documents.sql"); }

private:
    void runScript(const QString& path);

    RemoteConnection m_administration;
    Link m_databaseLink;
    Company m_company;
    Endpoints m_endpoints;
    Link m_webLink;
};

} // namespace dolvex::crm
