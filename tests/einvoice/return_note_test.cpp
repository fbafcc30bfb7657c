/*
 * Checks how RegistraNota turns the warehouse receipts of one return into a note with a header and
 * lines. The fixture stores four receipts under order 000015; the tests call RegistraNota, then
 * read the header through note() and the lines through lines(). Note numbers run on within a test,
 * so the order of the calls decides which number is expected.
 */
#include "einvoice/documents.h"

namespace dolvex {
namespace {

class ReturnNote : public Documents {
protected:
    ReturnNote()
    {
        // Both values come back in the electronic note, as its factura and its ncot1.
        local("cot1").replace({{"factura", "A-0000003"}, {"ncloud", 3}, {"curp", "CURP"}});
        receipt("D1", "001", 2, 10);
        receipt("D1", "002", 7, 0);
        receipt("D2", "001", 7, 0);
        // The leading blank must not matter, since this receipt is expected as a second line of
        // D1's note. The negative discount must leave the price at 100.
        receipt(" D1", "001", 1, -5);
    }

    void receipt(const char* numdev, const char* devno, int quantity, int pordesc)
    {
        tables().insert("entradas", {{"numcot1", "000015"},
                                     {"numdev", numdev},
                                     {"devno", devno},
                                     {"cveprod", "42"},
                                     {"descrip", "Libro"},
                                     {"entraron", quantity},
                                     {"puprod", 100},
                                     {"porciva", 0.16_dec},
                                     {"pordesc", pordesc},
                                     {"autor", "Paz"}});
    }

    Values note(const QString& fields)
    {
        Values values;
        // Reads whichever row notacred stands on, so the result depends on where the last call
        // left the table.
        for (const QString& field : fields.split(' '))
            values.push_back(local("notacred").get(field));
        return values;
    }
    std::vector<Values> lines(const QString& nc)
    {
        std::vector<Values> values;
        for (const Row& row : tables().query(
                 "SELECT cantprod, puprod, totalprod, ivaprod, pordesc, autor FROM datncred WHERE nc = ?",
                 {nc}))
            values.push_back(row.values);
        return values;
    }
};

TEST_F(ReturnNote, HoldsThatReturnAloneAddsUpToItsLinesAndCanBeIssued)
{
    // Here abc picks the 001 receipts and leaves out the 7 pieces of 002. Without electronic
    // invoicing the discount is not applied: 2 x 100 + 1 x 100 = 300, plus 48 tax, gives 348.
    EXPECT_EQ(RegistraNota(edition, "000015", "D1", "abc", "Velspar"), "000000001");
    EXPECT_THAT(note("nc subtotal iva total curp lfea"), ElementsAre("000000001", 300, 48, 348, "", false));
    EXPECT_THAT(lines("000000001"),
                ElementsAre(Values{2, 100, 200, 32, 0, ""}, Values{1, 100, 100, 16, 0, ""}));

    // With the flag on, the discount counts: 2 x 90 + 1 x 100 = 280, tax 28.8 + 16 = 44.8, total
    // 324.8.
    edition.cfg_facturaelectronica = true;
    EXPECT_EQ(RegistraNota(edition, "000015", "D1", "001", "Sennope"), "000000002");
    EXPECT_THAT(note("subtotal iva total curp lfea factura ncot1 devno fnc hnc"),
                ElementsAre(280, 44.8_dec, 324.8_dec, "CURP", true, "A-0000003", 3, "001", clock.today(),
                            "10:30:00"));
    EXPECT_THAT(lines("000000002"),
                ElementsAre(Values{2, 90, 180, 28.8_dec, 10, "Paz"}, Values{1, 100, 100, 16, -5, "Paz"}));

    EXPECT_EQ(NotaElectronica(edition, "Sennope"), "NC-000001");
    EXPECT_EQ(remoteCount("notacred JOIN datnotacred USING (nc) WHERE idtmp = 2 AND total = 324.8"), 2);
}

TEST_F(ReturnNote, StopsAtAConflictInTheCallersNoteBeforeSpendingANumber)
{
    RegistraNota(edition, "000015", "D1", "001");
    Table& notes = local("notacred");
    notes.set("subtotal", 1);
    // The second container changes the same row while the caller still holds an unsaved subtotal,
    // which provokes the conflict.
    Container other(station.installation.dataFolder() + "/edicion.DBC", editionSchema());
    other.execute("UPDATE notacred SET subtotal = 2 WHERE nc = '000000001'");
    EXPECT_FAILS(RegistraNota(edition, "000015", "D1", "001"), ErrorNumber::UpdateConflict);
    notes.revert();
    EXPECT_EQ(RegistraNota(edition, "000015", "D1", "001"), "000000002");
    EXPECT_EQ(note("nc"), Values{"000000002"}) << "the issuer finds the new note";
}

TEST_F(ReturnNote, IsNeverEmpty)
{
    EXPECT_EQ(RegistraNota(edition, "00001", "D1", "001"), "");
    prompter.expect("No se detectó ninguna entrada en almacen con esta devolución.");
    EXPECT_EQ(RegistraNota(edition, "000015", "D2", "002"), "");
    EXPECT_EQ(RegistraNota(edition, "000015", "D2", "0"), "000000001") << "no number was spent";
}

} // namespace
} // namespace dolvex
