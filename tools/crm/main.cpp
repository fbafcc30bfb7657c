#include "crm/web_crm.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

using namespace dolvex;
using namespace dolvex::crm;

namespace {

void describe(WebCrm& crm)
{
    QTextStream out(stdout);
    out << "Dominio:       " << crm.host() << '\n'
        << "Puerto:        " << crm.stationAccount().port << '\n'
        << "ID Empresa:    " << crm.companyId() << '\n'
        << "token_acceso:  " << crm.loginToken() << "\n\n";
    for (const Login& login : shopLogins) {
        const Row user =
            crm.run("SELECT * FROM rh JOIN perfiles USING (nperfil) WHERE usuario = ?", {login.user})[0];
        out << QString("%1 %2  %3, nivel %4\n")
                   .arg(QString(login.user).leftJustified(9), login.password, user["perfil"].text(),
                        user["nivelacc"].text());
    }
    out << "\nCtrl+C stops the stand-in and discards its data." << Qt::endl;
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
    describe(crm);

    int received = 0;
    return sigwait(&endings, &received);
}

int serveFor(const QStringList& command)
{
    // Ctrl+C ends the command, and then this program, which has a folder to remove.
    std::signal(SIGINT, [](int) {});
    const DatabaseServer server;
    server.announce();
    return QProcess::execute(command.value(0), command.mid(1));
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption products("products", "Grow the catalogue to <N> products.", "N");
    const QCommandLineOption command("serve-for",
                                     "Run <command> with a database server that its tests share.");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the web CRM, on loopback.");
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addHelpOption();
    parser.addOptions({products, command});
    parser.addPositionalArgument("command", "With --serve-for: a program and its arguments.", "[command...]");
    parser.process(application);

    const int total = parser.value(products).toInt();
    if (parser.isSet(command) == parser.positionalArguments().isEmpty()
        || (parser.isSet(products) && total <= 0))
        parser.showHelp(2);
    try {
        return parser.isSet(command) ? serveFor(parser.positionalArguments()) : serveUntilInterrupted(total);
    } catch (const std::exception& error) {
        QTextStream(stderr) << "dolvex-crm: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
