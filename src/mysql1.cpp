// Tries the connection to the database that instalacion.ini names under [mysql1], and shows its users.

#include "platform/system/ini_file.h"
#include "station/installation.h"
#include "ui/desktop/looks.h"
#include "ui/shell/browse_window.h"

#include <QApplication>

using namespace dolvex;

namespace {

RemoteResult readUsers(const Installation& installation)
{
    const IniFile settings(installation.settingsFile());
    const auto attribute = [&settings](const char* name, const char* key) {
        return connectionAttribute(name, settings.value("mysql1", key));
    };
    RemoteConnection connection(crmDriverAttribute + attribute("SERVER", "servidor")
                                    + attribute("PORT", "puerto") + attribute("UID", "usuario")
                                    + attribute("PWD", "clave") + attribute("DATABASE", "base"),
                                installation.odbc);
    return connection.isOpen() ? connection.execute("select * from rh")
                               : RemoteResult{connection.connectError()};
}

void hidePasswords(RemoteResult& users)
{
    for (const char* name : {"clave", "contrasena", "password"}) {
        if (const std::optional<size_t> column = users.layout->find(name)) {
            for (Row& user : users.rows)
                user.values[*column] = "********";
        }
    }
}

bool showUsers(Desktop& desktop)
{
    RemoteResult users = readUsers(Installation::load(Installation::defaultHome()));
    if (users.error) {
        desktop.tell("No se pudo conectar a mySQL. Error: \r" + users.error->message, {}, Icon::None);
        return false;
    }
    hidePasswords(users);
    browse(desktop, "cur_contactos", *users.layout, users.rows);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    applyLooks(application);
    Desktop desktop;
    desktop.window().resize(900, 600);
    desktop.window().show();
    QObject::connect(&desktop.window(), &MainWindow::closeRequested,
                     [&desktop] { desktop.guard().shutDown(); });
    desktop.guard().setHandler([&desktop](const RuntimeError& error, int) {
        desktop.tell(error.message(), "Dolvex", Icon::Stop);
        return Continuation::Continue;
    });

    bool shown = false;
    desktop.guard().run([&] { shown = showUsers(desktop); });
    return shown ? EXIT_SUCCESS : EXIT_FAILURE;
}
