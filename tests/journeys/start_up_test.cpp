/*
 * Takes a station through its starts: the choice of mode, the login with the CRM up or down, the
 * folders it works from, and the ways a run ends. Each start() begins a new run over the same
 * files, so what one run stored decides what the next one shows. The order of starts, unplugging
 * and plugging in is therefore part of each test. A user must log in online before an offline
 * login can find that user.
 */
#include "platform/system/files.h"
#include "station/folders.h"
#include "station/schemas.h"
#include "support/journey_test.h"
#include "ui/desktop/form.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>

namespace dolvex {
namespace {

class StartUp : public JourneyTest {
protected:
    // Clicks the first check box of the active form whose text contains the caption, so part of a
    // caption is enough. The click reverses the box, whatever its state. A missing box fails the
    // test, but FAIL leaves only this helper and the caller goes on.
    void tick(const QString& caption)
    {
        for (QCheckBox* box : desktop().activeForm()->findChildren<QCheckBox*>()) {
            // The click lands near the left edge at half height, where the box itself is drawn,
            // since the widget may be wider than its text.
            if (box->text().contains(caption))
                return user().click(box, QPoint(5, box->height() / 2));
        }
        FAIL() << "no such check box";
    }
    // Replaces what a box holds: the click gives it the focus, and with everything selected the
    // first typed character overwrites the old text.
    void retype(const QString& path, const QString& text)
    {
        user().click(widget(path));
        widget<QLineEdit>(path)->selectAll();
        user().type(text);
    }
    // The station's mode as stored: "0" for one that only prints documents, and also while the
    // question is unanswered.
    QString mode() { return station().fendro().scalar("SELECT tipo FROM serie").text(); }
};

TEST_F(StartUp, APointOfSaleGoesFromItsFirstStartToTheHomePanelAndLeaves)
{
    startAtHome();
    EXPECT_TRUE(widget("oMenuP.Kzcmdbutton1")->hasFocus());
    EXPECT_EQ(station().fendro().scalar("SELECT count(*) FROM productos"), 21);
    const Settings& settings = station().settings;
    EXPECT_EQ(settings.cfg_nturno, 1);
    EXPECT_EQ(settings.cfg_formadepago, 2);
    EXPECT_EQ(settings.cfg_idqqcd, crm.run("SELECT max(id) AS id FROM qqccd")[0]["id"]);
    EXPECT_EQ(station().currency.glb_desc_mb, "Pesos");
    EXPECT_EQ(station().user.sys_nivusuario, 3) << "the first login has its rights";
    EXPECT_EQ(station().user.sys_lcotiza, 1);
    EXPECT_EQ(station().user.sys_nmaxdesc, 5);

    // Kept from the first run, to show after the second one that the register was entered in the
    // CRM once, under this same id.
    const QString id = settings.cfg_serie;
    user().click(widget("oMenuP.Kzcmdbutton5"));
    ASSERT_TRUE(user().answers("¿Desea salir", Answer::Yes));
    EXPECT_TRUE(user().hasProgramEnded());

    start();
    logIn("caja");
    EXPECT_EQ(station().settings.cfg_turno, "Matutino");
    EXPECT_EQ(desktop().findWindow("config"), nullptr);
    const Rows registry = crm.run("SELECT descrip FROM cajas");
    ASSERT_EQ(registry.size(), 1);
    EXPECT_EQ(registry[0]["descrip"], id);
    EXPECT_EQ(id.size(), 40);
}

TEST_F(StartUp, APrintingStationDownloadsNothingAndDoesNotSell)
{
    start();
    user().type("\n");
    logIn("admin");
    ASSERT_EQ(activeWindow(), "config");
    // The first box starts ticked and the second does not, so one click each turns the ticket off
    // and the double printing on.
    tick("Imprime Ticket");
    tick("Imprime 2 veces");
    EXPECT_FALSE(station().settings.cfg_imprime);
    EXPECT_TRUE(station().settings.cfg_imprime2);
    user().press(Qt::ALT | Qt::Key_A);
    user().run([this] { desktop().dismissAll(); });

    EXPECT_EQ(mode(), "0");
    EXPECT_EQ(station().fendro().scalar("SELECT count(*) FROM productos"), 0);
    for (const char* button : {"Kzcmdbutton1", "Kzcmdbutton2", "Kzcmdbutton4", "Kzcmdbutton6"}) {
        user().click(widget(QString("oMenuP.") + button));
        EXPECT_TRUE(user().answers("Solo Impresion de Documentos")) << button;
    }
    EXPECT_FALSE(choose("Configuración/Sincronizar Información"));
    EXPECT_FALSE(choose("Configuración/Mantenimiento"));
    EXPECT_FALSE(desktop().keyboard().binding(Qt::Key_F2));
}

TEST_F(StartUp, TheModeIsAskedUntilItIsChosen)
{
    start();
    // Starting again without an answer must bring the same question back, which Alt+C then
    // cancels.
    start();
    user().press(Qt::ALT | Qt::Key_C);
    ASSERT_TRUE(user().answers("Cancelar la Configuración Inicial"));
    EXPECT_TRUE(user().hasProgramEnded());

    crm.unplug();
    start();
    user().press(Qt::Key_Down);
    user().type("\n");
    // A No leaves the mode as it was and the question open, so the next Enter asks again.
    ASSERT_TRUE(user().answers("Punto de Venta", Answer::No));
    EXPECT_EQ(mode(), "0");
    user().type("\n");
    ASSERT_TRUE(user().answers("Punto de Venta", Answer::Yes));
    // The first download fails without the CRM and ends the run, yet the chosen mode is kept: the
    // next start goes to the login.
    ASSERT_TRUE(user().answers("No hay Información que Procesar"));
    EXPECT_TRUE(user().hasProgramEnded());

    crm.plugIn();
    start();
    EXPECT_TRUE(widget("KzFrmPassword.Text3")) << "the login, and not the mode again";
}

TEST_F(StartUp, ADamagedContainerIsNamedAndEndsTheRun)
{
    for (const QString name : {"fendro.DBC", "auxiliar.DBC"}) {
        const QString path = resolvePath(installation.dataFolder(), name);
        const QByteArray whole = readFile(path);
        // Two kinds of damage: a file of the right length with no valid content, and an empty one.
        // The sound bytes are put back after both, so that the next container is the only damaged
        // one.
        for (const QByteArray& damaged : {QByteArray(whole.size(), 'x'), QByteArray()}) {
            writeFile(path, damaged);
            start();
            const QString box = user().message();
            // The message is for the cashier and must not show the path of a source file.
            EXPECT_FALSE(box.contains(".cpp") || box.contains("src/")) << box.toStdString();
            ASSERT_TRUE(user().answers(name + " está dañada", Answer::Abort)) << damaged.size() << " bytes";
            EXPECT_TRUE(user().hasProgramEnded());
        }
        writeFile(path, whole);
    }
}

TEST_F(StartUp, OfflineACachedUserGetsInAndTheMonitorBringsTheStationBack)
{
    startAtHome();
    ASSERT_TRUE(choose("Configuración/Configuración del Sistema"));
    tick("Monitorear");
    user().type("\n");

    crm.unplug();
    start();
    // Four wrong passwords are the most that offline login forgives; the fifth would end the run.
    for (int wrong = 0; wrong < 4; ++wrong) {
        user().type("300\n");
        ASSERT_TRUE(user().answers("la clave no es la correcta"));
    }
    // Spaces around the password are ignored. Offline the password alone finds the user, whose
    // name then appears in its box.
    user().type(" 3003 \n");
    EXPECT_EQ(widget<QLineEdit>("KzFrmPassword.Shadowtextbox1")->text(), "caja");
    user().type("\n");
    user().run([this] { desktop().dismissAll(); });
    EXPECT_EQ(station().user.sys_lcotiza, 1);

    ASSERT_TRUE(choose("Configuración/Configuración del Sistema"));
    user().type("\n");
    EXPECT_EQ(activeWindow(), "") << "the settings can be left without a database host";

    // An ASSERT in a lambda leaves only the lambda, so the checks after each call still run.
    const auto tryToConnect = [this] {
        user().click(widget("oMenuP.Kzcmdbutton4"));
        ASSERT_TRUE(user().answers("Sin Conexión.\rOperaciones por Subir:0"));
        ASSERT_TRUE(user().answers("Reestablecer la Conexión", Answer::Yes));
    };
    tryToConnect();
    ASSERT_TRUE(user().answers("Aún no cuenta con Conexión"));
    crm.plugIn();
    tryToConnect();
    EXPECT_EQ(desktop().window().notice(), "Sistema en Linea");
    user().click(widget("oMenuP.Kzcmdbutton4"));
    EXPECT_TRUE(user().answers("Sistema en Linea.\r Operaciones por Subir:0"));
}

TEST_F(StartUp, OfflineTheFifthWrongPasswordOrTheAutomaticExitEndsTheRun)
{
    startAtHome();
    ASSERT_TRUE(choose("Iniciar/Iniciar como nuevo Usuario"));
    // This login is made online first, so that the refusal below comes from the user's level and
    // not from an unknown password.
    logIn("invitado");
    ASSERT_TRUE(choose("Configuración/Configuración del Sistema"));
    tick("Salida Automática");
    user().type("\n");
    crm.unplug();

    start();
    user().type("5005\n\n\n");
    EXPECT_EQ(activeWindow(), "KzFrmPassword") << "level 6 does not get in offline";
    for (int wrong = 0; wrong < 5; ++wrong) {
        user().type("x\n");
        ASSERT_TRUE(user().answers("la clave no es la correcta"));
        // After the fifth refusal the run has ended, so there is no pause to look for.
        if (wrong < 4) {
            EXPECT_EQ(desktop().activeForm()->cursor().shape(), Qt::BlankCursor)
                << "a pause after each check";
        }
    }
    EXPECT_TRUE(user().hasProgramEnded());

    start();
    // The automatic exit was ticked two runs earlier, and takes effect once a cached user has got
    // in.
    user().type("3003\n\n");
    ASSERT_TRUE(user().answers("Salida Automática"));
    EXPECT_TRUE(user().hasProgramEnded());
}

TEST_F(StartUp, TheFourthRefusalOrAServerOutOfReachEndsTheRun)
{
    // Installed beforehand, so that the start goes straight to the login and not to the mode
    // question.
    crm::installPointOfSale(crm, home.path());
    start();
    user().type("\n\n");
    ASSERT_TRUE(user().answers("especifique el Usuario"));
    user().type("caja\n");
    for (int wrong = 0; wrong < 4; ++wrong) {
        EXPECT_FALSE(user().hasProgramEnded());
        // Enter and Tab take turns, since leaving the box either way must check the password and
        // count as a try. The check at the top of the loop shows that the run lasts until the
        // fourth refusal.
        user().type(wrong % 2 == 0 ? "1001\n" : "1001\t");
        ASSERT_TRUE(user().answers("no son validos"));
    }
    EXPECT_TRUE(user().hasProgramEnded());

    start();
    user().click(widget("KzFrmPassword.Kzcmdbutton2"));
    ASSERT_TRUE(user().answers("habilitará nuevamente", Answer::Yes));
    // The server typed here does not answer. The run ends, but the port is stored before that, and
    // the next login shows it.
    user().type("127.0.0.1:1\n3307\n\ncaja\n3003\n");
    ASSERT_TRUE(user().answers("problema con la peticion"));
    EXPECT_TRUE(user().hasProgramEnded());
    start();
    EXPECT_EQ(widget<QLineEdit>("KzFrmPassword.Text5")->text(), "3307");
}

TEST_F(StartUp, ALesserUserInheritsNothing)
{
    startAtHome("admin");
    const QString exportBar = "Respaldos/Importar Informacion desde Servidor";
    const auto changeTo = [this](const char* userName) {
        ASSERT_TRUE(choose("Iniciar/Iniciar como nuevo Usuario"));
        // The home panel's buttons must be hidden while the login is open, or the rights of the
        // user before would still be within reach.
        EXPECT_FALSE(widget("oMenuP.Kzcmdbutton1")->isVisible());
        logIn(userName);
    };

    changeTo("gerente");
    EXPECT_FALSE(choose(exportBar)) << "profile 12 is not profile 1";
    changeTo("almacen");
    EXPECT_FALSE(choose("Configuración/Depurador"));
    for (const char* button : {"oMenuP.Kzcmdbutton1", "oMenuP.Kzcmdbutton6"}) {
        user().click(widget(button));
        EXPECT_TRUE(user().answers("Su cuenta no lo autoriza"));
    }

    // On a later start the login leads straight to the sale, so a user without that right is
    // refused at once and left with no window.
    start();
    logIn("almacen");
    EXPECT_TRUE(user().answers("Su cuenta no lo autoriza"));
    EXPECT_EQ(activeWindow(), "");
}

TEST_F(StartUp, TheCloseBoxAsksAndNeverLetsAnybodyPastTheLogin)
{
    crm::installPointOfSale(crm, home.path());
    start();
    // No must bring the login back, which the next pass checks before it answers Yes.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        EXPECT_EQ(activeWindow(), "KzFrmPassword");
        user().run([this] { desktop().window().close(); });
        ASSERT_TRUE(user().answers("¿Desea salir", answer));
    }
    EXPECT_TRUE(user().hasProgramEnded());
    EXPECT_EQ(widget("oMenuP"), nullptr);
}

TEST_F(StartUp, AContainerThatHasMovedIsAskedForOnce)
{
    const QString moved = home.filePath("servidor");
    ASSERT_TRUE(QDir().rename(installation.dataFolder(), moved));
    start();
    user().press(Qt::ALT | Qt::Key_C);
    ASSERT_TRUE(user().answers("No fué posible acceder"));
    EXPECT_TRUE(user().hasProgramEnded());

    start();
    // The local route is checked first. Once it is valid, the container is still not found, and
    // DATA.MEM must not be written until both routes work.
    user().press(Qt::ALT | Qt::Key_A);
    ASSERT_TRUE(user().answers("ruta local válida"));
    retype("Kzforma01.Text1", home.path() + '/');
    user().press(Qt::ALT | Qt::Key_A);
    ASSERT_TRUE(user().answers("No fué posible acceder"));
    EXPECT_FALSE(fileExists(home.filePath("DATA.MEM")));

    retype("Kzforma01.Text2", moved + '\\');
    user().press(Qt::ALT | Qt::Key_E);
    user().press(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(desktop().window().windowTitle(), "Zenthora Web CRM - Conexión Remota Exclusiva");
    // The running program holds the container exclusively, so a second opening, with no lock
    // retry, must fail. This has to come before the next start.
    EXPECT_FAILS(Container(moved + "/fendro.DBC", fendroSchema(), {.lockRetry = {}}),
                 ErrorNumber::RecordInUse);

    start();
    EXPECT_EQ(activeWindow(), "KzFrmPassword");
    // The routes were typed with a closing slash and backslash, and are kept without them.
    EXPECT_EQ(station().folders.DATA_LOCALPATH, home.path());
    EXPECT_EQ(station().folders.DATA_FULLPATH, moved);
}

TEST_F(StartUp, TheLocalRouteOpensTheContainerWhereItWasFound)
{
    const QString local = home.filePath("local");
    ASSERT_TRUE(QDir().mkpath(local));
    start();
    ASSERT_EQ(activeWindow(), "KzFrmPassword");
    Folders& folders = station().folders;
    // Both routes now name an empty folder. The next start must keep them as stored, yet open the
    // containers in the installation's data folder and create none in the empty one.
    folders.DATA_LOCALPATH = folders.DATA_FULLPATH = local;
    folders.DATA_RutaActiva = "LOCAL";
    saveFolders(station());

    start();
    EXPECT_EQ(activeWindow(), "KzFrmPassword");
    EXPECT_EQ(station().folders.DATA_FULLPATH, local);
    EXPECT_EQ(station().fendro().path(), resolvePath(installation.dataFolder(), "fendro.DBC"));
    EXPECT_EQ(station().areas.container("auxiliar").path(),
              resolvePath(installation.dataFolder(), "auxiliar.DBC"));
    EXPECT_FALSE(fileExists(local + "/fendro.DBC"));
}

TEST_F(StartUp, NoPasswordIsKeptInTheClear)
{
    // The password mixes signs, a space and a letter outside ASCII, any of which could be lost on
    // the way to the check.
    crm.run("UPDATE rh SET clave = SHA2(?, 256) WHERE usuario = 'admin'", {"Se&cre=to ñ 77"});
    startAtHome();
    ASSERT_TRUE(choose("Iniciar/Iniciar como nuevo Usuario"));
    user().type("admin\nSe&cre=to ñ 77\n");
    ASSERT_EQ(station().user.sys_nombre, "admin");

    // Looks at the files directly in the data folder, not in its subfolders.
    for (QDirIterator file(installation.dataFolder(), QDir::Files); file.hasNext();) {
        const QByteArray content = readFile(file.next());
        // Only the ASCII part of the password is searched for, as its bytes are the same in UTF-8
        // and in the usual single-byte code pages, while those of the ñ are not.
        for (const QString& secret : {QString("Se&cre=to"), crm.stationAccount().password, crm.loginToken()})
            EXPECT_FALSE(content.contains(secret.toUtf8())) << qPrintable(file.fileName());
    }
}

} // namespace
} // namespace dolvex
