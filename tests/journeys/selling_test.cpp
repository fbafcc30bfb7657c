/*
 * Sells through the keys of the sale form and the buttons of the home panel, then reads the
 * station's own tables to see what was kept. The tests cover a sale resumed after a second start,
 * a window closed halfway through a code, and lookups that are opened and left without selling.
 */
#include "support/journey_test.h"

namespace dolvex {
namespace {

using Selling = JourneyTest;

TEST_F(Selling, ASaleMadeWithTheFunctionKeysOutlivesAPowerCut)
{
    openShop();
    user().type("7501000000012\n2\n7501000000029\n\n\x1b");
    user().press(Qt::Key_F5);
    ASSERT_TRUE(user().answers("2-Agua purificada", Answer::Yes));
    user().press(Qt::Key_F4);
    user().type("PIÑ");
    user().press(Qt::Key_F7);
    ASSERT_TRUE(user().answers("Piña en almíbar", Answer::Yes));
    EXPECT_EQ(activeWindow(), "Form1");
    user().type("\x1b");
    user().press(Qt::Key_F1);
    user().press(Qt::Key_F3);
    user().type("DET-100\n\n");

    // The program is started again with the sale still open and never closed, so the lines checked
    // below can only come from what each step had already stored.
    start();
    logIn("caja");
    user().type("\x1b");
    user().press(Qt::CTRL | Qt::Key_A);
    user().press(Qt::Key_F6);
    ASSERT_TRUE(user().answers("formas de pago", Answer::Yes));
    user().press(Qt::Key_F1);
    user().press(Qt::Key_F9);
    user().type("200\n\n\n");
    user().press(Qt::Key_F2);
    EXPECT_EQ(activeWindow(), "FRMLISTAPRECIOS");

    Container& fendro = station().fendro();
    EXPECT_EQ(fendro.scalar("SELECT group_concat(claveprod) FROM datcot1"), "1,9,12");
    // The cash of 200 over a total of 197.20 leaves a change of 2.80; the payment form below
    // records the total, not the 200 handed over.
    EXPECT_THAT(fendro.query("SELECT total, cambio, lcerrar FROM cot1").front().values,
                ElementsAre(197.2_dec, 2.8_dec, true));
    EXPECT_EQ(fendro.scalar("SELECT importe FROM frm_pgo2 WHERE formas = 'Efectivo'"), 197.2_dec);
}

TEST_F(Selling, TheMainWindowCanBeClosedInTheMiddleOfACapture)
{
    openShop();
    // The last code is left half typed, so it must add nothing: the total stays at 2 × 23.20 =
    // 46.40.
    user().type("7501000000012\n2\n75010");
    user().run([this] { desktop().window().close(); });
    ASSERT_TRUE(user().answers("¿Desea salir", Answer::Yes));
    EXPECT_TRUE(user().hasProgramEnded());
    EXPECT_EQ(station().fendro().scalar("SELECT total FROM cot1"), 46.4_dec);
}

TEST_F(Selling, TheHomePanelOpensTheSaleFormAndBothLookups)
{
    startAtHome();
    const std::pair<const char*, const char*> buttons[] = {{"Kzcmdbutton2", "FRMLISTAPRECIOS"},
                                                           {"Kzcmdbutton6", "kzFrmClie"}};
    for (const auto& [button, window] : buttons) {
        user().click(widget(QString("oMenuP.") + button));
        EXPECT_EQ(activeWindow(), window);
        user().type("P");
        user().press(Qt::Key_F1);
        EXPECT_EQ(activeWindow(), "");
    }
    user().click(widget("oMenuP.Kzcmdbutton1"));
    // Esc leaves the code entry before any product is scanned, and that must store no line.
    user().type("\x1b");
    EXPECT_EQ(activeWindow(), "frmCotiza");
    EXPECT_EQ(station().fendro().scalar("SELECT count(*) FROM datcot1"), 0);
}

} // namespace
} // namespace dolvex
