/*
 * Exercises the home screen around the sales: its timers, its menu, the change of shift, and the
 * older panel and login. Most tests change a price or add a sale on one side, let a timer or a
 * menu entry carry it over, and compare the station's database with the CRM. Messages have to be
 * answered in the order they appear, since an open one blocks what follows.
 */
#include "platform/system/files.h"
#include "station/folders.h"
#include "support/journey_test.h"
#include "support/sample_sales.h"
#include "ui/desktop/form.h"
#include "ui/shell/home_toolbar.h"
#include "ui/shell/login_dialog.h"

#include <QDir>
#include <QLineEdit>
#include <QTimer>

namespace dolvex {
namespace {

class Home : public JourneyTest {
protected:
    Home() { startAtHome(); }

    // Fires the timer's signal directly, so the test doesn't wait for its interval and decides
    // when each one runs.
    void tick(const char* timer)
    {
        user().run(
            [&] { QMetaObject::invokeMethod(widget("oMenuP")->findChild<QTimer*>(timer), "timeout"); });
    }
    // An empty form under the given name is enough, because the timers are held back by the name
    // of the open window.
    void openWindow(const char* name)
    {
        auto form = std::make_unique<Form>(desktop());
        form->setObjectName(name);
        user().run([&] { desktop().show(std::move(form)); });
    }
    void closeWindows()
    {
        user().run([this] { desktop().dismissAll(); });
    }
    Value remoteSales() { return crm.run("SELECT count(*) AS n FROM cot1")[0]["n"]; }
};

TEST_F(Home, TheTimersWorkOnlyWhileNoMessageOrWindowOfTheirsIsOpen)
{
    // Two marks show which work was done: the price reaches the station when the catalogue is
    // fetched, and the sale reaches the CRM when the pending ones are sent.
    addPendingSale(station().fendro(), 15);
    crm.run("UPDATE productos SET publico = 21 WHERE nprod = 1");
    const auto price = [this] {
        return station().fendro().scalar("SELECT publico FROM productos WHERE nprod = 1");
    };
    const auto tickBoth = [this] {
        tick("Timer1");
        tick("Timer2");
    };

    user().click(widget("oMenuP.Kzcmdbutton5"));
    tickBoth();
    ASSERT_TRUE(user().answers("¿Desea salir", Answer::No));
    openWindow("FRMREPOS");
    tickBoth();
    EXPECT_EQ(price(), 20);

    closeWindows();
    // An open sale holds back only the upload. The new price still comes in, but the sale waits
    // until the window is closed, and the menu refuses to exit meanwhile.
    openWindow("frmCotiza");
    tickBoth();
    EXPECT_EQ(price(), 21);
    EXPECT_EQ(remoteSales(), 0);
    EXPECT_FALSE(choose("Salida/Salida"));

    closeWindows();
    tickBoth();
    EXPECT_EQ(remoteSales(), 1);
}

TEST_F(Home, TheMenuUploadsTheSalesAndThenDeletesThem)
{
    const auto sales = [this] {
        return station().fendro().scalar("SELECT count(*) FROM cot1 WHERE total > 0");
    };
    const auto deleteSales = [this] {
        ASSERT_TRUE(choose("Configuración/Mantenimiento/Eliminar Operaciones de Ventas"));
        ASSERT_TRUE(user().answers("¿Desea eliminar", Answer::Yes));
        ASSERT_TRUE(user().answers("ningún usuario", Answer::Yes));
        ASSERT_TRUE(user().answers("Eliminadas Satisfactoriamente"));
    };
    addPendingSale(station().fendro(), 15);
    // The deletion runs through all its messages and reports success, yet the sale that has not
    // been uploaded must survive it. Only after the upload does the same call remove it.
    deleteSales();
    EXPECT_EQ(sales(), 1);

    ASSERT_TRUE(choose("Configuración/Sincronizar Información/Subir Operaciones de Ventas"));
    ASSERT_TRUE(user().answers("¿Desea Continuar?", Answer::Yes));
    ASSERT_TRUE(user().answers("¿Desea Continuar?", Answer::Yes));
    ASSERT_TRUE(user().answers("Actualizadas:1"));
    deleteSales();
    EXPECT_EQ(sales(), 0);
}

TEST_F(Home, TheManualCatalogueUpdateOnTheLocalRouteFillsTheContainerThatStartUpOpened)
{
    const QString local = home.filePath("local");
    ASSERT_TRUE(QDir().mkpath(local));
    Folders& folders = station().folders;
    folders.DATA_LOCALPATH = folders.DATA_FULLPATH = local;
    folders.DATA_RutaActiva = "LOCAL";
    // The route has to be saved before the second start, which reads it and then works from the
    // local folder.
    saveFolders(station());
    start();
    logIn("caja");
    ASSERT_EQ(activeWindow(), "config") << "the settings are kept in the local folder";
    user().type("\n");
    ASSERT_EQ(activeWindow(), "FRMLISTAPRECIOS");
    user().run([this] { desktop().dismissAll(); });

    crm.run("UPDATE productos SET publico = 21 WHERE nprod = 1");
    ASSERT_TRUE(choose("Configuración/Sincronizar Información/Actualizacion Manual de Catalogos"));
    ASSERT_TRUE(user().answers("actualización manual", Answer::Yes));
    ASSERT_TRUE(user().answers("actualización manual", Answer::Yes));
    // The update must fill the database that is already open in the data folder, not create
    // another one in the local folder.
    EXPECT_EQ(station().fendro().path(), resolvePath(installation.dataFolder(), "fendro.DBC"));
    EXPECT_EQ(station().fendro().scalar("SELECT publico FROM productos WHERE nprod = 1"), 21);
    EXPECT_FALSE(fileExists(local + "/fendro.DBC"));

    user().click(widget("oMenuP.Kzcmdbutton1"));
    user().type("1\n\n\x1b");
    user().click(widget("frmCotiza.Pageframe1.Page1.Kzcmdbutton14"));
    // The new price of 21 with 16 % tax makes 24.36, so the sale proves that the updated catalogue
    // is in use. The CRM returns the same amount with four decimals.
    EXPECT_EQ(station().fendro().scalar("SELECT group_concat(total) FROM cot1 WHERE lcloud"), "24.36");
    EXPECT_EQ(crm.run("SELECT group_concat(total) AS total FROM cot1")[0]["total"], "24.3600");
}

TEST_F(Home, ASaleThatTheCrmRefusesIsNamedByTheMenuAndHoldsUpNoOther)
{
    const QString huge(30, '9');
    // The product's column is widened to hold thirty digits before the point, while those of the
    // sales stay as they are. The price can therefore reach the station, but the sale made with it
    // is refused.
    crm.run("ALTER TABLE productos MODIFY publico DECIMAL(40, 4)");
    crm.run("UPDATE productos SET publico = ? WHERE nprod = 1", {huge});
    ASSERT_TRUE(choose("Configuración/Sincronizar Información/Actualizacion Manual de Catalogos"));
    ASSERT_TRUE(user().answers("actualización manual", Answer::Yes));
    ASSERT_TRUE(user().answers("actualización manual", Answer::Yes));

    user().click(widget("oMenuP.Kzcmdbutton1"));
    user().type("1\n\n\x1b");
    user().click(widget("frmCotiza.Pageframe1.Page1.Kzcmdbutton14"));
    // Taken while the refused sale is the only closed one, to be compared later with the number in
    // the message.
    const Value refused = station().fendro().scalar("SELECT numcot1 FROM cot1 WHERE lcerrada");
    ASSERT_FALSE(refused.isNull());
    EXPECT_EQ(station().run.nPendientes, 1) << "the close says nothing of it";
    user().run([this] { desktop().dismissAll(); });

    // A second, sound sale shows that the upload goes on past the refused one: one is sent, the
    // other is named and stays pending.
    addPendingSale(station().fendro(), 15);
    ASSERT_TRUE(choose("Configuración/Sincronizar Información/Subir Operaciones de Ventas"));
    ASSERT_TRUE(user().answers("¿Desea Continuar?", Answer::Yes));
    ASSERT_TRUE(user().answers("¿Desea Continuar?", Answer::Yes));
    ASSERT_TRUE(user().answers("Actualizadas:1"));
    ASSERT_TRUE(
        user().answers(QString("Venta %1 (tabla cot1): Out of range value for column").arg(refused.text())));
    EXPECT_EQ(crm.run("SELECT group_concat(idtmp) AS sales FROM cot1")[0]["sales"], "15");
    EXPECT_EQ(station().run.nPendientes, 1);
}

TEST_F(Home, AShiftThatIsNotInTheListKeepsTheNumberBefore)
{
    // The first name is in the list and sets number 2. The second is not, so its name is stored
    // but the number remains 2.
    for (const auto& [typed, number] : {std::pair{"Vespertino", 2}, {"Nocturno", 2}}) {
        ASSERT_TRUE(choose("Iniciar/Cambio de turno"));
        desktop().activeForm()->findChild<QLineEdit*>()->selectAll();
        user().type(QString(typed) + '\n');
        EXPECT_THAT(station().fendro().query("SELECT turno, nturno FROM cfg")[0].values,
                    ElementsAre(typed, number));
    }
}

TEST_F(Home, TheOlderPanelAndLoginWorkToo)
{
    auto* bar = new botones2(context());
    bar->setObjectName("botones2");
    user().run([bar] { bar->dock(); });
    EXPECT_TRUE(widget("botones2.Image7")->isVisible()) << "the whole bar fits a small screen";
    bool admitted = false;
    // The login is still waiting in its dialog when the run returns, and the result is set only
    // once the typed lines have answered it.
    user().run([&] { admitted = passw_bak(context()); });
    user().type("1024\nalmacen\n4004\n");
    EXPECT_TRUE(admitted);
    user().click(widget("botones2.Image3"));
    EXPECT_TRUE(user().answers("Su cuenta no lo autoriza"));

    // The connection data is emptied first, so that the values checked at the end can only come
    // from the reconnection.
    station().connection = {};
    station().settings.cfg_setconinternet = true;
    user().click(widget("botones2.Image4"));
    EXPECT_THAT(desktop().window().notice().toStdString(), testing::StartsWith("Sin Conexión."));
    ASSERT_TRUE(user().answers("Reestablecer la Conexión", Answer::Yes));
    EXPECT_EQ(station().connection.dbUser, crm.stationAccount().user);
    EXPECT_EQ(station().connection.dbHost + ':' + station().connection.dbPort, "127.0.0.1:3306");
}

} // namespace
} // namespace dolvex
