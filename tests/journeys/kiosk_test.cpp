#include "crm/stations.h"
#include "platform/system/files.h"
#include "station/schemas.h"
#include "support/database.h"
#include "support/printed.h"
#include "support/real_program.h"
#include "support/testing.h"

#include "platform/system/ini_file.h"

#include <QDir>

namespace dolvex {
namespace {

/// An address that answers for the internet while the CRM is down.
class Internet {
public:
    Internet()
    {
        m_server.start("python3", {"-c", "import http.server as h\n"
                                         "s = h.HTTPServer(('127.0.0.1', 0), h.SimpleHTTPRequestHandler)\n"
                                         "print(s.server_port, flush=True)\n"
                                         "s.serve_forever()"});
        if (!m_server.waitForReadyRead())
            throw std::runtime_error("the internet did not start");
        m_address = QString("http://127.0.0.1:%1/").arg(m_server.readLine().trimmed());
    }
    ~Internet()
    {
        m_server.kill();
        m_server.waitForFinished();
    }
    const QString& address() const { return m_address; }

private:
    QProcess m_server;
    QString m_address;
};

/// A till on an X server without a window manager, as many shops run one: the pointer rests over the
/// window and the keys reach it, but nothing ever hands it the focus.
class Kiosk : public testing::Test {
protected:
    Value local(const QString& sql)
    {
        return Container(resolvePath(home.filePath("DATOS"), "fendro.DBC"), fendroSchema()).scalar(sql);
    }
    bool comesTo(const QString& localCount, int expected)
    {
        return eventually([&] { return local("SELECT count(*) FROM " + localCount) == expected; });
    }
    /// Installs a point of sale that finds the internet, for its first login to reach the CRM.
    Installation installOnline()
    {
        program.install();
        const Installation installation = crm::installPointOfSale(crm, home.path());
        IniFile settings(installation.settingsFile());
        settings.setValue("red", "sonda", internet.address());
        settings.save();
        return installation;
    }
    /// A sale of one line of 23.20, with tickets printed, for which the customer has handed over \a typed in
    /// the cash dialog. \a stored is the condition on `pago` that the sale then meets.
    void sellOneLineWithCash(const QString& typed, const QString& stored)
    {
        ASSERT_NO_FATAL_FAILURE(
            openShop(crm::shopLogins[2].password, "Tab Tab Tab space Return")); // with tickets
        program.typeOnTheKeys("7501000000012\n\n\x1b");
        program.press("F9");
        program.typeOnTheKeys(typed);
        program.press("alt+c");
        ASSERT_TRUE(comesTo("cot1 WHERE pago = " + stored, 1));
    }

    /// The first login, as far as the code entry of the first sale. \a settings are the keys that fill in the
    /// settings of a first login.
    void openShop(const QString& password = crm::shopLogins[2].password, const QString& settings = "Return")
    {
        program.startAsKiosk();
        program.typeOnTheKeys("caja\n" + password);
        program.press("alt+a");
        ASSERT_TRUE(comesTo("rh", 1)) << "the CRM let the cashier in, and the station keeps the password";
        program.press(settings);
        program.type("Matutino\n"); // the shift
    }

    /// The cashier waits for the login form, as its boxes are drawn. It lets go of the Caps Lock that the
    /// sale form of an earlier run left on; letters typed as it does so could come in capitals.
    void waitForTheLogin()
    {
        ASSERT_TRUE(eventually([this] { return !program.isCapsLockOn(); })) << "the login form lets go of it";
    }

