/*
 * Drives the sale form from keyboard and mouse through the close of a sale, and checks the result
 * in the station's database, in the CRM and on the printed ticket. Each test starts from the
 * fixture, which logs in and leaves the till to be opened. Lines go in through the code dialog,
 * cells are edited in the grid, payments follow, and the close opens the next sale with its code
 * dialog. Expected rows are compared as flat text, so column order and number format count. The
 * last tests repeat the work on the older till, whose grid has other columns and other rules.
 */
#include "station/connection.h"
#include "support/journey_test.h"
#include "support/printed.h"
#include "sync/pending_sales.h"
#include "ui/framework/controls/text_box.h"
#include "ui/sales/sale_form.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <random>

namespace dolvex {
namespace {

// Values are joined by blanks and rows by bars, so two rows of two values read "1 1|2 2". An empty
// last value leaves its blank behind, which is why some expected texts end in one.
QString textOf(const Rows& rows)
{
    QStringList lines;
    for (const Row& row : rows) {
        QStringList values;
        for (const Value& value : row.values)
            values.append(value.text());
        lines.append(values.join(' '));
    }
    return lines.join('|');
}

class Closing : public JourneyTest {
protected:
    Closing()
    {
        // The tests with a silent server wait these timeouts out, so they are kept at two seconds.
        installation.odbc.connectTimeout = installation.odbc.silenceTimeout = std::chrono::seconds(2);
        startAtHome();
        station().settings.cfg_imprime = true;
    }

    void openTill() { user().click(widget("oMenuP.Kzcmdbutton1")); }
    /// Codes and quantities into the open code dialog, which is then left.
    void capture(const QString& keys) { user().type(keys + '\x1b'); }
    // The same key closes an open sale and, on one that is closed already, only prints its ticket
    // again.
    void close() { user().press(Qt::ALT | Qt::Key_I); }

    QString local(const QString& sql) { return textOf(station().fendro().query(sql)); }
    QString remote(const QString& sql) { return textOf(crm.run(sql)); }
    // Takes the jobs out of the folder, so each call returns only what was printed since the call
    // before.
    std::vector<QStringList> tickets() { return takePrintJobs(home.filePath("PDF")); }
    // The code dialog opens by itself on a new sale. That makes this the sign that a close went
    // through, while a refused close leaves the sale form in front.
    bool isCapturing() { return activeWindow() == "FRMLISTAPRECIOS"; }

