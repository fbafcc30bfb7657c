#include "crm/stations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

using namespace dolvex;
using namespace dolvex::crm;

namespace {

void listLogins(WebCrm& crm, QTextStream& out)
{
    for (const Login& login : shopLogins) {
        const Row user =
            crm.run("SELECT * FROM rh JOIN perfiles USING (nperfil) WHERE usuario = ?", {login.user})[0];
        out << QString("%1 %2  %3, nivel %4\n")
                   .arg(QString(login.user).leftJustified(9), login.password, user["perfil"].text(),
                        user["nivelacc"].text());
    }
}

void describe(WebCrm& crm)
{
    QTextStream out(stdout);
    out << "Dominio:       " << crm.host() << '\n'
        << "Puerto:        " << crm.stationAccount().port << '\n'
        << "ID Empresa:    " << crm.companyId() << '\n'
        << "token_acceso:  " << crm.loginToken() << '\n'
        << "token_documentos: " << crm.documents().token() << "\n\n";
    listLogins(crm, out);
    out << "\nCtrl+C stops the stand-in and discards its data." << Qt::endl;
}

/// Ctrl+C ends the command, and then this program, which has a folder to remove.
int runToItsEnd(const QStringList& command)
{
    std::signal(SIGINT, [](int) {});
    return QProcess::execute(command.value(0), command.mid(1));
}

int demonstrate(const QStringList& station, int products)
{
    const DatabaseServer server;
    WebCrm crm(server.administrator());
    crm.growCatalogue(products);
    crm.addDocuments();
    const QString home = Installation::defaultHome();
    installPointOfSale(crm, home);

    QTextStream out(stdout);
    out << "\nUsers and passwords:\n";
    listLogins(crm, out);
    out << "\nSome bar codes:\n";
    for (const Row& product : crm.run("SELECT * FROM productos WHERE nprod IN (1, 2, 4, 6, 12, 14, 17)"))
        out << product["codbarras"].text() << "  " << product["descrip"].text() << '\n';
    out << "\nTo print again: invoices 1001 and 1002, remissions 2001 and 2002, credit note 301, sales 501 to 503,\n"
        << "and cheque 4501 of the first account. What is printed goes to " << home << "/PDF.\n";
    out << "\nThe station is in " << home << ". Leaving it stops the stand-in." << Qt::endl;
    return runToItsEnd(station);
}

int serveUntilInterrupted(int products)
{
    // Blocked before any thread starts, so that only sigwait() gets them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const DatabaseServer server;
    WebCrm crm(server.administrator());
    crm.growCatalogue(products);
    crm.addDocuments();
    describe(crm);

    int received = 0;
    return sigwait(&endings, &received);
}

int serveFor(const QStringList& command)
{
    const DatabaseServer server;
    server.announce();
    return runToItsEnd(command);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption products("products", "Grow the catalogue to <N> products.", "N");
    const QCommandLineOption command("serve-for",
                                     "Run <command> with a database server that its tests share.");
    const QCommandLineOption demo("demo", "Install a station in $DOLVEX_HOME, and run <command> to open it.");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the web CRM, on loopback.");
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addHelpOption();
    parser.addOptions({products, command, demo});
    parser.addPositionalArgument("command", "A program and its arguments.", "[command...]");
    parser.process(application);

    const int total = parser.value(products).toInt();
    const QStringList program = parser.positionalArguments();
    if ((parser.isSet(command) || parser.isSet(demo)) == program.isEmpty()
        || (parser.isSet(products) && total <= 0))
        parser.showHelp(2);
    try {
        if (parser.isSet(demo))
            return demonstrate(program, total);
        return parser.isSet(command) ? serveFor(program) : serveUntilInterrupted(total);
    } catch (const std::exception& error) {
        QTextStream(stderr) << "dolvex-crm: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
