/*
 * Relays TCP connections between stations and a server on loopback, and breaks them on demand. One
 * thread accepts connections, and each gets a Relay with a thread that copies bytes both ways. For
 * MySQL, the bytes from the client are cut into packets so that statements can be recorded and a
 * planned fault can strike a chosen one. Link's mutex guards the state, the statements, the faults
 * and the list of relays; relay threads take it briefly through state() and record().
 */
#include "crm/link.h"

#include <QtEndian>

#include <array>
#include <atomic>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dolvex::crm {
namespace {

// A MySQL packet is three bytes of length, a sequence number that is 0 for a command, and the payload.
constexpr qsizetype headerSize = 4;
constexpr char queryCommand = 0x03;
constexpr char prepareCommand = 0x16;
constexpr char executeCommand = 0x17;
constexpr char lastPrepared[] = "\xff\xff\xff\xff"; ///< Stands for the id of the statement just prepared.

int newSocket()
{
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

sockaddr_in loopback(quint16 port)
{
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// Empty when the other end has gone.
QByteArray receive(int socket)
{
    std::array<char, 65536> buffer;
    return {buffer.data(), std::max<qsizetype>(::recv(socket, buffer.data(), buffer.size(), 0), 0)};
}

bool sendAll(int socket, const QByteArray& data)
{
    return ::send(socket, data.constData(), data.size(), MSG_NOSIGNAL) == data.size();
}

// Takes the first whole packet off the stream, or returns nothing and leaves the stream alone
// until more bytes arrive. A whole packet has at least its header, so empty can only mean
// incomplete.
QByteArray takePacket(QByteArray& stream)
{
    if (stream.size() < headerSize)
        return {};
    // The mask drops the sequence number, the fourth byte. The header 05 00 00 00 gives 4 + 5 = 9
    // bytes.
    const qsizetype size = headerSize + (qFromLittleEndian<quint32>(stream.constData()) & 0xffffff);
    if (stream.size() < size)
        return {};
    QByteArray packet = stream.first(size);
    stream.remove(0, size);
    return packet;
}

/// The same command made impossible, so that the refusal is the server's own and comes in its turn.
QByteArray spoiled(QByteArray packet)
{
    // Both changes keep the packet's length, so its header stays right. A text query "UPDATE t"
    // goes out as "!PDATE t".
    if (packet[headerSize] == executeCommand)
        return packet.replace(headerSize + 1, 4, QByteArray(4, '\x7f')); // no statement has this id
    packet[headerSize + 1] = '!';                                        // no statement begins so
    return packet;
}

} // namespace

/// Carries one connection, on a thread of its own.
class Link::Relay {
public:
    Relay(Link& link, int client)
        : m_link(link)
        , m_client(client)
        , m_server(newSocket())
    {
        const int on = 1;
        // Small packets are passed on at once instead of being held back to be joined with later
        // ones.
        for (const int socket : {m_client, m_server})
            ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const sockaddr_in address = loopback(link.m_serverPort);
        // After a failed connect the thread starts all the same: it finds the sockets shut down,
        // ends, and leaves the relay to be cleared away like any other.
        if (::connect(m_server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            cut();
        m_thread = std::thread(&Relay::run, this);
    }

    ~Relay()
    {
        // Shutting down wakes the thread from poll(). The sockets are closed only after the join,
        // so the thread cannot use a number that the system has given to another socket.
        cut();
        m_thread.join();
        ::close(m_client);
        ::close(m_server);
    }

    bool hasEnded() const { return m_ended; }

    void cut() const
    {
        ::shutdown(m_client, SHUT_RDWR);
        ::shutdown(m_server, SHUT_RDWR);
    }

private:
    void run()
    {
        std::array<pollfd, 2> ends{{{m_client, POLLIN}, {m_server, POLLIN}}};
        for (bool open = true; open;) {
            // The wait has no time limit; an interrupted one simply starts again.
            if (::poll(ends.data(), ends.size(), -1) < 0)
                continue;
            const bool fromClient = ends[0].revents != 0;
            const QByteArray data = receive(fromClient ? m_client : m_server);
            // Silence still reads the data but drops it, so the connection stays open with nothing
            // passing. An empty read or a failed send ends the relay.
            open =
                !data.isEmpty()
                && (m_link.state() == State::Silent || (fromClient ? passOn(data) : sendAll(m_client, data)));
        }
        cut();
        // Set last, when the thread needs the link's mutex no more: acceptConnections() joins
        // ended relays while it holds that mutex.
        m_ended = true;
    }

    bool passOn(const QByteArray& data)
    {
        if (m_link.m_protocol != Protocol::MySql)
            return sendAll(m_server, data);
        // One read may hold half a packet or several, so the rest waits here for the next read.
        m_unread += data;
        for (QByteArray packet = takePacket(m_unread); !packet.isEmpty(); packet = takePacket(m_unread)) {
            if (!passPacket(packet))
                return false;
        }
        return true;
    }

    // Returns false when the connection is to end, which makes run() cut both sides. A refused
    // statement keeps it open.
    bool passPacket(const QByteArray& packet)
    {
        const std::optional<Fault> fault = faultFor(packet);
        if (!fault)
            return sendAll(m_server, packet);
        switch (*fault) {
        case Fault::Refused:
            return sendAll(m_server, spoiled(packet));
        case Fault::ReplyLost:
            // The server hangs up only after it has done all that it was sent.
            sendAll(m_server, packet);
            ::shutdown(m_server, SHUT_WR);
            while (!receive(m_server).isEmpty()) {
            }
            break;
        case Fault::LinkDies:
            m_link.unplug();
            break;
        }
        return false;
    }

    std::optional<Fault> faultFor(const QByteArray& packet)
    {
        // A command has sequence number 0. Other packets, such as the client's part of the login,
        // pass unexamined, as do those without a payload.
        if (packet.size() <= headerSize || packet[headerSize - 1] != 0)
            return std::nullopt;
        const char command = packet[headerSize];
        if (command == queryCommand || command == prepareCommand)
            m_statement = QString::fromUtf8(packet.sliced(headerSize + 1));
        // The first run of an id stores the text prepared last, and later runs find it there. If
        // "SELECT 1" is prepared and run as id 7, id 7 still means "SELECT 1" after other queries.
        // The entry for the id that stands for "just prepared" is dropped at each preparation, as
        // its meaning changes.
        if (command == executeCommand) // the first run of a statement follows its preparation
            m_statement = m_prepared.try_emplace(packet.mid(headerSize + 1, 4), m_statement).first->second;
        else if (command == prepareCommand)
            m_prepared.erase(lastPrepared);
        const bool isTheDriversOwn = m_statement.startsWith("SET ");
        // Preparing only notes the text. The run is what counts, so a statement that is prepared
        // and run once is one statement to failStatement().
        if ((command != queryCommand && command != executeCommand) || isTheDriversOwn)
            return std::nullopt;
        return m_link.record(m_statement);
    }

    Link& m_link;
    const int m_client;
    const int m_server;
    QByteArray m_unread;
    QString m_statement;
    std::map<QByteArray, QString> m_prepared; ///< By their ids.
    std::atomic<bool> m_ended = false;
    std::thread m_thread;
};

Link::Link(quint16 serverPort, Protocol protocol)
    : m_serverPort(serverPort)
    , m_protocol(protocol)
    , m_listener(newSocket())
{
    // Port 0 lets the system choose; getsockname() then writes the chosen port back into this
    // address.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(m_listener, generic, size) != 0 || ::listen(m_listener, SOMAXCONN) != 0
        || ::getsockname(m_listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread(&Link::acceptConnections, this);
}

Link::~Link()
{
    ::shutdown(m_listener, SHUT_RDWR);
    // With the acceptor gone, no relay can be added after the list is emptied below.
    m_acceptor.join();
    ::close(m_listener);

    std::list<Relay> relays; // they end outside the lock, which their threads need
    const std::scoped_lock lock(m_mutex);
    relays.swap(m_relays);
}

void Link::acceptConnections()
{
    while (true) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        // Shutting down the listener makes accept4() fail, which ends this thread. An interrupted
        // call or a client that gave up early is no reason to stop.
        if (client < 0 && errno != EINTR && errno != ECONNABORTED)
            return;
        if (client < 0)
            continue;

        const std::scoped_lock lock(m_mutex);
        // Ended relays are removed only here, when the next connection comes in.
        m_relays.remove_if([](const Relay& relay) { return relay.hasEnded(); });
        if (m_state == State::Unplugged)
            ::close(client);
        else
            m_relays.emplace_back(*this, client);
    }
}

void Link::setState(State state)
{
    const std::scoped_lock lock(m_mutex);
    // A connection that lost bytes in the silence is of no use afterwards.
    if (state == State::Unplugged || (m_state == State::Silent && state == State::Up))
        std::ranges::for_each(m_relays, &Relay::cut);
    m_state = state;
}

Link::State Link::state() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state;
}

void Link::failStatement(int number, Fault fault, std::function<void()> justBefore)
{
    const std::scoped_lock lock(m_mutex);
    // With 5 statements recorded, number 1 is stored under 5, the place that the next statement
    // will take. A second plan for the same place replaces the first.
    m_faults[m_statements.size() + number - 1] = {fault, std::move(justBefore)};
}

QStringList Link::statements() const
{
    const std::scoped_lock lock(m_mutex);
    return m_statements;
}

std::optional<Fault> Link::record(const QString& statement)
{
    const std::scoped_lock lock(m_mutex);
    // Looked up before the append, while the size is still this statement's place. Extracting the
    // plan makes it strike only once.
    const auto planned = m_faults.extract(m_statements.size());
    m_statements.append(statement);
    if (!planned)
        return std::nullopt;
    // Runs with m_mutex held, so justBefore must not call this link's unplug(), statements() or
    // other methods that lock it.
    if (planned.mapped().justBefore)
        planned.mapped().justBefore();
    return planned.mapped().fault;
}

} // namespace dolvex::crm
