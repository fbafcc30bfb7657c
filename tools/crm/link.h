#pragma once

#include <QStringList>

#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace dolvex::crm {

enum class Fault {
    Refused,   ///< The server answers with an error and does nothing.
    ReplyLost, ///< The server carries the statement out, and the connection breaks before its answer.
    LinkDies,  ///< The statement never arrives, and the link stays unplugged.
};

/// The wire between a station and a server on loopback: a relay that can be cut.
class Link {
public:
    enum class Protocol { Any, MySql };

    Link(quint16 serverPort, Protocol protocol);
    ~Link();
    Q_DISABLE_COPY_MOVE(Link)

    /// Where stations connect.
    quint16 port() const { return m_port; }

    /// Breaks every connection, and each new one at once.
    void unplug() { setState(State::Unplugged); }
    /// Takes connections and data, and lets nothing through either way.
    void goSilent() { setState(State::Silent); }
    void plugIn() { setState(State::Up); }

    /// MySQL only: the \a number-th statement from now on, counted from 1, meets \a fault. \a justBefore
    /// runs on the link's own thread while the station waits for that statement's answer.
    void failStatement(int number, Fault fault, std::function<void()> justBefore = {});
    /// MySQL only: the statements sent so far, without the driver's own.
    QStringList statements() const;

private:
    enum class State { Up, Unplugged, Silent };
    class Relay;
    struct Plan {
        Fault fault;
        std::function<void()> justBefore;
    };

    void setState(State state);
    State state() const;
    std::optional<Fault> record(const QString& statement);
    void acceptConnections();

    const quint16 m_serverPort;
    const Protocol m_protocol;
    const int m_listener;
    quint16 m_port = 0;

    mutable std::mutex m_mutex;
    State m_state = State::Up;
    QStringList m_statements;
    std::map<qsizetype, Plan> m_faults; ///< By the statement's place in m_statements.
    std::list<Relay> m_relays;

    std::thread m_acceptor;
};

} // namespace dolvex::crm
