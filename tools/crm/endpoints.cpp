/*
 * Serves the web CRM's pages over HTTP on loopback: a plain answer at "/", the login, and the
 * document requests, which go on to DocumentService. The constructor sets up the routes, binds a
 * port and returns once a thread of its own is listening; the destructor stops the server and
 * joins that thread.
 */
#include "crm/endpoints.h"

#include <httplib.h>

namespace dolvex::crm {
namespace {

constexpr char plainText[] = "text/plain; charset=utf-8";

QString parameter(const httplib::Request& request, const char* key)
{
    return QString::fromStdString(request.get_param_value(key));
}

/// "key:value," for each field; stations take them by position.
QString reply(std::initializer_list<std::pair<const char*, Value>> fields)
{
    // The fields "usuario" = "ana" and "base" = "ventas" give "usuario:ana,base:ventas,", with a
    // comma after the last one too.
    QString text;
    for (const auto& [key, value] : fields)
        text += QString("%1:%2,").arg(key, value.text());
    return text;
}

} // namespace

Endpoints::Endpoints(Company company)
    : m_company(std::move(company))
    , m_server(std::make_unique<httplib::Server>())
{
    m_server->Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("Zenthora Web CRM", plainText);
    });
    m_server->Get("/tulmo/cnfi.php", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(login(request).toStdString(), plainText);
    });
    // One pattern takes both api.php and api_cfdi.php. The service gets the whole target, because
    // it tells by the file name whether to stamp.
    m_server->Get(
        R"(/tulmo/api(_cfdi)?\.php)", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_content(m_documents.answer(QString::fromStdString(request.target)).toStdString(),
                                 plainText);
        });

    // A connection closes after one request, so an idle one does not keep a worker thread busy.
    m_server->set_keep_alive_max_count(1);
    // Binding apart from listening makes the port known, and a failure throw, before the thread
    // exists.
    const int port = m_server->bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("cannot listen on loopback");
    m_port = static_cast<quint16>(port);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) // or an early stop() would be missed
        std::this_thread::yield();
}

Endpoints::~Endpoints()
{
    // listen_after_bind() returns only after stop(), so the join has to come second.
    m_server->stop();
    m_thread.join();
}

QString Endpoints::login(const httplib::Request& request) const
{
    constexpr char refusal[] = "nonedata";
    if (parameter(request, "pdoasd") != m_company.loginToken || parameter(request, "xc34rt") != m_company.id)
        return refusal;

    const Account& account = m_company.account;
    // The database hashes the given password, and clave is compared with the SHA-256 digest in
    // hexadecimal.
    const RemoteResult user = RemoteConnection(account.connectionString())
                                  .execute("SELECT * FROM rh WHERE usuario = ? AND clave = SHA2(?, 256)",
                                           {parameter(request, "md2sep"), parameter(request, "ikla90")});
    if (user.rows.empty())
        return refusal;
    // Gives the station the company's database login rather than the user's own. The port is
    // stationPort, while the query above went to account.port, so stations can be led through
    // another port than this server uses.
    return reply({{"usuario", account.user},
                  {"base", account.schema},
                  {"clave", account.password},
                  {"sucursal", user.first("nsucursal")},
                  {"servidor", "127.0.0.1"},
                  {"perfil", user.first("nperfil")},
                  {"empresa", m_company.id},
                  {"empleado", user.first("nrh")},
                  {"nombre", user.first("nombre")},
                  {"puerto", int{m_company.stationPort}},
                  {"descuento", user.first("maxDesc")}});
}

} // namespace dolvex::crm
