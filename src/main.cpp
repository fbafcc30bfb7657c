#include "base/runtime_error.h"
#include "station/installation.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace dolvex;

namespace {

constexpr char usage[] = R"(Uso: dolvex [--install | --version]

  --install   crea lo que falte de la instalación, sin tocar los datos que ya existan
  --version   muestra la versión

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

} // namespace

int main(int argc, char* argv[])
{
    const QByteArray option = argc == 2 ? argv[1] : "";
    try {
        const QCoreApplication application(argc, argv);
        if (option == "--install")
            return install();
        if (option == "--version") {
            QTextStream(stdout) << "Dolvex " DOLVEX_VERSION "\n";
            return EXIT_SUCCESS;
        }
        QTextStream(option == "--help" ? stdout : stderr) << usage;
        return option == "--help" ? EXIT_SUCCESS : 2;
    } catch (const RuntimeError& error) {
        QTextStream(stderr) << error.message() << '\n';
        return EXIT_FAILURE;
    }
}
