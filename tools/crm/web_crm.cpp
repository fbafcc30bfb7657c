#include "crm/web_crm.h"

#include "platform/system/files.h"

#include <QRegularExpression>

namespace dolvex::crm {
namespace {

Company newCompany(quint16 serverPort, quint16 stationPort)
{
    const QString name = "tienda_" + randomSecret(8);
    return {.id = "1024",
            .loginToken = randomSecret(58),
            .account = {.port = serverPort, .user = name, .password = randomSecret(16), .schema = name},
            .stationPort = stationPort};
}

} // namespace

WebCrm::WebCrm(const Account& administrator)
    : m_administration(administrator.connectionString(), {.silenceTimeout = std::chrono::minutes(2)})
    , m_databaseLink(administrator.port, Link::Protocol::MySql)
    , m_company(newCompany(administrator.port, m_databaseLink.port()))
    , m_endpoints(m_company)
    , m_webLink(m_endpoints.port(), Link::Protocol::Any)
{
    const Account& account = m_company.account;
    run(QString("CREATE DATABASE %1 CHARACTER SET latin1 COLLATE latin1_spanish_ci").arg(account.schema));
    run(QString("GRANT SELECT, INSERT, UPDATE, DELETE ON %1.* TO '%2'@'127.0.0.1' IDENTIFIED BY '%3'")
            .arg(account.schema, account.user, account.password));
    run("USE " + account.schema);
    runScript(":/crm/schema.sql");
    runScript(":/crm/shop.sql");
    for (const Login& login : shopLogins)
        run("UPDATE rh SET clave = SHA2(?, 256) WHERE usuario = ?", {login.password, login.user});
}

WebCrm::~WebCrm()
{
    unplug();
    m_administration.execute("DROP DATABASE " + m_company.account.schema);
    m_administration.execute(QString("DROP USER '%1'@'127.0.0.1'").arg(m_company.account.user));
}

QString WebCrm::host() const
{
    return QString("127.0.0.1:%1").arg(m_webLink.port());
}

Account WebCrm::stationAccount() const
{
    Account account = m_company.account;
    account.port = m_company.stationPort;
    return account;
}

void WebCrm::unplug()
{
    m_databaseLink.unplug();
    m_webLink.unplug();
}

void WebCrm::goSilent()
{
    m_databaseLink.goSilent();
    m_webLink.goSilent();
}

void WebCrm::plugIn()
{
    m_databaseLink.plugIn();
    m_webLink.plugIn();
}

Rows WebCrm::run(const QString& sql, const Values& parameters)
{
    RemoteResult result = m_administration.execute(sql, parameters);
    if (result.error)
        throw std::runtime_error((result.error->message + "\nin: " + sql).toStdString());
    return std::move(result.rows);
}

/// A statement of a script ends with a ";" at the end of a line; comments have lines of their own.
void WebCrm::runScript(const QString& path)
{
    static const QRegularExpression comment("^ *--.*$", QRegularExpression::MultilineOption);
    for (const QString& statement : QString(readFile(path)).remove(comment).split(";\n")) {
        if (!statement.trimmed().isEmpty())
            run(statement.trimmed());
    }
}

void WebCrm::growCatalogue(int total)
{
    const qint64 missing = total - run("SELECT count(*) AS n FROM productos").front()["n"].integer();
    if (missing <= 0)
        return;
    // seq_1_to_N is MariaDB's table of the numbers 1 to N.
    run(QString(R"(
        INSERT INTO productos (descrip, numparte, codbarras, ngrupo, nmarca, nunidad, porciva, costo, costoprom,
                               publico, lactivo1)
        SELECT CONCAT(ELT(1 + seq MOD 13, 'Aceite', 'Bolsa', 'Café', 'Dulce', 'Esponja', 'Frijol', 'Galleta',
                          'Harina', 'Jabón', 'Limón', 'Mermelada', 'Pañuelo', 'Té'), ' ',
                      ELT(1 + seq MOD 7, 'clásico', 'económico', 'del campo', 'extra', 'familiar', 'ligero',
                          'selecto'), ' ', seq),
               CONCAT('GEN-', LPAD(seq, 7, '0')), CONCAT('20', LPAD(seq, 11, '0')), 1 + seq MOD 6, 1 + seq MOD 6, 1,
               16, 3 + seq MOD 500 * 0.25, 3 + seq MOD 500 * 0.25, 5 + seq MOD 500 * 0.37, '1'
        FROM seq_1_to_%1)")
            .arg(missing));
}

void WebCrm::growCustomers(int total)
{
    const qint64 missing = total - run("SELECT count(*) AS n FROM clientes").front()["n"].integer();
    if (missing <= 0)
        return;
    run(QString(R"(
        INSERT INTO clientes (numcliente, empresa, rfc, calle, col, cp, ciudad, estado, tel1, tipoprecio)
        SELECT CONCAT('G-', LPAD(seq, 6, '0')),
               CONCAT(ELT(1 + seq MOD 4, 'Cocina', 'Miscelánea', 'Panadería', 'Taller'), ' ',
                      ELT(1 + seq MOD 5, 'Ibáñez', 'López', 'Muñoz', 'Ortega', 'Ríos'), ' ', seq),
               CONCAT('GEN', LPAD(seq, 6, '0'), 'AA1'), CONCAT('Calle ', seq MOD 90), 'Centro', '76000',
               'Querétaro', 'Querétaro', CONCAT('442 555 ', LPAD(seq MOD 10000, 4, '0')), 1 + seq MOD 3
        FROM seq_1_to_%1)")
            .arg(missing));
}

} // namespace dolvex::crm
