/*
 * Works through the sale form beyond the capture of lines: split payments, cash and change,
 * customers, notes, the list of sales and the buttons that the page never shows. Tests act through
 * keys, clicks and member names, then read the cot1, datcot1 and frm_pgo2 tables with stored() and
 * compare them with what the boxes display. Much of it turns on one order: what was typed must be
 * accepted and stored before the form closes, prints or moves to another sale, and a refused value
 * keeps the cashier where he is. Closing a sale by its print button starts the next one, which is
 * why results often hold a second, empty sale after a bar.
 */
#include "till_test.h"
#include "ui/framework/controls/text_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace dolvex {
namespace {

// Adds the steps that several tests share to the till's fixture. The helpers that look for boxes
// and buttons search the form active at the time of the call, so the same field name finds the
// dialog's box while a dialog is open and the page's box once it is closed.
class SaleScreen : public TillTest {
protected:
    void openSplit()
    {
        user.press(Qt::ALT | Qt::Key_F);
        ASSERT_TRUE(user.answers("Esta seguro de indicar", Answer::Yes));
    }
    QTabWidget& pages() { return *widget<QTabWidget>("frmCotiza.Pageframe1"); }
    /// One line, whose ticket is printed, paid with 100 through the cash dialog.
    void sellOnePaidWithAHundred()
    {
        station.settings.cfg_imprime = true; // for the close to have its key
        station.printer.name = "./PDF";
        sell({"1"});
        press(cash);
        user.type("100");
        user.press(Qt::ALT | Qt::Key_C);
    }
    void addEarlierSales()
    {
        // Both sales are closed and older than the one a test adds. The second has 0 as ncot1, for
        // which the list shows its numcot1, 500; only the first is marked lcloud, which gives the
        // two different colours.
        otherStation.runScript(R"(
            INSERT INTO cot1 (numcot1, ncot1, fcot1, total, lcerrada, lcloud) VALUES
                (900, 41, '2024-03-02', 10, 1, 1), (500, 0, '2024-03-01', 20, 1, 0);
            INSERT INTO datcot1 (numcot1, claveprod, totalprod) VALUES (900, 1, 10), (500, 2, 20))");
    }

    /// One of the buttons that the page never shows, by its caption or its tip.
    void pressHidden(const QString& text)
    {
        for (auto* button : desktop.activeForm()->findChildren<QPushButton*>()) {
            // isHidden() is true for a widget that was itself hidden, not for one that merely lies
            // on a page out of view. A button of the other tab is therefore not taken for a hidden
            // one.
            if (button->isHidden() && (button->text() == text || button->toolTip().startsWith(text)))
                return user.run([this, button] { desktop.activeForm()->press(*button); });
        }
        ADD_FAILURE() << "no hidden button " << text.toStdString();
    }

    /// The box of the active form that shows \a field.
    QLineEdit* boxOf(const QString& field)
    {
        for (auto* box : desktop.activeForm()->findChildren<TextBox*>()) {
            // Goes by the field the box is bound to, not by a name or a tip. The result is null
            // when the form has no such box.
            if (box->source().field().name == field)
                return box;
        }
        return nullptr;
    }