    crm::WebCrm crm{databaseServer()};
    QTemporaryDir home;
    RealProgram program{home.path()};
    const Internet internet;
};

/// Where the login's "Aceptar" is drawn on the test's screen, which the main window fills.
constexpr QPoint loginAcceptButton(743, 529);
/// Where the sale form draws the button that closes the sale: "Enviar", which has no key while the station
/// prints no tickets, or "Imprimir".
constexpr QPoint closeButton(1190, 725);
/// Where the sale form draws its "P A G O" box, and a point of its lines.
constexpr QPoint paymentBox(1190, 619);
constexpr QPoint linesGrid(400, 400);
/// Where another program's window opens, over the lines.
constexpr QPoint otherWindow(300, 450);
/// Where the sale form draws its own close box, the record toolbar its save button, and the first line its
/// "% Cargo".
constexpr QPoint formCloseBox(1264, 67);
constexpr QPoint toolbarSaveButton(398, 37);
constexpr QPoint chargeCell(798, 227);
/// Where the login's "Usuario" box is drawn.
constexpr QPoint loginUserBox(680, 462);
/// Where the settings draw their read-only "Host" box.
constexpr QPoint settingsHostBox(650, 401);

TEST_F(Kiosk, TheOnlineLoginTakesThePasswordByItsAccessKeyOrAClickWithTheCrmUpOrDown)
{
    installOnline();
    ASSERT_NO_FATAL_FAILURE(openShop());
    program.type("7501000000012\n2\n");
    ASSERT_TRUE(comesTo("datcot1 WHERE cantprod = 2", 1)) << "a box that is left runs its rules";
    program.kill();

    const std::function<void()> accepts[] = {
        [this] { program.click(loginAcceptButton); },
        [this] { program.press("alt+a"); },
    };
    int lines = 1;
    for (const bool crmIsUp : {true, false}) {
        for (const auto& accept : accepts) {
            if (!crmIsUp)
                crm.unplug();
            program.startAsKiosk();
            waitForTheLogin();
            program.type("caja\n3003");
            accept();
            program.type("7501000000029\n\n");
            ASSERT_TRUE(comesTo("datcot1", ++lines)) << "the cashier is in, with the CRM up: " << crmIsUp;
            program.kill();
            crm.plugIn();
        }
    }
}

TEST_F(Kiosk, EverySaleTakesThePriceTypedIntoItsLineAfterTheCodeEntry)
{
    installOnline();
    crm.run("UPDATE perfiles SET precios = 1 WHERE nperfil = 5"); // the cashier may type prices
    ASSERT_NO_FATAL_FAILURE(openShop());
    for (const int price : {108, 109, 110}) {
        program.typeOnTheKeys("7501000000012\n2\n\x1b");
        program.press("Right Right Right Right");
        program.typeOnTheKeys(QString("%1.00\n").arg(price));
        ASSERT_TRUE(comesTo(QString("datcot1 WHERE precpublico = %1").arg(price), 1)) << price;
        program.click(closeButton);
    }
    EXPECT_EQ(local("SELECT group_concat(precpublico || lote) FROM datcot1"), "108,109,110");
}

/// The sale form switches Caps Lock on, and the X server keeps it on for the next login. A password is
/// matched by case, so every login must take its letters as they are written.
TEST_F(Kiosk, APasswordWithLettersLogsInAgainOnceTheFormsHaveSwitchedCapsLockOn)
{
    crm.run("UPDATE rh SET clave = SHA2(?, 256) WHERE usuario = ?", {"abc7", "caja"});
    IniFile settings(installOnline().settingsFile());
    ASSERT_NO_FATAL_FAILURE(openShop("abc7"));
    program.type("7501000000012\n\n");
    ASSERT_TRUE(comesTo("datcot1", 1));
    ASSERT_TRUE(program.isCapsLockOn()) << "the sale form switches it on";

    program.press("Escape ctrl+k");
    program.choose("alt+i", "i"); // "Iniciar como nuevo Usuario"
    waitForTheLogin();
    program.typeOnTheKeys("caja\nabc7");
    program.press("alt+a");
    program.press("Return"); // "P.Venta"
    program.type("7501000000029\n\n");
    ASSERT_TRUE(comesTo("datcot1", 2)) << "the cashier is in again, and sells";

    const auto logInAgain = [&](const QString& keys) {
        program.startAsKiosk();
        waitForTheLogin();
        program.typeOnTheKeys(keys);
    };
    int lines = 2;
    for (const bool crmIsUp : {true, false}) {
        program.kill();
        if (!crmIsUp)
            crm.unplug();
        logInAgain("caja\nabc7");
        program.press("alt+a");
        program.type("7501000000029\n\n");
        ASSERT_TRUE(comesTo("datcot1", ++lines)) << "the cashier is in again, with the CRM up: " << crmIsUp;
        EXPECT_TRUE(program.isCapsLockOn()) << "and the forms have it on again";
    }
    program.kill();

    settings.setValue("red", "sonda", "http://127.0.0.1:1/");
    settings.save();
    logInAgain("abc7\n\n"); // the second Enter ends the pause after the check
    program.type("7501000000029\n\n");
    ASSERT_TRUE(comesTo("datcot1", ++lines)) << "the login without internet";
}

/// A cashier's Alt+I out of habit, where no form answers it, must leave no letter behind: neither in the scan
/// that follows it nor in the notes. On a Spanish keyboard, AltGr still types the @ of an address.
TEST_F(Kiosk, AnAltKeyThatNothingAnswersTypesNothingWhileAltGrStillTypes)
{
    installOnline();
    program.useKeyboardLayout("es");
    ASSERT_NO_FATAL_FAILURE(openShop());
    program.press("alt+i"); // in the code entry
    program.typeOnTheKeys("7501000000012\n\n\x1b");
    ASSERT_TRUE(comesTo("datcot1", 1)) << "the scan after the Alt key";

    // Caps Lock is on, so the letters arrive as capitals.
    program.press("F10");
    program.typeOnTheKeys("entregar a domicilio, avisar a ventas");
    program.press("ISO_Level3_Shift+2");
    program.typeOnTheKeys("tienda.mx");
    program.press("alt+i alt+a");
    const QString note = "ENTREGAR A DOMICILIO, AVISAR A VENTAS@TIENDA.MX";
    ASSERT_TRUE(comesTo("cot1 WHERE notas <> '' AND NOT lcerrada", 1)) << "Alt+A stores the notes";
    EXPECT_EQ(local("SELECT notas FROM cot1"), note);

    program.click(closeButton);
    program.typeOnTheKeys("7501000000029\n\n");
    ASSERT_TRUE(comesTo("datcot1", 2)) << "the next sale";
    const Rows uploaded = crm.run("SELECT notas FROM cot1");
    ASSERT_EQ(uploaded.size(), 1U);
    EXPECT_EQ(uploaded[0]["notas"], note);
}

/// A Spanish keyboard composes a letter from a dead key and the key after it. That letter must reach a box
/// that takes text, a grid's cell too, and never one that the forms lock; and after Esc has closed a menu the
/// keys are the box's again.
TEST_F(Kiosk, DeadKeysComposeWhereTextIsTakenAndNowhereElse)
{
    installOnline();
    program.useKeyboardLayout("es");
    program.startAsKiosk();
    program.click(loginUserBox); // without a window manager, Qt composes nothing until its window is active
    program.typeOnTheKeys("admin");
    program.press("shift+Home ctrl+c"); // something to paste where nothing may be pasted
    program.typeOnTheKeys("\n1001");
    program.press("alt+a");
    ASSERT_TRUE(comesTo("rh", 1));

    // The settings of a first login show the host of the CRM, which nothing here may change.
    program.click(settingsHostBox);
    program.press("dead_acute u End dead_diaeresis u");
    program.chooseFromShortcutMenu(settingsHostBox, "a"); // Pegar
    program.chooseFromShortcutMenu(settingsHostBox, "t"); // Cortar
    program.press("alt+a");
    program.type("Matutino\n");
    program.type("7501000000012\n\n7501000000029\n\n\x1b");
    ASSERT_TRUE(comesTo("datcot1", 2));
    EXPECT_EQ(local("SELECT host FROM cfg"), "127.0.0.1");

    // Each cell of the series and the batch is started by a dead key. Caps Lock is on in the sale form, so
    // the letters are capitals; AltGr and the key of the Ñ give the tilde.
    program.press("Home Right Right Right Right Right Right Right Right");
    program.press("dead_acute e Return dead_grave a Return");
    program.press("Left dead_diaeresis u Return ISO_Level3_Shift+ntilde n Return");
    ASSERT_TRUE(comesTo("datcot1 WHERE lote <> ''", 2));
    EXPECT_EQ(local("SELECT group_concat(series || '/' || lote) FROM datcot1"), "É/À,Ü/Ñ");

    program.press("Escape ctrl+k");
    program.choose("alt+c", "d"); // Depurador
    program.press("Return");      // its warning
    program.choose("alt+i", "Escape");
    program.typeOnTheKeys("update turnos set turno = 'depurado'\n");
    EXPECT_TRUE(comesTo("turnos WHERE turno <> 'DEPURADO'", 0)) << "the statement typed after the menu ran";
    EXPECT_NE(local("SELECT count(*) FROM turnos"), 0);
}

/// The customer hands over the cash first, and the cashier goes on adding to the sale: the change that is
/// stored and printed is what the cash leaves over the total as it stands, and a negative cash is none.
TEST_F(Kiosk, TheChangeFollowsTheLinesAfterTheCashAndNoCashIsNegative)
{
    installOnline();
    ASSERT_NO_FATAL_FAILURE(sellOneLineWithCash("100", "100"));
    // The change is stored in the same statement as the total that it is worked out on.
    const auto changeAt = [this](const QString& total) {
        EXPECT_TRUE(comesTo("cot1 WHERE NOT lcerrada AND total = " + total, 1));
        return local("SELECT cambio FROM cot1 WHERE NOT lcerrada").decimal();
    };
    EXPECT_EQ(changeAt("23.2"), 76.8_dec);

    program.press("F3");
    program.typeOnTheKeys("7501000000012\n\n7501000000012\n\n7501000000012\n\n\x1b");
    EXPECT_EQ(changeAt("92.8"), 7.2_dec) << "three more";
    program.press("F5 s");
    EXPECT_EQ(changeAt("69.6"), 30.4_dec) << "one removed";
    program.press("F3");
    program.typeOnTheKeys("7501000000012\n\n\x1b");
    EXPECT_EQ(changeAt("92.8"), 7.2_dec) << "one more again";

    program.press("F9");
    program.typeOnTheKeys("-5\t");
    program.press("Return alt+c"); // the message, and the dialog
    program.press("F10");          // notes, to know when the keys before them have been dealt with
    program.typeOnTheKeys("sin bolsa");
    program.press("alt+a");
    ASSERT_TRUE(comesTo("cot1 WHERE notas <> ''", 1));
    EXPECT_EQ(local("SELECT pago FROM cot1 WHERE NOT lcerrada").decimal(), 100) << "-5 is refused";
    EXPECT_EQ(changeAt("92.8"), 7.2_dec);

    program.press("alt+i");
    const QString printer = home.filePath("PDF");
    ASSERT_TRUE(eventually([&] { return !QDir(printer).entryList({"*.pdf"}).isEmpty(); }));
    EXPECT_TRUE(reads(takePrintJobs(printer).at(0).join('\n'),
                      {"TOTAL $92.80", "Efectivo 92.80", "Recibido 100.00", "Cambio 7.20"}));
    EXPECT_EQ(local("SELECT pago || ' ' || cambio FROM cot1 WHERE lcerrada"), "100 7.2");
}

/// The cashier is correcting the cash, and presses the close or the dialog's Cerrar at once. A cash that is
/// refused keeps the cashier in its box, over the cash that the sale kept, and the key or the click that left
/// the box does not go on: the cash is typed again.
TEST_F(Kiosk, ARefusedCashKeepsTheCashierInItsBoxWhateverLeftIt)
{
    installOnline();
    program.useKeyboardLayout("es");
    ASSERT_NO_FATAL_FAILURE(sellOneLineWithCash("50\t", "50 AND cambio = 26.8"));

    program.click(paymentBox);
    program.typeOnTheKeys("-5");
    program.press("alt+i Return"); // the close, and the message
    program.typeOnTheKeys("45\t");
    ASSERT_TRUE(comesTo("cot1 WHERE pago = 45 AND cambio = 21.8", 1));

    program.press("F9");
    program.typeOnTheKeys("-5");
    program.press("alt+c Return");
    program.typeOnTheKeys("30\t");
    program.press("alt+c");
    ASSERT_TRUE(comesTo("cot1 WHERE pago = 30 AND cambio = 6.8", 1)) << "the dialog was still open";

    program.click(linesGrid); // for the box to be entered anew
    program.click(paymentBox);
    program.typeOnTheKeys("-5");
    program.click(closeButton);
    program.press("Return");
    program.typeOnTheKeys("abc");
    program.press("alt+i");
    program.typeOnTheKeys("40\t");
    ASSERT_TRUE(comesTo("cot1 WHERE pago = 40 AND cambio = 16.8", 1));
    EXPECT_EQ(local("SELECT count(*) FROM cot1 WHERE lcerrada"), 0);

    program.press("alt+i");
    ASSERT_TRUE(comesTo("cot1 WHERE lcerrada", 1));
    const QString printer = home.filePath("PDF");
    ASSERT_TRUE(eventually([&] { return !QDir(printer).entryList({"*.pdf"}).isEmpty(); }));
    const std::vector<QStringList> tickets = takePrintJobs(printer);
    ASSERT_EQ(tickets.size(), 1U);
    EXPECT_TRUE(reads(tickets[0].join('\n'), {"TOTAL $23.20", "Recibido 40.00", "Cambio 16.80"}));
    program.typeOnTheKeys("7501000000029\n\n");
    EXPECT_TRUE(comesTo("datcot1", 2)) << "the next sale";
}

/// The cashier corrects the cash or a line's charge and at once saves, closes or starts the next sale. What
/// is refused is stored by none of them: the cashier stays where it was typed, in the dialog or the sale that
/// is still open, and types it again.
TEST_F(Kiosk, NoSaveNorCloseNorNextSaleGoesOnOverARefusal)
{
    installOnline();
    crm.run("UPDATE perfiles SET v_ajust = 1 WHERE nperfil = 5"); // the cashier may charge for a line
    program.useKeyboardLayout("es");
    ASSERT_NO_FATAL_FAILURE(sellOneLineWithCash("50\t", "50 AND cambio = 26.8"));

    program.press("F9");
    program.typeOnTheKeys("-5");
    program.press("ctrl+k Return"); // the close of the dialog, and the message
    program.typeOnTheKeys("30\t");
    program.press("alt+c");
    ASSERT_TRUE(comesTo("cot1 WHERE pago = 30 AND cambio = 6.8", 1)) << "the dialog was still open";

    const std::function<void()> closes[] = {
        [this] { program.press("ctrl+k"); },
        [this] { program.click(formCloseBox); },
        [this] { program.press("alt+i"); },
        [this] { program.click(closeButton); },
    };
    for (const auto& close : closes) {
        program.click(chargeCell);
        program.typeOnTheKeys("-5");
        close();
        program.press("Return"); // "El porcentaje de cargo no puede ser negativo"
    }
    program.typeOnTheKeys("5\n");
    ASSERT_TRUE(comesTo("datcot1 WHERE porccargo = 5", 1)) << "the sale was still open, on the charge";
    ASSERT_TRUE(comesTo("cot1 WHERE total = 24.36 AND pago = 30 AND cambio = 5.64", 1));

    const std::function<void()> leaves[] = {
        [this] { program.press("ctrl+k"); },
        [this] { program.click(toolbarSaveButton); },
        [this] { program.click(formCloseBox); },
        [this] { program.press("F2"); },
    };
    for (const auto& leave : leaves) {
        program.click(linesGrid); // for the box to be entered anew
        program.click(paymentBox);
        program.typeOnTheKeys("-5");
        leave();
        program.press("Return"); // "Ningún importe puede ser negativo."
    }
    program.typeOnTheKeys("45\t");
    ASSERT_TRUE(comesTo("cot1 WHERE pago = 45 AND cambio = 20.64", 1)) << "the cashier was still in the box";
    program.click(paymentBox);
    program.typeOnTheKeys("1a");
    program.press("alt+i"); // "El número no es válido."
    program.typeOnTheKeys("40\t");
    ASSERT_TRUE(comesTo("cot1 WHERE pago = 40 AND cambio = 15.64", 1));
    EXPECT_EQ(local("SELECT count(*) FROM cot1"), 1) << "no next sale, and nothing closed";
    EXPECT_EQ(local("SELECT count(*) FROM cot1 WHERE lcerrada"), 0);

    program.press("alt+i");
    ASSERT_TRUE(comesTo("cot1 WHERE lcerrada AND pago = 40", 1));
    program.typeOnTheKeys("7501000000029\n\n");
    EXPECT_TRUE(comesTo("datcot1", 2)) << "the next sale";
}

/// Text dragged from another program onto the "P A G O" box is cash typed there: it is checked as the box is
/// left, and the close takes it as the box shows it, or not at all.
TEST_F(Kiosk, TextDroppedOnTheCashBoxIsTypedCash)
{
    installOnline();
    ASSERT_NO_FATAL_FAILURE(sellOneLineWithCash("50\t", "50"));

    // Each drop comes while the lines have the keyboard, and leaves it with the other program.
    ASSERT_TRUE(program.dropText("99 ab", otherWindow, paymentBox));
    program.click(paymentBox);
    program.press("alt+i"); // "El número no es válido."
    program.typeOnTheKeys("45\t");
    ASSERT_TRUE(comesTo("cot1 WHERE pago = 45 AND cambio = 21.8", 1));

    program.click(linesGrid);
    ASSERT_TRUE(program.dropText("-5", otherWindow, paymentBox));
    program.click(paymentBox);
    program.press("alt+i Return"); // the close, and the message
    program.typeOnTheKeys("30\t");
    ASSERT_TRUE(comesTo("cot1 WHERE pago = 30 AND cambio = 6.8", 1));
    EXPECT_EQ(local("SELECT count(*) FROM cot1 WHERE lcerrada"), 0);
}

} // namespace
} // namespace dolvex
