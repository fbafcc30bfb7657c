#pragma once

#include "crm/database_server.h"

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

private:
    QString login(const httplib::Request& request) const;

    const Company m_company;
    std::unique_ptr<httplib::Server> m_server;
    quint16 m_port = 0;
    std::thread m_thread;
};

} // namespace dolvex::crm