    const QString cash = "Kzcmdbutton7";
    const QString customer = "Kzcmdbutton3";
    const QString notes = "Kzcmdbutton17";
};

TEST_F(SaleScreen, ASplitIsAcceptedOnlyWhenItAddsUpAndThenLocksTheSale)
{
    sell({"10", "1"});
    EXPECT_EQ(shownTotal(), "$24.21");
    openSplit();
    // The total is 1.01 + 23.20 = 24.21 and the two amounts make 24.20. One cent is missing, and
    // neither closing nor accepting gets past it until the third box takes 0.01.
    user.type("4.2\n20\n");
    user.press(Qt::CTRL | Qt::Key_K);
    user.press(Qt::ALT | Qt::Key_A);
    EXPECT_TRUE(user.answers("no es igual al Total"));
    user.type("0.01");
    user.click(desktop.activeForm()->findChild<QCheckBox*>());
    user.press(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(stored("SELECT importe FROM frm_pgo2"), "4.2|20|0.01");
    EXPECT_EQ(stored("SELECT total, lcerrar, lscredito FROM cot1"), "24.21 1 1");

    // On the locked sale these buttons do nothing, without a message or a new window. The quantity
    // typed below is ignored as well, while the cash dialog still opens.
    for (const char* member : {"Kzcmdbutton15", "Kzcmdbutton4", "Kzcmdbutton5", "Kzcmdbutton2"})
        press(member);
    EXPECT_EQ(activeCaption() + user.message(), "Punto de Venta");
    clickCell(0, 3);
    user.type("5\n");
    EXPECT_EQ(stored("SELECT cantprod FROM datcot1"), "1|1");
    press(cash);
    EXPECT_EQ(activeCaption(), "Cambio");
}

TEST_F(SaleScreen, ASaleLockedByItsSplitStillTakesTheBatchThatItsCloseNeeds)
{
    station.user.sys_lmodprecio = 2;
    sell({"4"});
    openSplit();
    user.press(Qt::ALT | Qt::Key_A);
    // The close is refused for the missing batch, although the split has already locked the line.
    // Column 9 must stay open for it, or the sale could never be closed.
    press("Kzcmdbutton14");
    EXPECT_TRUE(user.answers("controlados por lote"));
    clickCell(0, 4, Qt::RightButton);
    EXPECT_FALSE(QApplication::activePopupWidget()) << "the price menu of a locked sale";
    clickCell(0, 9);
    user.type("L-7\n");
    press("Kzcmdbutton14");
    EXPECT_EQ(stored("SELECT lote, cantprod, totalprod FROM datcot1"), "L-7 1 34");
    // The first sale is closed, and the second row is the new sale opened after it.
    EXPECT_EQ(stored("SELECT lcerrada FROM cot1"), "1|0");

    // Escape leaves the code entry of the new sale. The way back to the closed one goes through
    // the list, by its first row.
    user.type("\x1b");
    user.press(Qt::CTRL | Qt::Key_Tab);
    clickCell(0, 0);
    user.press(Qt::CTRL | Qt::Key_Tab);
    EXPECT_FALSE(view().isEnabled()) << "a closed sale keeps its batches";
}

TEST_F(SaleScreen, AnAdministratorCanMendASplitThatALaterLineHasSpoiled)
{
    station.user.sys_nivusuario = 1;
    sell({"2"});
    openSplit();
    user.press(Qt::ALT | Qt::Key_A);
    openSplit();
    // The stored split already adds up to the 14.00 of the sale, and so the 5 is not taken.
    user.type("5");
    user.press(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(stored("SELECT importe FROM frm_pgo2"), "0|14|0");

    user.press(Qt::ALT | Qt::Key_N);
    // A second line raises the total to 28.00, which the stored 14 no longer covers. Now the first
    // box takes its 14, and 14 + 14 is accepted.
    user.type("2\n\n\x1b");
    openSplit();
    user.type("14");
    user.press(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(stored("SELECT importe FROM frm_pgo2"), "14|14|0");

    // The sale now has a charge in cxc but no split rows. The form says so, and the empty split
    // cannot be accepted because its sum is not the total.
    otherStation.runScript("INSERT INTO cxc (numcot1) SELECT numcot1 FROM cot1; DELETE FROM frm_pgo2");
    openSplit();
    EXPECT_TRUE(user.answers("No encontrado"));
    user.press(Qt::ALT | Qt::Key_A);
    EXPECT_TRUE(user.answers("no es igual al Total"));
    EXPECT_EQ(activeCaption(), "Punto de Venta");
}

TEST_F(SaleScreen, CashGivesItsChangeFromTheDialogAndFromThePage)
{
    sell({"1"});
    const QString payment = "SELECT pago, cambio FROM cot1 LIMIT 1";
    press(cash);
    // A scanned barcode and a 1OO with letters are not taken as cash; only the last 100 counts,
    // and its change is 100 - 23.20 = 76.80.
    user.type("7501000000012\n1OO\n100");
    user.press(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(stored(payment), "100 76.8");
    EXPECT_EQ(withTip("Cambio a regresar")->text(), "$76.80");

    user.press(Qt::Key_F9);
    user.type("20\n");
    EXPECT_EQ(stored(payment), "20 -3.2");
    user.press(Qt::Key_F9);
    user.type("50");
    // The amount is still in its box without an Enter, and the next sale must store it first.
    // There are two sales from here on, and the LIMIT 1 in the query keeps to the first.
    user.press(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(stored(payment), "50 26.8");
}

TEST_F(SaleScreen, APaymentThatFallsShortIsNotShownAsChange)
{
    sell({"1"});
    const auto captions = [this] {
        QStringList texts;
        for (const QLabel* label : desktop.activeForm()->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    };

    press(cash);
    user.type("20\n");
    EXPECT_EQ(stored("SELECT pago, cambio FROM cot1 LIMIT 1"), "20 -3.2");
    EXPECT_TRUE(captions().contains("FALTA"));
    EXPECT_FALSE(captions().contains("CAMBIO"));
    // The caption carries the meaning of the sign: the box shows 3.20 without a minus, while the
    // table keeps -3.2.
    EXPECT_EQ(boxOf("cambio")->text(), "3.20") << "in the cash dialog, where Enter puts the cursor";
    // Passing through the change box must not store the 3.20 it shows as if it had been typed,
    // which would turn the shortage into change.
    user.type("\n\n");
    EXPECT_EQ(activeCaption(), "Punto de Venta") << "the dialog was left";
    EXPECT_EQ(stored("SELECT cambio FROM cot1 LIMIT 1"), "-3.2");
    press(cash);
    user.type("30\n");
    EXPECT_EQ(boxOf("cambio")->text(), "6.80");
    EXPECT_TRUE(captions().contains("CAMBIO"));
    user.type("\n\n");

    QLineEdit* paymentBox = boxOf("pago");
    ASSERT_TRUE(paymentBox);
    user.click(paymentBox);
    // Tab leads from the payment into the change box, where the amount stands without the currency
    // sign. The next Tab leaves it and the sign returns, again with nothing stored.
    user.type("20\t");
    EXPECT_EQ(stored("SELECT pago, cambio FROM cot1 LIMIT 1"), "20 -3.2");
    EXPECT_TRUE(captions().contains("FALTA"));
    EXPECT_FALSE(captions().contains("CAMBIO"));
    EXPECT_EQ(withTip("Cambio a regresar")->text(), "3.20") << "what is missing, also with the cursor in it";
    user.type("\t");
    EXPECT_EQ(withTip("Cambio a regresar")->text(), "$3.20");
    EXPECT_EQ(stored("SELECT cambio FROM cot1 LIMIT 1"), "-3.2");

    user.click(paymentBox);
    user.type("30\t\t");
    EXPECT_EQ(withTip("Cambio a regresar")->text(), "$6.80");
    EXPECT_TRUE(captions().contains("CAMBIO"));
}

TEST_F(SaleScreen, OnceCashIsReceivedTheChangeFollowsEveryNewTotal)
{
    station.user.sys_nivusuario = 1; // who may still add to a sale after its split
    station.user.sys_lvajust = 1;
    sell({"1"});
    const auto addLine = [this](const QString& code) {
        user.press(Qt::ALT | Qt::Key_N);
        user.type(code + "\n\n\x1b");
    };
    const QString payment = "SELECT total, pago, cambio FROM cot1";
    addLine("2");
    // The change stays at 0 as long as no cash has been received, instead of going to -37.2.
    EXPECT_EQ(stored(payment), "37.2 0 0") << "a sale without cash";
    press(cash);
    user.type("100\n\n\n");
    EXPECT_EQ(stored(payment), "37.2 100 62.8");

    // Enters the change box and leaves it by Tab, so that the typed amount is taken as a change
    // given by hand.
    const auto typeChange = [this](const QString& change) {
        user.click(withTip("Cambio a regresar"));
        user.type(change + '\t');
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* stored;
        const char* shown;
    };
    // Each step starts from the sale that the one before left, and the order cannot be altered.
    // The first line is 23.20, later 3 × 23.20 = 69.60, less 10 % 62.64, and with 2 pieces 41.76;
    // to these come the 14.00 of product 2 and, until it is removed, another 23.20.
    const Step steps[] = {
        {"a line added", [&] { addLine("1"); }, "60.4 100 39.6", "$39.60"},
        {"a quantity, which leaves the cash short",
         [&] {
             clickCell(0, 3);
             user.type("3\n");
         },
         "106.8 100 -6.8", "$6.80"},
        {"a discount",
         [&] {
             clickCell(0, 6);
             user.type("10\n");
         },
         "99.84 100 0.16", "$0.16"},
        {"a line removed",
         [&] {
             clickCell(2, 0);
             press("Kzcmdbutton5");
             ASSERT_TRUE(user.answers("¿Desea eliminar la partida?", Answer::Yes));
         },
         "76.64 100 23.36", "$23.36"},
        {"a change typed by hand, and an edit that keeps the total",
         [&] {
             // A series number leaves the total at 76.64, and the typed 20 stays. A new total, as
             // in the next step, replaces the typed amount by the calculated one.
             typeChange("20");
             clickCell(0, 8);
             user.type("S-1\n");
         },
         "76.64 100 20", "$20.00"},
        {"a change typed by hand, and then a new total",
         [&] {
             typeChange("30");
             clickCell(0, 3);
             user.type("2\n");
         },
         "55.76 100 44.24", "$44.24"},
        {"a split, by which a card pays 50.00",
         [&] {
             // The change is now counted against the cash part only: 100 - 5.76 = 94.24. The line
             // added afterwards raises the total to 69.76, the card still pays 50, the cash 19.76,
             // and the change is 80.24.
             openSplit();
             user.type("50\n5.76\n");
             user.press(Qt::ALT | Qt::Key_A);
         },
         "55.76 100 94.24", "$94.24"},
        {"a line after the split, whose rest the cash pays", [&] { addLine("2"); }, "69.76 100 80.24",
         "$80.24"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(user.message(), "");
        EXPECT_EQ(stored(payment), step.stored);
        EXPECT_EQ(withTip("Cambio a regresar")->text(), step.shown);
    }
    press(cash);
    // The dialog has to show the amount that the page recalculated, not the one from its last use.
    EXPECT_EQ(boxOf("cambio")->text(), "$80.24") << "in the cash dialog";
}

TEST_F(SaleScreen, NoCashBoxTakesANegativeAmountNorGoesOnToWhatLeftIt)
{
    sellOnePaidWithAHundred();
    const QString payment = "SELECT pago, cambio, lcerrada FROM cot1";
    ASSERT_EQ(stored(payment), "100 76.8 0");

    // Looks the button up when a case is run, on the form that is active by then.
    const auto button = [this](const QString& member) {
        return desktop.activeForm()->findChild<QWidget*>(member);
    };
    struct Case {
        const char* what;
        bool inTheDialog;
        std::function<void()> leave;
    };
    // Each way out is tried with -5 in the box and differs only in what leave does. The flag tells
    // which box gets the amount and which form must still be active after the refusal.
    const Case cases[] = {
        {"the dialog's box, and Tab", true, [&] { user.type("\t"); }},
        {"the dialog's Cerrar, by its key", true, [&] { user.press(Qt::ALT | Qt::Key_C); }},
        {"the dialog's Cerrar, by a click", true,
         [&] {
             for (auto* close : desktop.activeForm()->findChildren<QPushButton*>())
                 user.click(close);
         }},
        {"the page's box, and Tab", false, [&] { user.type("\t"); }},
        {"the page's box, and the close by its key", false, [&] { user.press(Qt::ALT | Qt::Key_I); }},
        {"the page's box, and a click on Imprimir", false, [&] { user.click(button("Kzcmdbutton14")); }},
        {"the page's box, and the key of a button that it shows", false, [&] { press("Kzcmdbutton2"); }},
        {"the page's box, and the key of one that it does not", false, [&] { press(cash); }},
        {"the dialog's box, and its close by Ctrl+K", true, [&] { user.press(Qt::CTRL | Qt::Key_K); }},
        {"the dialog's box, and the toolbar's close", true, [&] { user.click(widget("otoolbar.cmdClose")); }},
        {"the page's box, and the close of the form", false, [&] { user.press(Qt::CTRL | Qt::Key_K); }},
        {"the page's box, and the form's close box", false,
         [&] { user.run([this] { desktop.activeForm()->close(); }); }},
        {"the page's box, and the toolbar's save", false, [&] { user.click(widget("otoolbar.cmdSave")); }},
        {"the page's box, and another sale", false, [&] { user.press(Qt::CTRL | Qt::Key_A); }},
        {"the page's box, and the next sale", false, [&] { user.press(Qt::CTRL | Qt::Key_N); }},
        {"the page's box, and a click on the list", false,
         [&] { user.click(pages().tabBar(), pages().tabBar()->tabRect(1).center()); }},
        {"the page's box, and the list's key", false, [&] { user.press(Qt::CTRL | Qt::Key_Tab); }},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.what);
        if (given.inTheDialog) {
            press(cash);
        } else {
            user.click(&view()); // from the lines, for the box to be entered anew
            user.click(boxOf("pago"));
        }
        user.type("-5");
        given.leave();
        ASSERT_TRUE(user.answers("Ningún importe puede ser negativo."));
        ASSERT_EQ(activeCaption(), given.inTheDialog ? "Cambio" : "Punto de Venta") << "nothing went on";
        EXPECT_EQ(pages().currentIndex(), 0);
        // The refusal has to do more than keep the stored cash: the cursor returns to the box with
        // the old amount selected, and the next key replaces it.
        EXPECT_EQ(QApplication::focusWidget(), boxOf("pago")) << "for the cash to be typed again";
        EXPECT_EQ(boxOf("pago")->selectedText(), "100.00") << "over the cash that it kept";
        EXPECT_EQ(stored(payment), "100 76.8 0");
        // Leaves the dialog with the cash it kept, so that every case begins on the page.
        if (given.inTheDialog)
            user.press(Qt::ALT | Qt::Key_C);
        // The box shows the currency sign only while the cursor is elsewhere, which depends on the
        // case. The sign is dropped before comparing.
        EXPECT_EQ(withTip("Cambio a regresar")->text().remove('$'), "76.80");
    }
    // After all those refusals the box still works: 45 - 23.20 = 21.80.
    user.type("45\t");
    EXPECT_EQ(stored(payment), "45 21.8 0");
    press(cash);
    user.type("-5");
    user.press(Qt::ALT | Qt::Key_C);
    ASSERT_TRUE(user.answers("Ningún importe puede ser negativo."));
    // The dialog takes a good amount after a refused one, and the key that was refused before now
    // closes it.
    user.type("30\t");
    user.press(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(stored(payment), "30 6.8 0");
    press(cash);
    user.type("20");
    user.press(Qt::CTRL | Qt::Key_K);
    EXPECT_EQ(activeCaption(), "Punto de Venta");
    EXPECT_EQ(stored(payment), "20 -3.2 0") << "the cash that the close takes, with its change";
}

/// A charge typed into a line and refused as the sale is stored or closed keeps the cashier on the line,
/// which keeps the charge that it had; so does a quantity that is no number, where the cell is not left
/// first.
TEST_F(SaleScreen, ARefusedEditOfALineKeepsTheCashierOnTheSaleWhateverWouldStoreOrCloseIt)
{
    station.user.sys_lvajust = 1;
    sell({"1"});
    const QString line = "SELECT cantprod, porccargo, totalprod FROM datcot1";
    ASSERT_EQ(stored(line), "1 0 23.2");
    // Column numbers of the grid, counted from 0.
    constexpr int quantity = 3;
    constexpr int charge = 5;
    struct Way {
        const char* name;
        std::function<void()> leave;
        // Set where the way out takes the cursor from the cell before anything else happens. The
        // second half of the loop, with a quantity that is no number, does not apply there.
        bool leavesTheCell = false;
    };
    const Way ways[] = {
        {"Ctrl+K", [&] { user.press(Qt::CTRL | Qt::Key_K); }},
        {"the close box", [&] { user.run([this] { desktop.activeForm()->close(); }); }},
        {"the toolbar's save", [&] { user.click(widget("otoolbar.cmdSave")); }},
        {"the next sale", [&] { user.press(Qt::CTRL | Qt::Key_N); }},
        {"the list", [&] { user.click(pages().tabBar(), pages().tabBar()->tabRect(1).center()); }, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        clickCell(0, charge);
        user.type("-5");
        way.leave();
        ASSERT_TRUE(user.answers("El porcentaje de cargo no puede ser negativo"));
        ASSERT_EQ(activeCaption(), "Punto de Venta");
        EXPECT_EQ(pages().currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), &view());
        // The cursor is back in the very cell that was refused, which shows its former 0.00 and
        // not the -5.
        EXPECT_EQ(lines().currentColumn(), charge);
        EXPECT_EQ(cell(0, charge), "0.00");
        EXPECT_EQ(stored(line), "1 0 23.2");
        if (way.leavesTheCell)
            continue;

        clickCell(0, quantity);
        user.type("1a");
        way.leave();
        EXPECT_EQ(notice(), "El número no es válido.");
        ASSERT_EQ(activeCaption(), "Punto de Venta");
        // Gives up the unfinished quantity; the next way would otherwise start with an open,
        // invalid cell.
        user.type("\x1b");
    }
    clickCell(0, charge);
    user.type("5");
    user.press(Qt::CTRL | Qt::Key_K);
    EXPECT_EQ(activeCaption(), "");
    // The same key does close the form once the charge is valid, and stores it on the way: 23.20
    // plus 5 % is 24.36.
    EXPECT_EQ(stored(line), "1 5 24.36");
}

/// Cash dropped on the page's box is cash typed there, and the close takes it as the box shows it, or not at
/// all.
TEST_F(SaleScreen, CashDroppedOnItsBoxIsTakenAsTypedCash)
{
    sellOnePaidWithAHundred();
    const QString payment = "SELECT pago, cambio, lcerrada FROM cot1";

    // Takes the cursor off the payment box, so that the drop reaches a box that nobody is typing
    // in.
    user.click(&view());
    user.drop(boxOf("pago"), "99 ab");
    user.press(Qt::ALT | Qt::Key_I);
    ASSERT_EQ(activeCaption(), "Punto de Venta");
    EXPECT_EQ(notice(), "El número no es válido.");
    EXPECT_EQ(QApplication::focusWidget(), boxOf("pago"));
    // Text that is no number stays for the cashier to see, unlike a negative amount, which gives
    // way to the cash kept before.
    EXPECT_EQ(boxOf("pago")->text(), "99 ab");

    user.click(&view());
    EXPECT_EQ(boxOf("pago")->text().remove('$'), "100.00") << "back in the box, with the cash that it kept";
    // The click before this one brought the kept amount back but left the cursor in the box. Only
    // this second one moves to the lines.
    user.click(&view());
    user.drop(boxOf("pago"), "-5");
    user.press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(user.answers("Ningún importe puede ser negativo."));
    ASSERT_EQ(activeCaption(), "Punto de Venta");
    EXPECT_EQ(boxOf("pago")->selectedText(), "100.00");
    EXPECT_EQ(stored(payment), "100 76.8 0");

    user.click(&view());
    user.drop(boxOf("pago"), "45");
    user.press(Qt::ALT | Qt::Key_I);
    // 45 - 23.20 = 21.80, and the sale is closed. The row after the bar is the new sale, without
    // cash.
    EXPECT_EQ(stored(payment), "45 21.8 1|0 0 0") << "and the next sale";
}

TEST_F(SaleScreen, AnEmptySeriesOrBatchColumnGivesItsRoomToTheDescriptionAndATypedOneShowsWhole)
{
    sell({"1", "2"});
    constexpr int description = 2;
    constexpr int series = 8;
    constexpr int batch = 9;
    // Asks for the width at each call, because the columns change as texts are typed.
    const auto widthOf = [this](int column) { return view().horizontalHeader()->sectionSize(column); };
    const auto fits = [&](int column, const QString& text) {
        return view().fontMetrics().horizontalAdvance(text) < widthOf(column);
    };
    const int emptyColumnsLeave = widthOf(description);
    EXPECT_LT(widthOf(series), view().fontMetrics().horizontalAdvance("Datos particulares"));

    const QString batchText = "L2024-0815-A-77";
    const QString seriesText = "SN-4471-XK-2209-B";
    clickCell(0, batch);
    user.type(batchText + "\n");
    clickCell(1, series);
    user.type(seriesText + "\n");
    // One line has only a batch and the other only a series, so each joined pair is a single text.
    // Both columns must hold an empty text and not NULL, since NULL would blank the pair and drop
    // it from the list.
    EXPECT_EQ(stored("SELECT group_concat(lote || series) FROM datcot1"), batchText + ',' + seriesText);
    EXPECT_TRUE(fits(batch, batchText));
    EXPECT_TRUE(fits(series, seriesText));
    // The room for the two columns comes out of the description, which was wider while they were
    // empty.
    EXPECT_LT(widthOf(description), emptyColumnsLeave);
}

TEST_F(SaleScreen, TheCustomerComesFromTheLookupOrAKeyAndSetsThePrices)
{
    station.settings.cfg_change = true;
    sell({});
    const QString taken = "SELECT ncliente, numclien, empresa FROM cot1";
    // Opens the customer list from the sale, agrees to the change of customer and types a search,
    // but leaves the choice in the list to the caller.
    const auto lookUp = [this](const QString& typed) {
        press(customer);
        ASSERT_TRUE(user.answers("¿Desea Cambiarlo?", Answer::Yes));
        user.type(typed);
    };
    const auto typeKey = [this](const QString& key, Answer answer) {
        user.click(withTip("Teclee el Nº"));
        // Selects whatever the box holds, so that the new key replaces it instead of being added
        // to it.
        user.press(Qt::Key_End);
        user.press(Qt::SHIFT | Qt::Key_Home);
        user.type(key + '\n');
        ASSERT_TRUE(user.answers("¿Desea Cambiarlo?", answer));
    };

    lookUp("garcía\n\n"); // Enter in the list chooses nobody
    EXPECT_EQ(stored(taken), "1  PUBLICO EN GENERAL");
    lookUp("_A");
    EXPECT_THAT(column(3), ElementsAre("Precio 2", "P. Oferta"));
    EXPECT_EQ(cell(1, 4, Qt::BackgroundRole), QColor(244, 210, 210));
    press("Kzcmdbutton1");
    user.press(Qt::ALT | Qt::Key_N);
    user.type("1\n\n\x1b");
    // The customer's price applies to the line added after he was chosen: 22.04 instead of 23.20.
    EXPECT_EQ(shownTotal(), "$22.04");

    // The key is found although typed in lower case, but this customer is restricted. The box is
    // emptied, while the sale stays with the customer it had.
    typeKey("c-003", Answer::Yes);
    EXPECT_TRUE(user.answers("El cliente:Taquería El Güero tiene rstringidas"));
    EXPECT_EQ(withTip("Teclee el Nº")->text(), "");
    EXPECT_EQ(stored(taken), "2 C-002 García Hermanos");
    // An unknown key changes nothing when the question is declined, and the box shows the former
    // key again. When it is accepted, the sale goes back to the general public, customer 1 without
    // a key.
    typeKey("nadie", Answer::No);
    EXPECT_EQ(stored(taken), "2 C-002 García Hermanos");
    EXPECT_EQ(withTip("Teclee el Nº")->text(), "C-002");
    typeKey("nadie", Answer::Yes);
    EXPECT_EQ(stored(taken), "1  PUBLICO EN GENERAL");
}

TEST_F(SaleScreen, KeyAndNotesAreTypedBesideTheFormAndFollowItsSale)
{
    sell({});
    user.click(withTip<QPushButton>("Selecciona un cliente"));
    EXPECT_TRUE(user.answers("no se puede cambiar"));
    press(customer);
    // The key typed beside the form is stored in capitals, even when the entry is left by Escape.
    user.type("x-9\x1b");
    EXPECT_EQ(withTip("Teclee el Nº")->text(), "X-9");
    press(notes);
    user.type("Sin bolsa");
    // A click into the lines moves the cursor to the sale form while the notes stay open. Ctrl+N
    // then works on the sale and has to store the note with the sale it was typed for.
    user.click(widget("frmCotiza.Pageframe1.Page1.kzGrid2"), QPoint(20, 60));
    user.press(Qt::CTRL | Qt::Key_N);
    user.type("\x1b");
    press(notes);
    // The sale and a single notes form. Asking for the notes again must not open another.
    EXPECT_EQ(desktop.forms().size(), 2);
    user.type("Con factura");
    user.press(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(stored("SELECT ncliente, numclien, notas FROM cot1"), "1 X-9 Sin bolsa|1  Con factura");

    press(notes);
    // Closing the sale closes the notes that belong to it.
    user.run([this] { desktop.findWindow("frmCotiza")->requestClose(); });
    EXPECT_THAT(desktop.forms(), IsEmpty());
}

/// The next sale starts with what was typed into the one before stored. A box that does not take what was
/// typed keeps the cashier on that sale, as it does for every other command, until it is mended.
TEST_F(SaleScreen, ANewSaleStoresWhatWasTypedIntoTheLastOneAndWaitsForABoxThatRefusesIt)
{
    sell({});
    const QString sales = "SELECT notas, pago FROM cot1";
    user.run([this] { station.areas.use("cot1").set("notas", "Sin bolsa"); }); // as a dialog leaves it
    QDate date;
    // The box is bound to the local date, into which an accepted text is written. The page becomes
    // its parent and owns it.
    auto* box = new TextBox(context, ControlSource(date));
    box->setParent(widget("frmCotiza.Pageframe1.Page1"));
    box->show();
    user.click(box);
    // There is no month 13, and so the box keeps its text and holds up the next sale.
    user.type("2024.13.45");
    user.press(Qt::CTRL | Qt::Key_N);
    EXPECT_TRUE(notice().contains("AAAA.MM.DD"));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "2024.13.45") << "to be mended";
    // The note set above is not stored yet either: the refusal comes before anything of the sale
    // is written.
    EXPECT_EQ(stored(sales), " 0") << "no next sale";
    user.type("2024.12.24");
    user.press(Qt::CTRL | Qt::Key_N);
    user.type("\x1b");
    EXPECT_EQ(stored(sales), "Sin bolsa 0| 0");
    EXPECT_EQ(date, QDate(2024, 12, 24));

    user.run([this] { station.areas.use("cot1").set("notas", "Con bolsa"); });
    user.click(boxOf("pago"));
    user.type("-5");
    user.press(Qt::CTRL | Qt::Key_N);
    ASSERT_TRUE(user.answers("Ningún importe puede ser negativo."));
    EXPECT_EQ(QApplication::focusWidget(), boxOf("pago"));
    EXPECT_EQ(boxOf("pago")->selectedText(), "0.00") << "over the cash that the sale kept";
    // Here the note is already stored when the cash is refused, but no third sale has begun and
    // the payment is still 0.
    EXPECT_EQ(stored(sales), "Sin bolsa 0|Con bolsa 0") << "no next sale, and no cash that was refused";
    user.type("45");
    user.press(Qt::CTRL | Qt::Key_N);
    user.type("\x1b");
    EXPECT_EQ(stored(sales), "Sin bolsa 0|Con bolsa 45| 0");
}

TEST_F(SaleScreen, TheListShowsStatesAndFindsAndOrdersSales)
{
    addEarlierSales();
    sell({"1"});
    user.press(Qt::CTRL | Qt::Key_Tab);
    // The third number belongs to the sale just made and is left open.
    EXPECT_THAT(column(0), ElementsAre("41", "500", testing::_));
    EXPECT_THAT((std::vector{cell(0, 3, Qt::BackgroundRole), cell(1, 3, Qt::BackgroundRole),
                             cell(2, 3, Qt::BackgroundRole)}),
                ElementsAre(QColor(175, 243, 215), QColor(255, 255, 204), QColor(244, 210, 210)));
    clickCell(1, 0);
    // Neither the deletion key nor the button's own member may act on a closed sale, not even with
    // the question that comes before a deletion.
    user.press(Qt::ALT | Qt::Key_Q);
    press("Kzcmdbutton5");
    EXPECT_EQ(user.message(), "") << "a closed sale was open to its function keys";

    user.run([this] { pages().widget(1)->findChild<QComboBox*>()->setCurrentIndex(1); });
    // The chosen order runs with the dates of the sales: 1 March, 2 March and then today's.
    EXPECT_THAT(column(2), ElementsAre("$20.00", "$10.00", "$23.20"));
    const auto search = [this](const QString& number) {
        user.click(withTip("Escriba el Nº del documento"));
        user.type(number + '\n');
    };
    // No sale has number 40. The form stays on the list and moves to the next one, 41, while an
    // exact number opens its sale on the first page.
    search("40");
    EXPECT_EQ(std::pair(pages().currentIndex(), station.areas.use("cot1").get("ncot1")),
              std::pair(1, Value(41)));
    search("41");
    EXPECT_EQ(pages().currentIndex(), 0);
    EXPECT_THAT(column(7), ElementsAre("10.00"));

    user.press(Qt::CTRL | Qt::Key_Tab);
    user.click(withTip("Escriba el Nº del documento"));
    // Without an Enter the search is still pending when the new sale begins. It must not be
    // carried out afterwards, or the form would show sale 41 with its 10.00.
    user.type("41");
    user.press(Qt::CTRL | Qt::Key_N);
    user.type("2\n\n\x1b");
    EXPECT_THAT(column(7), ElementsAre("14.00")) << "the abandoned search took the form off the new sale";

    user.press(Qt::CTRL | Qt::Key_Tab);
    search("42"); // and so on no sale at all
    // Without a current sale the button does nothing, the total shows zero and the grid is empty,
    // and the form can still be closed.
    press(cash);
    EXPECT_EQ(std::pair(shownTotal(), column(7)), std::pair(QString("$0.00"), QStringList()));
    user.press(Qt::CTRL | Qt::Key_K);
    EXPECT_EQ(activeCaption(), "");
}

TEST_F(SaleScreen, TheHiddenControlsSwitchTheTaxCheckTheRatesAndGiveAnOrder)
{
    sell({});
    pressHidden("Asigna Nº pedido");
    EXPECT_TRUE(user.answers("Se necesita que primero indique el producto."));
    user.press(Qt::ALT | Qt::Key_N);
    // Products 1 and 7 cost 23.20 and 35.00 with tax, 58.20 in all. Divided by 1.16 that is 50.17,
    // which leaves 8.03 of tax.
    user.type("1\n\n7\n\n\x1b");
    pressHidden("Descuentos y Bonificaciones");
    EXPECT_EQ(user.message(), "") << "one tax rate for all lines";

    const QString totals = "SELECT subtotal, iva, total, lcalciva FROM cot1";
    pressHidden("Sin IVA");
    EXPECT_EQ(stored(totals), "50.17 8.03 58.2 0") << "the sale had no tax switched on to take off";
    // Only after the tax has been switched on can it be taken off. The whole 58.20 then becomes
    // the subtotal and the total stays as it was.
    pressHidden("Con IVA");
    pressHidden("Sin IVA");
    EXPECT_EQ(stored(totals), "58.2 0 58.2 0");
    EXPECT_EQ(withTip("Importe del IVA")->text(), "$0.0000");

    user.press(Qt::ALT | Qt::Key_N);
    user.type("2\n\n\x1b");
    pressHidden("Descuentos y Bonificaciones");
    EXPECT_TRUE(user.answers("diferentes % de IVA"));

    // The highest order number so far is 000041, on another sale. The pending amounts are set to 0
    // for the order to fill them in again.
    otherStation.runScript("INSERT INTO cot1 (numcot1, numpedido) VALUES (5, '000041');"
                           "UPDATE datcot1 SET pendientes = 0");
    const QString order = "SELECT numpedido, pedfecha FROM cot1 WHERE numcot1 <> 5";
    const QString today = Value(station.clock.now().date()).text();
    pressHidden("Asigna Nº pedido");
    // A second press must keep 000042 and not use up another number.
    pressHidden("Asigna Nº pedido");
    EXPECT_EQ(stored(order), "000042 " + today);
    EXPECT_EQ(stored("SELECT claveprod, entregados, pendientes FROM datcot1"), "1 0 1|7 1 0|2 0 1");

    pressHidden("Asigna Nº de remisión");
    EXPECT_TRUE(user.answers("Esta opción no esta disponible para Usted."));
    EXPECT_EQ(stored("SELECT remision FROM cot1 WHERE numcot1 <> 5"), "");
    user.run([this] { station.areas.use("cot1").set("empresa", ""); });
    // With the name missing, the second button complains of the name and no longer of the rights,
    // which shows that the name is checked first.
    for (const char* needsTheName : {"Control de Créditos", "Asigna Nº de remisión"}) {
        pressHidden(needsTheName);
        EXPECT_TRUE(user.answers("primero indique el nombre del cliente"));
    }
}

TEST_F(SaleScreen, EachOpeningStartsASaleAndOnlyLevelOneDeletesAny)
{
    sell({"1"});
    // Without level one the key neither deletes nor asks; the sale is still there when the form
    // opens again.
    user.press(Qt::CTRL | Qt::Key_E);
    user.press(Qt::CTRL | Qt::Key_K);
    station.user.sys_nivusuario = 1;
    sell({});
    EXPECT_TRUE(desktop.activeForm()->isMaximized());
    EXPECT_EQ(stored("SELECT total FROM cot1"), "23.2|0");

    user.press(Qt::CTRL | Qt::Key_E);
    EXPECT_TRUE(user.answers("¿Desea eliminar", Answer::Yes));
    EXPECT_EQ(stored("SELECT total FROM cot1"), "23.2");
    // Once the empty sale is gone the form moves to the one that remains, with its line.
    EXPECT_THAT(column(7), ElementsAre("23.20"));
}

TEST_F(SaleScreen, OpenedOnOneSaleItStaysOnIt)
{
    addEarlierSales();
    open({.nNumCot1 = 900});
    // The keys that would start another sale or move to one do nothing when the form was opened
    // for a given sale.
    for (const Qt::Key key : {Qt::Key_N, Qt::Key_S, Qt::Key_U, Qt::Key_A})
        user.press(Qt::CTRL | key);
    EXPECT_EQ(shownTotal(), "$10.00");
    user.press(Qt::CTRL | Qt::Key_K);

    // Sale 7 does not exist. Both messages appear, no form stays open, and no new sale is made in
    // its place.
    open({.nNumCot1 = 7, .sCXC = true});
    EXPECT_TRUE(user.answers("Operación de Venta Nº 7"));
    EXPECT_TRUE(user.answers("Cuentas por Cobrar"));
    EXPECT_EQ(activeCaption(), "");
    EXPECT_EQ(stored("SELECT count(*) FROM cot1"), "2");
}

} // namespace
} // namespace dolvex