    void clickCell(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        // The click goes to the viewport because the cell's rectangle is given in its coordinates,
        // not in those of the view.
        auto* view = widget("frmCotiza.Pageframe1.Page1.kzGrid2")->findChild<QTableView*>();
        user().click(view->viewport(), view->visualRect(view->model()->index(row, column)).center(), button);
    }
    void edit(int row, int column, const QString& text)
    {
        // The typed text takes the place of the cell's value and Enter commits it. The code dialog
        // must have been left first, or it would get the keys.
        clickCell(row, column);
        user().type(text + '\n');
    }
};

TEST_F(Closing, ASaleIsPaidUploadedAndPrintedAndTheNextStarts)
{
    openTill();
    capture("7501000000012\n2\n");
    // The split is made before the cash is entered. The two lines typed into it are the card's
    // amount and then the cash amount.
    user().press(Qt::Key_F6);
    ASSERT_TRUE(user().answers("formas de pago", Answer::Yes));
    user().type("10\n36.40\n");
    user().press(Qt::Key_F1);
    user().press(Qt::Key_F9);
    user().type("50\n\n\n");
    close();

    // The card pays 10.00, so the 50.00 in cash are held against the 36.40 left.
    EXPECT_TRUE(isCapturing());
    // The first sale of a test has recno 2. The row of zeros after it is the new sale that the
    // close has opened.
    EXPECT_EQ(local("SELECT total, pago, cambio, lcerrada, lcloud, ncot1 FROM cot1 WHERE recno > 1"),
              "46.4 50 13.6 1 1 1|0 0 0 0 0 0");
    EXPECT_EQ(remote("SELECT total, learth FROM cot1"), "46.4 1");
    // One sale leaves one payment row for each form used, numbered from 1: form 1 is the card with
    // 10, form 2 the cash with 36.40.
    EXPECT_EQ(remote("SELECT ndoc, formapago, importe FROM cxc"), "1 1 10|2 2 36.4");
    const std::vector<QStringList> printed = tickets();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(reads(printed[0][0], {"Refresco de piña", "46.40", "Tarjeta", "10.00", "Efectivo", "36.40",
                                      "Recibido 50.00", "Cambio 13.60"}));

    // The empty capture only leaves the dialog of the new sale. The close after Ctrl+A must then
    // add neither payments nor an upload, so the counts stay at two and one.
    capture("");
    user().press(Qt::CTRL | Qt::Key_A);
    close();
    EXPECT_EQ(tickets().size(), 1) << "the button repeats the ticket";
    EXPECT_EQ(local("SELECT count(*) FROM cxc"), "2");
    EXPECT_EQ(remote("SELECT count(*) FROM cot1"), "1");
}

// Change is 50 - 46.40 = 3.60 while cash pays the whole sale. Once the card takes 10.00, only
// 36.40 is due in cash and the stored change has to be worked out again as 13.60.
TEST_F(Closing, TheChangeFollowsASplitMadeAfterTheCashWasTaken)
{
    openTill();
    capture("7501000000012\n2\n");
    user().press(Qt::Key_F9);
    user().type("50\n\n\n");
    EXPECT_EQ(local("SELECT cambio FROM cot1 WHERE recno = 2"), "3.6");
    user().press(Qt::Key_F6);
    ASSERT_TRUE(user().answers("formas de pago", Answer::Yes));
    user().type("10\n36.40\n");
    user().press(Qt::Key_F1);
    EXPECT_EQ(local("SELECT pago, cambio FROM cot1 WHERE recno = 2"), "50 13.6");
}

TEST_F(Closing, TheTicketSaysWhatAShortPaymentLacksAndWhatCashCameBesideACard)
{
    openTill();
    capture("7501000000012\n2\n");
    user().press(Qt::Key_F9);
    // Too little cash does not stop the close. The change is stored as a negative number, 40 -
    // 46.40 = -6.40, and the ticket prints it without the sign as what is lacking.
    user().type("40\n\n\n");
    close();
    EXPECT_EQ(local("SELECT pago, cambio FROM cot1 WHERE recno = 2"), "40 -6.4");

    capture("7501000000012\n2\n");
    user().press(Qt::Key_F6);
    ASSERT_TRUE(user().answers("formas de pago", Answer::Yes));
    // The card covers everything and the cash share is 0, so the 50.00 handed over come back
    // whole. The ticket then has no line for cash as a form of payment.
    user().type("46.40\n0\n");
    user().press(Qt::Key_F1);
    user().press(Qt::Key_F9);
    user().type("50\n\n\n");
    close();

    const std::vector<QStringList> printed = tickets();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(reads(printed[0][0], {"TOTAL $46.40", "Efectivo 46.40", "Recibido 40.00", "Falta 6.40"}));
    EXPECT_FALSE(printed[0][0].contains("Cambio"));
    EXPECT_TRUE(reads(printed[1][0], {"TOTAL $46.40", "Tarjeta 46.40", "Recibido 50.00", "Cambio 50.00"}));
    EXPECT_FALSE(printed[1][0].contains("Efectivo"));
}

// Each refused close must leave the sale as it was, so that the next attempt meets the next check.
// The order is a total of zero, the serial number, the lot, and last the sum of the payments.
TEST_F(Closing, ASaleThatIsNotCompleteStaysOpenAndUnchanged)
{
    openTill();
    capture("");
    close();
    ASSERT_TRUE(user().answers("Total de 0"));

    user().press(Qt::Key_F3);
    capture("LIC-003\n\nPAR-500\n\n");
    close();
    ASSERT_TRUE(user().answers("Nº de Serie"));
    // Column 8 holds the serial number and column 9 the lot. The rows follow the order of capture,
    // LIC-003 first and PAR-500 second.
    edit(0, 8, "LV-1");
    close();
    ASSERT_TRUE(user().answers("controlados por lote"));
    edit(1, 9, "L7");

    // Written straight into the table, one short of the total of 783, so that the split and the
    // sale disagree when the close compares them.
    station().fendro().execute(
        "INSERT INTO frm_pgo2 (numcot1, nfp, importe) SELECT numcot1, 2, 782 FROM cot1 "
        "WHERE total > 0");
    close();
    ASSERT_TRUE(user().answers("La suma de los importes no es igual"));
    EXPECT_EQ(local("SELECT max(lcerrada), (SELECT count(*) FROM cxc) FROM cot1"), "0 0");

    // With no split left, the close itself enters the whole total as cash, form 2, both locally
    // and in the CRM.
    station().fendro().execute("DELETE FROM frm_pgo2");
    close();
    EXPECT_EQ(remote("SELECT formapago, importe FROM cxc"), "2 783");
    EXPECT_EQ(local("SELECT importe FROM frm_pgo2 WHERE nfp = 2"), "783");
}

TEST_F(Closing, ASaleClosedAtASilentServerGoesUpOnceWhenTheLinkReturns)
{
    openTill();
    capture("1\n\n");
    // The server goes silent after the capture, so it is the close that meets the dead link. It
    // must still print and go on to the next sale, and count this one as pending.
    crm.goSilent();
    close();
    EXPECT_TRUE(isCapturing());
    EXPECT_EQ(tickets().size(), 1);
    EXPECT_EQ(station().run.nPendientes, 1);

    // With this setting on, the close asks whether to connect again. The answer No keeps the
    // second sale open, so it can be closed once more when the link is back.
    station().settings.cfg_setconinternet = true;
    capture("2\n\n");
    close();
    ASSERT_TRUE(user().answers("Intentar Conectarse", Answer::No));
    EXPECT_FALSE(isCapturing());

    crm.plugIn();
    close();
    ASSERT_TRUE(user().answers("Intentar Conectarse", Answer::Yes));
    EXPECT_TRUE(isCapturing());
    EXPECT_EQ(station().run.nPendientes, 0);
    // The close that reconnects also sends the sale left pending. Two rows, 23.20 from the first
    // sale and 14 from the second, show that neither was sent twice.
    EXPECT_EQ(remote("SELECT total FROM cot1 ORDER BY total"), "14|23.2");
}

TEST_F(Closing, ATicketThatFailsNeitherUndoesTheSaleNorHoldsUpTheNext)
{
    // Without its report form the ticket can't be printed. The message must come after the sale
    // has been stored and uploaded, and must not keep the next one from opening.
    ASSERT_TRUE(QFile::remove(*station().searchPath.find("MINIREM2.frx")));
    openTill();
    capture("1\n\n");
    close();
    ASSERT_TRUE(user().answers("MINIREM2"));
    EXPECT_TRUE(isCapturing());
    EXPECT_EQ(remote("SELECT total, learth FROM cot1"), "23.2 1");
}

/// What a readout, a ticket or a remote row shows as an amount.
Decimal amountIn(QString text)
{
    // Text that is no number gives -1, which no expected amount here equals, so a misread fails
    // the comparison.
    return Decimal::parse(text.remove('$').remove(',')).value_or(-1);
}

/// As a ticket prints an amount: with two decimals, and the thousands parted by commas.
QString written(const Decimal& amount)
{
    QString text = amount.toString(2);
    // Walks left from the decimal point in steps of three: in "1222.70" the point is at 4, so a
    // comma goes in at 1, giving "1,222.70". The limit is 1 for a negative amount, so that
    // "-100.00" gets no comma right after its sign.
    for (qsizetype comma = text.indexOf('.') - 3; comma > (amount < 0 ? 1 : 0); comma -= 3)
        text.insert(comma, ',');
    return text;
}

TEST_F(Closing, TheHeaderAddsUpOnTheScreenTheSplitTheTicketAndInTheCrm)
{
    struct Case {
        const char* what;
        QString product;
        QString keys;
        QString price; ///< Typed, with tax.
        std::array<Decimal, 3> header;
    };
    // In every case the rounded total less the rounded tax gives the subtotal. Five at 99.995 make
    // 499.975, with tax 539.973: the total is 539.97, the tax 40.00, and so the subtotal 499.97.
    // In the second, 25.4375 alone would round to 25.44, and with 2.04 overshoot 27.47 by a cent.
    // In the third, 11.625 becomes 11.63 and holds 1.60 of tax, leaving 10.03, though the net
    // amount of 10.0216 alone would give 10.02.
    const Case cases[] = {
        {"a tie on the subtotal, 499.975",
         "publico = 99.995, porciva = 8",
         "7501000000029\n5\n",
         "",
         {499.97_dec, 40, 539.97_dec}},
        {"a tie on the tax, 2.035",
         "publico = 10.175, porciva = 8",
         "7501000000029\n2.5\n",
         "",
         {25.43_dec, 2.04_dec, 27.47_dec}},
        {"a tie on the total, 11.625", "", "7501000000012\n0.5\n", "23.25", {10.03_dec, 1.6_dec, 11.63_dec}},
    };
    station().user.sys_lmodprecio = 1;
    openTill();
    for (const Case& given : cases) {
        SCOPED_TRACE(given.what);
        const auto& [subtotal, iva, total] = given.header;
        ASSERT_EQ(subtotal + iva, total) << "a case that does not add up";
        // The catalogue is changed before the capture, since the line takes its price and tax rate
        // from the product.
        if (!given.product.isEmpty())
            station().fendro().execute("UPDATE productos SET " + given.product + " WHERE nprod = 2");
        capture(given.keys);
        if (!given.price.isEmpty())
            edit(0, 4, given.price);

        std::array<Decimal, 3> shown;
        for (auto* box : desktop().activeForm()->findChildren<QLineEdit*>()) {
            // The boxes are told apart by their tool tips, listed in the order of the expected
            // header, so that the index found is also the place in the array.
            const QStringList tips{"Importe sin IVA", "Importe del IVA", "Importe Total"};
            if (const qsizetype place = tips.indexOf(box->toolTip()); place >= 0)
                shown[place] = amountIn(box->text());
        }
        EXPECT_EQ(shown, given.header) << "on the screen";

        // Five by card, one by transfer, and the rest in cash, for which a thousand are handed over.
        user().press(Qt::Key_F6);
        ASSERT_TRUE(user().answers("formas de pago", Answer::Yes));
        // The split takes card, cash and transfer in that order. For a total of 539.97 the cash is
        // 533.97, and the change from a thousand is 466.03.
        const QString cash = (total - 6).toString(2);
        user().type("5\n" + cash + "\n1\n");
        user().press(Qt::Key_F1);
        user().press(Qt::Key_F9);
        user().type("1000\n\n\n");
        close();

        // The newest row is the empty sale opened by the close, so the sale just closed is the
        // second from the end.
        const Row stored =
            station().fendro().query("SELECT * FROM cot1 ORDER BY recno DESC LIMIT 1 OFFSET 1").at(0);
        EXPECT_EQ(
            (std::array{stored["subtotal"].decimal(), stored["iva"].decimal(), stored["total"].decimal()}),
            given.header)
            << "stored";
        const QString ofTheSale = " WHERE numcot1 = " + stored["numcot1"].text();
        EXPECT_EQ(local("SELECT decimal_sum(importe) FROM frm_pgo2" + ofTheSale), total.toString());
        EXPECT_EQ(local("SELECT decimal_sum(importe) FROM cxc" + ofTheSale), total.toString());
        const std::vector<QStringList> printed = tickets();
        ASSERT_EQ(printed.size(), 1);
        EXPECT_TRUE(reads(printed[0][0], {"Subtotal " + subtotal.toString(2), "IVA " + iva.toString(2),
                                          "TOTAL $" + total.toString(2), "Tarjeta 5.00", "Efectivo " + cash,
                                          "Recibido 1,000.00", "Cambio " + (1000 - (total - 6)).toString(2),
                                          "Transferencia 1.00"}));
        const Row uploaded = crm.run("SELECT subtotal, iva, total, (SELECT sum(importe) FROM cxc WHERE "
                                     "cxc.ncot1 = cot1.ncot1) FROM cot1 ORDER BY ncot1 DESC LIMIT 1")
                                 .at(0);
        EXPECT_EQ((std::array{amountIn(uploaded.values[0].text()), amountIn(uploaded.values[1].text()),
                              amountIn(uploaded.values[2].text())}),
                  given.header)
            << "uploaded";
        EXPECT_EQ(amountIn(uploaded.values[3].text()), total) << "the uploaded payments";
    }
}

/// Sales drawn at random, in which the customer hands over the cash before, between or after the lines and
/// their edits. Whatever came after the cash, the change is what it leaves over the last total, to the cent.
TEST_F(Closing, TheChangeOfARandomTicketIsWhatTheCashLeavesOverItsLastTotal)
{
    // Prices with tax in whole cents, without offers, whose discounts stay above cost.
    const std::pair<const char*, Decimal> products[] = {
        {"7501000000012", 23.20_dec}, {"7501000000029", 14}, {"7501000000050", 38},
        {"7501000000074", 22.50_dec}, {"7501000000081", 52}, {"7501000000098", 58},
        {"7501000000104", 29.50_dec},
    };
    const char* const quantities[] = {"1", "2", "3", "0.5", "1.5"};
    const int discounts[] = {0, 5, 10, 20};
    const int cash[] = {50, 100, 200, 500};
    // The test's own model of a line, kept beside the form. It must be changed by exactly the
    // steps typed, or the expected totals drift away from the sale.
    struct Line {
        Decimal price;
        Decimal quantity = 1;
        int discount = 0;
    };
    enum Step { Add, Quantity, Discount, Remove, CashInTheDialog, CashOnThePage };

    station().user.sys_lvajust = 1;
    station().user.sys_nmaxdesc = 0;
    openTill();
    // The fixed seed repeats the same draws on each run with the same standard library. Adding or
    // dropping a single draw changes every ticket after it.
    std::mt19937 draw(29);
    const auto any = [&draw](const auto& choices) {
        return choices[std::uniform_int_distribution<size_t>(0, std::size(choices) - 1)(draw)];
    };
    // The count must be at least 1, because a range that ends below its start is not allowed for
    // the distribution. Callers with a list that may be empty test that first.
    const auto anyBelow = [&draw](size_t count) {
        return std::uniform_int_distribution<int>(0, count - 1)(draw);
    };
    const auto form = [this] { return desktop().activeForm(); };
    const auto changeBox = [&] {
        for (QLineEdit* box : form()->findChildren<QLineEdit*>()) {
            if (box->toolTip() == "Cambio a regresar al cliente")
                return box;
        }
        throw std::logic_error("the sale form shows no change");
    };
    const auto shortfallShown = [&] {
        return std::ranges::any_of(form()->findChildren<QLabel*>(),
                                   [](const QLabel* label) { return label->text() == "FALTA"; });
    };

    // What the draw is for: totals that changed after the cash was taken, and the cash found short at the
    // close.
    int totalsAfterTheCash = 0;
    int shortAtTheClose = 0;
    for (int ticket = 1; ticket <= 30; ++ticket) {
        std::vector<Line> lines;
        Decimal pago;
        Decimal card;
        QStringList done;
        // Lines are summed in full and rounded once at the end. Three lines of 1.5 × 22.50 less 5
        // % are 32.0625 each and make 96.19, where rounding each line first would make 96.18.
        const auto total = [&lines] {
            Decimal sum;
            for (const Line& line : lines)
                sum += line.price * line.quantity * (100 - line.discount) / 100;
            return sum.rounded(2);
        };
        const auto add = [&] {
            const auto& [code, price] = any(products);
            const QString quantity = any(quantities);
            if (!isCapturing())
                user().press(Qt::Key_F3);
            capture(QString("%1\n%2\n").arg(code, quantity));
            lines.push_back({price, *Decimal::parse(quantity)});
            done.append(QString("%1 × %2").arg(quantity, price.toString(2)));
        };
        const auto act = [&](Step step) {
            // A step other than a new line works on the sale form, so the code dialog must be out
            // of the way first.
            if (isCapturing() && step != Add)
                capture("");
            // Without lines only an added line or the cash gets here, and neither uses the row.
            const int row = lines.empty() ? 0 : anyBelow(lines.size());
            switch (step) {
            case Add:
                return add();
            case Quantity: {
                const QString quantity = any(quantities);
                edit(row, 3, quantity);
                lines[row].quantity = *Decimal::parse(quantity);
                return done.append(QString("line %1: %2").arg(row + 1).arg(quantity));
            }
            case Discount:
                lines[row].discount = any(discounts);
                edit(row, 6, QString::number(lines[row].discount));
                return done.append(QString("line %1: %2 %").arg(row + 1).arg(lines[row].discount));
            case Remove:
                clickCell(row, 0);
                user().press(Qt::Key_F5);
                ASSERT_TRUE(user().answers("¿Desea eliminar la partida?", Answer::Yes));
                lines.erase(lines.begin() + row);
                return done.append(QString("line %1 removed").arg(row + 1));
            case CashInTheDialog:
            case CashOnThePage:
                pago = any(cash);
                // Cash can come in by two roads, the F9 dialog or the box on the page, and both
                // must lead to the same change. On the page it is the Tab that leaves the box and
                // so hands over the value.
                if (step == CashInTheDialog) {
                    user().press(Qt::Key_F9);
                    user().type(pago.toString() + "\n\n\n");
                } else {
                    for (TextBox* box : form()->findChildren<TextBox*>()) {
                        if (box->source().field().name == "pago")
                            user().click(box);
                    }
                    user().type(pago.toString() + '\t');
                }
                return done.append(QString("cash %1").arg(pago.toString()));
            }
        };

        // The cash comes at any point, and sometimes twice.
        std::vector<Step> steps{Add};
        for (int more = anyBelow(5); more >= 0; --more)
            steps.push_back(any(std::array{Add, Add, Add, Quantity, Discount, Remove}));
        for (int payments = 1 + (anyBelow(4) == 0); payments > 0; --payments)
            steps.insert(steps.begin() + anyBelow(steps.size() + 1),
                         any(std::array{CashInTheDialog, CashOnThePage}));
        for (const Step step : steps) {
            // A removal may have emptied the sale, and then there is no row to edit or remove.
            if (lines.empty() && (step == Quantity || step == Discount || step == Remove))
                continue;
            const Decimal before = total();
            ASSERT_NO_FATAL_FAILURE(act(step));
            // Counts only steps that moved the total while cash was already held. A cash step
            // leaves the total alone and so never counts.
            totalsAfterTheCash += pago > 0 && total() != before;
            SCOPED_TRACE(QString("ticket %1: %2").arg(ticket).arg(done.join(", ")).toStdString());
            ASSERT_EQ(user().message(), "");
            if (isCapturing())
                capture("");
            const Decimal cambio = pago > 0 ? pago - total() : 0; // a sale without cash has no change
            // While the sale is open it is the newest row. After the close the same query needs an
            // offset of 1.
            EXPECT_EQ(local("SELECT total, pago, cambio FROM cot1 ORDER BY recno DESC LIMIT 1"),
                      QString("%1 %2 %3").arg(total().toString(), pago.toString(), cambio.toString()));
            if (pago > 0) {
                // The box shows the amount without a sign, so a shortfall is told from change only
                // by the label checked next.
                EXPECT_EQ(amountIn(changeBox()->text()), cambio.abs()) << "on the screen";
                EXPECT_EQ(shortfallShown(), cambio < 0);
            }
        }
        // A sale with a total of 0 can't be closed, so a ticket whose lines were all removed gets
        // one more.
        if (lines.empty()) {
            ASSERT_NO_FATAL_FAILURE(add());
        }
        if (isCapturing())
            capture("");
        // A card pays a part of some.
        if (anyBelow(3) == 0 && total() > 10) {
            card = 10;
            user().press(Qt::Key_F6);
            ASSERT_TRUE(user().answers("formas de pago", Answer::Yes));
            user().type("10\n" + (total() - card).toString(2) + "\n");
            user().press(Qt::Key_F1);
            done.append("card 10");
        }
        SCOPED_TRACE(QString("ticket %1: %2").arg(ticket).arg(done.join(", ")).toStdString());
        close();

        // Only now does the card count: with 50 in cash on a total of 46.40, the change grows from
        // 3.60 to 13.60.
        const Decimal cambio = pago > 0 ? pago - (total() - card) : 0;
        EXPECT_EQ(local("SELECT total, pago, cambio FROM cot1 ORDER BY recno DESC LIMIT 1 OFFSET 1"),
                  QString("%1 %2 %3").arg(total().toString(), pago.toString(), cambio.toString()))
            << "stored";
        shortAtTheClose += cambio < 0;
        const std::vector<QStringList> printed = tickets();
        ASSERT_EQ(printed.size(), 1U);
        QStringList reading{"TOTAL $" + written(total())};
        if (pago > 0)
            reading << "Recibido " + written(pago)
                    << (cambio < 0 ? "Falta " : "Cambio ") + written(cambio.abs());
        EXPECT_TRUE(reads(printed[0].join('\n'), reading)) << "on the ticket";
    }
    // Guards the draw itself. If a change to the seed or the steps made these cases rare, the test
    // would otherwise pass without having tried them.
    EXPECT_GE(totalsAfterTheCash, 20);
    EXPECT_GE(shortAtTheClose, 3);
}

TEST_F(Closing, AnOfferAboveTheNormalPriceLeavesTheLineAtTheNormalPriceThroughEveryEdit)
{
    station().fendro().execute(
        "UPDATE productos SET publico6 = 20.5, lactivo6 = '1', p6fini = '', p6ffin = '' WHERE nprod = 1");
    station().user.sys_lmodprecio = 1;
    station().user.sys_lvajust = 1;
    openTill();
    capture("7501000000012\n2\n");
    const QString line = "SELECT porcdesc, descto, porccargo, cargo, totalprod FROM datcot1";
    EXPECT_EQ(local(line), "0 0 0 0 46.4");

    // Columns 3 to 6 are quantity, price, surcharge and discount. On 3 × 23.20 = 69.60, a discount
    // of 5 % takes off 3.48 and a surcharge of 10 % adds 6.96. Setting either back to 0 must bring
    // 69.60 back, and the typed price of 24 makes 72.
    const std::pair<int, QString> edits[] = {
        {3, "3"}, {6, "5"}, {6, "0"}, {5, "10"}, {5, "0"}, {4, "24"},
    };
    QStringList lines;
    for (const auto& [column, typed] : edits) {
        edit(0, column, typed);
        lines.append(local(line));
    }
    EXPECT_EQ(lines, (QStringList{"0 0 0 0 69.6", "5 3.48 0 0 66.12", "0 0 0 0 69.6", "0 0 10 6.96 76.56",
                                  "0 0 0 0 69.6", "0 0 0 0 72"}));
    close();
    const QString ticket = tickets().at(0).join('\n');
    // The typed price is printed as the plain price of the line, so the ticket mentions neither a
    // discount nor a saving.
    EXPECT_TRUE(reads(ticket, {"3 Pieza × 24.00 72.00", "TOTAL $72.00"}));
    EXPECT_FALSE(ticket.contains("Descuento")) << ticket.toStdString();
    EXPECT_FALSE(ticket.contains("ahorró")) << ticket.toStdString();
}

TEST_F(Closing, AValueTypedAsTheCellShowsItIsTakenOnTheScreenOnTheTicketAndInTheCrm)
{
    // 107.9946 with tax, shown as 107.99; an offer of 50 on 58, shown as 13.79 % of 13.7931…
    station().fendro().runScript(R"(
        UPDATE productos SET publico = 99.995, porciva = 8 WHERE nprod = 2;
        UPDATE productos SET publico6 = 50, lactivo6 = '1', p6fini = '', p6ffin = '' WHERE nprod = 9)");
    station().user.sys_lmodprecio = 1;
    station().user.sys_lvajust = 1;
    station().user.sys_nmaxdesc = 0;
    openTill();
    capture("7501000000029\n10\n7501000000098\n\n7501000000128\n0\n");
    // The typed text equals what the cell already shows, yet it must replace the longer value
    // behind it: ten at 107.99 are 1,079.90, where 107.9946 would give 1,079.95.
    edit(0, 4, "107.99");
    edit(1, 6, "13.79");
    edit(2, 3, "0"); // a quantity of 0 becomes 1, also where it was 0 already

    auto* view = widget("frmCotiza.Pageframe1.Page1.kzGrid2")->findChild<QTableView*>();
    EXPECT_EQ(view->model()->index(0, 7).data().toString(), "1,079.90");
    // Line totals keep their decimals, 58 less 13.79 % being 50.0018. Only the sale's total is
    // rounded: 1,079.90 + 50.0018 + 92.80 gives 1,222.70.
    EXPECT_EQ(local("SELECT precpublico, porcdesc, cantprod, totalprod FROM datcot1"),
              "107.99 0 10 1079.9|58 13.79 1 50.0018|116 20 1 92.8");
    close();
    EXPECT_TRUE(reads(tickets().at(0).join('\n'), {"10 Pieza × 107.99 1,079.90", "TOTAL $1,222.70"}));
    // The CRM's lines are without tax.
    EXPECT_EQ(remote("SELECT porcdesc, cantprod, totalprod + ivaprod FROM datcot1 ORDER BY id"),
              "0 10 1079.9|13.79 1 50.0018|20 1 92.8");
    EXPECT_EQ(remote("SELECT total FROM cot1"), "1222.7");
}

TEST_F(Closing, TheKeysThatReachALineOfTheFirstSaleReachTheLineOfEveryLaterOne)
{
    station().user.sys_lmodprecio = 1;
    openTill();
    // Four steps to the right reach the price in column 4 only if the first cell of the line has
    // the focus, so this also checks where the focus lands after the capture.
    const auto typePrice = [this](const QString& price) {
        for (int column = 0; column < 4; ++column)
            user().press(Qt::Key_Right);
        user().type(price + '\n');
    };
    for (const char* price : {"108.00", "109.00"}) {
        capture("7501000000012\n2\n");
        typePrice(price);
        close();
    }
    capture("");
    // The third sale gets its line from the F4 search instead of the code dialog, and the same
    // keys must still reach the price.
    user().press(Qt::Key_F4);
    user().type("AGU");
    user().press(Qt::Key_F1);
    typePrice("15.00");
    EXPECT_EQ(local("SELECT claveprod, precpublico, lote FROM datcot1"), "1 108 |1 109 |2 15 ");
}

class OlderTill : public Closing {
protected:
    OlderTill()
    {
        // Opens the older till over the home screen that the base constructor has already started.
        user().run([this] { pventa2(context()); });
    }
};

TEST_F(OlderTill, KeepsItsLinesWithoutTaxAndByItsOwnRules)
{
    const QString lines = "SELECT claveprod, cantprod, precpublico, totalprod, ivaprod FROM datcot1";
    EXPECT_FALSE(isCapturing());
    user().press(Qt::Key_F2);
    user().type("0012AB\n2\nCAN-NAV\n\nLIC-003\n3\nLIC-003\n\n");
    ASSERT_TRUE(user().answers("No se pueden duplicar"));
    capture("");
    // The amounts are without tax: 2 × 100 = 200, with 32 of tax kept apart. The repeated LIC-003
    // was refused, so only its first line exists and is left out here.
    EXPECT_EQ(local(lines + " WHERE claveprod <> 16"), "12 2 100 200 32|21 1 0 0 0");

    edit(2, 2, "1.5");
    ASSERT_TRUE(user().answers("no se pueden manejar en fracciones"));
    // Here a quantity of 0 stays 0, and the line then adds nothing to the total.
    edit(2, 2, "0");
    edit(0, 3, "20");
    ASSERT_TRUE(user().answers("inferior al Costo"));
    clickCell(0, 3, Qt::RightButton);
    const QList<QAction*> prices = desktop().window().findChild<QMenu*>("losPrecios")->actions();
    ASSERT_EQ(prices.size(), 7);
    // The sixth price in the menu is 80, so the line becomes 160 plus 25.60 of tax, and the sale
    // 185.60.
    user().run([&] { prices[5]->trigger(); });
    EXPECT_EQ(local(lines), "12 2 80 160 25.6|21 1 0 0 0|16 0 645.6897 0 0");
    EXPECT_EQ(local("SELECT subtotal, iva, total, turno FROM cot1 WHERE total > 0"), "160 25.6 185.6 ");

    user().press(Qt::Key_F6);
    user().press(Qt::Key_F1);
    user().press(Qt::Key_F9);
    EXPECT_TRUE(widget("frmCotiza.Pageframe1.Page1.kzGrid2")->isEnabled()) << "a split does not lock it";
    user().type("\x1b");
    EXPECT_EQ(activeWindow(), "");
}

TEST_F(OlderTill, TakesAQuantityAndAPriceTypedAsTheirCellsShowThem)
{
    station().fendro().execute("UPDATE productos SET publico = 99.995 WHERE nprod = 2");
    user().press(Qt::Key_F2);
    capture("7501000000029\n1.2345\n");
    // The cell shows 1.2345 as 1.23. Typing just that must store 1.23, so that the line comes to
    // exactly 123 at a price of 100.
    edit(0, 2, "1.23");
    edit(0, 3, "100.00");
    EXPECT_EQ(local("SELECT cantprod, precpublico, totalprod FROM datcot1"), "1.23 100 123");
}

TEST_F(OlderTill, ARefusedCurrencyLeavesTheNewSaleWaiting)
{
    station().settings.cfg_preguntarxmoneda = true;
    user().press(Qt::Key_F2);
    ASSERT_EQ(desktop().activeForm()->windowTitle(), "Selección de Moneda");
    // Leaving the currency choice must not open the code dialog; the new sale's row stays with
    // currency 0.
    user().type("\x1b");
    EXPECT_FALSE(isCapturing());
    EXPECT_EQ(local("SELECT nmoneda FROM cot1 ORDER BY recno DESC LIMIT 1"), "0");
}

TEST_F(OlderTill, ASaleArrivesOnceAndWithTheSameAmountsByEitherRoad)
{
    station().settings.cfg_imprime2 = true;
    const auto sell = [this] {
        user().press(Qt::Key_F2);
        capture("12\n2\n");
        close();
    };
    // The first sale goes up undisturbed at its close and serves as the measure for the two that
    // are disturbed.
    sell();
    EXPECT_FALSE(isCapturing());
    EXPECT_EQ(tickets().at(0).size(), 1);

    // Probe, look-up, header, id, and then the line: the pending-sales upload takes over at once.
    crm.databaseLink().failStatement(5, crm::Fault::Refused);
    sell();
    // The fault now falls on the header, the third statement, so the sale has to be sent again by
    // the explicit upload below without arriving twice.
    crm.databaseLink().failStatement(3, crm::Fault::ReplyLost);
    sell();
    ASSERT_TRUE(AbreConexionRemota(station()));
    partsyncro(station());

    // The joins would multiply the rows if a line or a payment had been stored twice, so three
    // rows also prove that each arrived once. The last two columns tell the roads apart: they are
    // null only for the sale sent directly at its close.
    EXPECT_EQ(
        remote(
            "SELECT subtotal, total, precpublico, totalprod, ivaprod, importe, caja IS NULL, saldo IS NULL "
            "FROM cot1 LEFT JOIN datcot1 USING (ncot1) LEFT JOIN cxc USING (ncot1) "
            "LEFT JOIN cot_a USING (ncot1) ORDER BY ncot1"),
        "200 232 100 200 32 232 1 1|200 232 100 200 32 232 0 0|200 232 100 200 32 232 0 0");
}

} // namespace
} // namespace dolvex
