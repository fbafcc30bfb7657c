#include "ui/desktop/looks.h"
#include "ui/shell/start_up.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>

using namespace dolvex;

namespace {

constexpr char usage[] = R"(Uso: dolvex [--install | --version | --help]

Sin opciones, abre la estación.

  --install   crea lo que falte de la instalación, sin tocar los datos que ya existan
  --version   muestra la versión
  --help      muestra esta ayuda

La instalación está en $DOLVEX_HOME o, si no se indica, en la carpeta de datos del usuario.
)";

int install()
{
    QTextStream out(stdout);
    const QString home = Installation::defaultHome();
    for (const QString& path : Installation::install(home))
        out << "Creado: " << path << '\n';

    const Installation installation = Installation::load(home);
    out << "Dolvex está instalado en " << home << ".\n";
    if (installation.crmHost.isEmpty() || installation.loginToken.isEmpty())
        out << "Escriba el dominio del CRM y sus claves de acceso en " << installation.settingsFile()
            << ".\n";
    return EXIT_SUCCESS;
}

/// Without a sound installation there is no station, and so no errhand: the cause is all there is to say.
std::optional<Installation> loadInstallation(Desktop& desktop)
{
    try {
        return Installation::load(Installation::defaultHome());
    } catch (const RuntimeError& error) {
        QTextStream(stderr) << error.message() << '\n';
        desktop.guard().run([&] { desktop.tell(error.message(), "Dolvex", Icon::Stop); });
        return std::nullopt;
    }
}

/// What Qt says while it looks for the screen; only said if it finds one.
QList<std::pair<QtMsgType, QString>> screenSearch;
QtMessageHandler defaultHandler = nullptr;

/// Qt would abort, and suggest reinstalling the program, which mends nothing.
void noteScreenSearch(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg)
        return screenSearch.append({type, message});
    const QString display = qEnvironmentVariable("DISPLAY");
    QTextStream(stderr)
        << (display.isEmpty() ? QString("Dolvex necesita una pantalla, y no hay ninguna: la "
                                        "variable DISPLAY está vacía.\n")
                              : QString("Dolvex necesita una pantalla, y no pudo abrir %1.\n").arg(display));
    std::_Exit(EXIT_FAILURE);
}

int openStation(int& argc, char* argv[])
{
    defaultHandler = qInstallMessageHandler(noteScreenSearch);
    QApplication application(argc, argv);
    qInstallMessageHandler(defaultHandler);
    for (const auto& [type, message] : std::exchange(screenSearch, {}))
        defaultHandler(type, {}, message);
    applyLooks(application);
    Desktop desktop;
    // Without a window manager nothing maximises it, as on a kiosk: it is then given the whole screen itself.
    desktop.window().setGeometry(desktop.window().screen()->availableGeometry());
    desktop.window().showMaximized();

    const std::optional<Installation> installation = loadInstallation(desktop);
    if (!installation)
        return EXIT_FAILURE;
    const SystemClock clock;
    Station station(*installation, desktop, clock);
    Context context{desktop, station};
    desktop.guard().run([&] { runStation(context); });
    return station.run.lSalir ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 1)
        return openStation(argc, argv);

    const QByteArray option = argc == 2 ? argv[1] : "";
    try {
        const QCoreApplication application(argc, argv);
        if (option == "--install")
            return install();
        if (option == "--version") {
            QTextStream(stdout) << "Dolvex " DOLVEX_VERSION "\n";
            return EXIT_SUCCESS;
        }
        if (option == "--help") {
            QTextStream(stdout) << usage;
            return EXIT_SUCCESS;
        }
        const QStringList given = QCoreApplication::arguments().mid(1);
        QTextStream(stderr) << (given.size() == 1 ? "Opción desconocida: " + given.front()
                                                  : "Se da una sola opción, no " + given.join(' '))
                            << "\n\n"
                            << usage;
        return 2;
    } catch (const RuntimeError& error) {
        QTextStream(stderr) << error.message() << '\n';
        return EXIT_FAILURE;
    }
}
