/*
 * Settles earlier credits of a customer or supplier against a new sale or purchase, and carries
 * invoice and serial numbers between tables. Each test seeds the tables by script, queues the
 * expected questions with their answers, calls the function and checks both what it returns and
 * what it wrote.
 */
#include "platform/tables/transaction.h"
#include "sales/credits.h"
#include "sales/working_tables.h"
#include "support/edition_test.h"

namespace dolvex {
namespace {

using EditionTables = EditionTest;

TEST_F(EditionTables, TheFirstAcceptedCreditBelowTheTotalIsSettled)
{
    // For customer A and sale 0009 with a total of 600, the credit of the sale itself, the settled
    // one, the one of customer B and the positive amount are passed over in silence. The -600 is
    // not below the total and is refused, -8 is declined, and -499.5, shown as $-500, is accepted.
    // That ends the search, so -9 is not offered.
    tables().runScript(R"(
        INSERT INTO cot1 (numcot1, saldo) VALUES ('0007', -1);
        INSERT INTO cxc (cvecliente, cliente, numcot1, importe, liquidado, factura, docno, tipodoc) VALUES
            ('A', 'Ana', '0009', -5, 0, '', '', ''), ('A', 'Ana', '0007', -6, 1, '', '', ''),
            ('B', 'Beto', '0008', -7, 0, '', '', ''), ('A', 'Ana', '0007', -600, 0, '', '', ''),
            ('A', 'Ana', '0007', 40, 0, '', '', ''), ('A', 'Ana', '0006', -8, 0, '', '', ''),
            ('A', 'Ana', '0007', '-499.5', 0, 'F1', '002', 'NC'), ('A', 'Ana', '0005', -9, 0, '', '', ''))");
    prompter.expect("$-600 a favor de Ana.\r\rEl importe de la bonificación excede");
    prompter.expect("$-8", Answer::No);
    prompter.expect("$-500", Answer::Yes);
    const AppliedCredit credit = ChecaBonoEnCxC(areas, prompter, clock, "A", "0009", 600);

    EXPECT_EQ(credit.importe, -499.5_dec);
    EXPECT_EQ(credit.referencia, "BONIFICACION V7 FACTURA F1 CXC 002 NC");
    // With no separator, the joined text shows that a single row was marked.
    EXPECT_EQ(tables().scalar("SELECT group_concat(fechaliq || referencia, '') FROM cxc"),
              "2024-03-15SE ABONO EN VENTA Nº 0009");
    // The balance is added up again from what is still open for sale 0007: -600 + 40 = -560.
    EXPECT_EQ(tables().scalar("SELECT saldo FROM cot1"), -560);
}

TEST_F(EditionTables, ACreditThatCannotBeSettledIsNotApplied)
{
    tables().runScript("INSERT INTO compras (numcompra, saldo) VALUES ('3', -20);"
                       "INSERT INTO cxp (cveprov, numcompra, importe, docno) VALUES ('P', '3', -20, '001')");
    {
        Container otherStation(tables().path(), editionSchema(), impatient);
        // While this transaction is open on the same file, the credit cannot be written, so the
        // answer Yes still yields an amount of 0.
        const Transaction busy(otherStation);
        prompter.expect("una bonificación de $-20", Answer::Yes);
        prompter.expect("no se aplicó");
        EXPECT_EQ(ChecaBonoEnCxP(areas, prompter, clock, "P", "4", 100).importe, 0);
    }
    prompter.expect("¿Desea aplicar", Answer::Yes);
    // The same credit is offered again, so the failed attempt left it open. The final blank
    // precedes a document type that is empty here.
    EXPECT_EQ(ChecaBonoEnCxP(areas, prompter, clock, "P", "4", 100).referencia, "BONIFICACION C3 CXP 001 ");
    EXPECT_EQ(tables().scalar("SELECT saldo FROM compras"), 0);
}

TEST_F(EditionTables, InvoiceNumbersReachTheLinesAndSerialNumbersAreFoundWhole)
{
    tables().runScript(R"(
        INSERT INTO cot1 (numcot1, factura) VALUES ('1', 'F1'), ('2', '');
        INSERT INTO datcot1 (numcot1, factura) VALUES ('1', ''), ('1', 'F0'), ('2', '');
        INSERT INTO entradas (serie, compra) VALUES ('LV-17', '5');
        INSERT INTO salidas (serie, numcot1) VALUES ('LV-17', '1'))");
    ActualizaFacturaEnDatCot(areas);
    // The empty line of sale 1 takes F1, the line with F0 keeps it, and sale 2 has no number to
    // give.
    EXPECT_EQ(tables().scalar("SELECT group_concat(factura) FROM datcot1"), "F1,F0,");

    EXPECT_TRUE(EstaEnEntradas(areas, "LV-17", "5"));
    // LV-1 is the beginning of LV-17 and must not pass for it.
    EXPECT_FALSE(EstaEnEntradas(areas, "LV-1", "5"));
    EXPECT_EQ(areas.current().alias(), "datcomp1");
    EXPECT_TRUE(EstaEnSalidas(areas, "LV-17", "1"));
    EXPECT_FALSE(EstaEnSalidas(areas, "LV-17", "5"));
}

} // namespace
} // namespace dolvex
