/*
 * Checks that Timbres copies the balance in pacs to a single timbres row and to the edition's tim_
 * fields, and that both keep the last balance when no new one can be had.
 */
#include "einvoice/documents.h"

namespace dolvex {
namespace {

using StampBalance = Documents;

TEST_F(StampBalance, IsOneRowThatAFailureLeavesAsItWas)
{
    const auto expectBalance = [&](const Values& expected) {
        Timbres(edition);
        const Rows rows = tables().query("SELECT comprados, usados, pendientes, test FROM timbres");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].values, expected);
        EXPECT_EQ(
            (Values{edition.tim_comprados, edition.tim_usados, edition.tim_pendientes, edition.tim_test}),
            expected);
    };
    // Pending is bought minus used, 100 - 40 = 60, but 0 in test mode and 0, not -40, when nothing
    // was bought.
    for (const Values& balance : {Values{100, 40, 0, 1}, {0, 40, 0, 0}, {100, 40, 60, 0}}) {
        crm.run("UPDATE pacs SET timbres = ?, timusados = ?, test = ?", {balance[0], balance[1], balance[3]});
        expectBalance(balance);
    }

    // The 41 must not appear: with npac at 4 the earlier 40 stays.
    crm.run("UPDATE pacs SET npac = 4, timusados = 41");
    expectBalance({100, 40, 60, 0});
    crm.unplug();
    expectBalance({100, 40, 60, 0});
}

} // namespace
} // namespace dolvex
