#pragma once

#include "crm/document_service.h"

#include <thread>

namespace httplib {
class Server;
struct Request;
} // namespace httplib

namespace dolvex::crm {

/// A company as the web CRM knows it.
struct Company {
    QString id;
    QString loginToken;
    Account account;     ///< Its database, reached directly.
    quint16 stationPort; ///< The port at which stations reach that database.
};

/// The web CRM's HTTP side, on a free port of loopback. "/" answers too, as a station's internet probe.
class Endpoints {
public:
    explicit Endpoints(Company company);
    ~Endpoints();

    quint16 port() const { return m_port; }
    DocumentService& documents() { return m_documents; }

private:
    QString login(const httplib::Request& request) const;

    const Company m_company;
    DocumentService m_documents{m_company.id, m_company.account};
    std::unique_ptr<httplib::Server> m_server;
    quint16 m_port = 0;
    std::thread m_thread;
};

} // namespace dolvex::crm
