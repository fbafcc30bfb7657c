/*
 * Writes finished sales straight into the local tables, without the sale window or its rules. Each
 * function works in one transaction: first the header in cot1, then one datcot1 row per line, then
 * the payments, all tied together by numcot1. The sums come from the number of lines, so that
 * header, lines and payments agree. A caller who overrides a header field has to keep that
 * agreement, as nothing is worked out again.
 */
#include "support/sample_sales.h"

#include "platform/tables/transaction.h"

namespace dolvex {

void addPendingSale(Container& fendro, qint64 numcot1, int lines, const Assignments& header)
{
    Transaction transaction(fendro);
    const QDate day(2024, 3, 15);
    // A line is 2 at 23.20 = 46.40, made up of 40 net and 6.40 tax at 16 %. Two lines give 80 +
    // 12.80 = 92.80.
    const Decimal total = 46.40_dec * lines;
    // The record number finds this row again for the updates below, even where the header argument
    // changes numcot1 itself.
    const qint64 recno = fendro.insert("cot1", {{"numcot1", numcot1},
                                                {"fcot1", day},
                                                {"hcotiza", "10:30:00"},
                                                {"nrh", 3},
                                                {"srh", "caja"},
                                                {"nsucursal", 1},
                                                {"ncliente", 1},
                                                {"subtotal", 40 * lines},
                                                {"iva", 6.40_dec * lines},
                                                {"total", total},
                                                {"nmoneda", 1},
                                                {"valor_mc", 1},
                                                {"lcerrada", true}});
    // Runs after the insert, so that a field given by the caller wins over the value above. A
    // placeholder can stand for a value but not for a column, so the name goes into the statement
    // as it is and must be a column of cot1.
    for (const auto& [field, value] : header)
        fendro.execute(QString("UPDATE cot1 SET %1 = ? WHERE recno = ?").arg(field), {value, recno});

    for (int line = 1; line <= lines; ++line) {
        fendro.insert("datcot1", {{"numcot1", numcot1},
                                  {"claveprod", line},
                                  {"descprod", "Refresco de piña"},
                                  {"codigo", QString::number(numcot1)},
                                  {"cantprod", 2},
                                  {"porciva", 16},
                                  {"precpublico", 23.20_dec},
                                  {"totalprod", 46.40_dec},
                                  {"ivaprod", 6.40_dec}});
    }
    // Form 1 takes 10 and form 2 the rest, so the two always add up to the computed total: 92.80
    // is split into 10 and 82.80. Each amount goes into both frm_pgo2 and cxc, which must not
    // differ.
    for (const int form : {1, 2}) {
        const Decimal amount = form == 1 ? 10 : total - 10;
        fendro.insert("frm_pgo2", {{"numcot1", numcot1}, {"nfp", form}, {"importe", amount}});
        fendro.insert(
            "cxc",
            {{"numcot1", numcot1}, {"ndoc", form}, {"fcxc", day}, {"importe", amount}, {"formapago", form}});
    }
    transaction.commit();
}

void storeSale(Container& fendro, qint64 numcot1, int lines)
{
    Transaction transaction(fendro);
    // REPLACE lets a test store several sales in one database, since rows that are already there
    // are overwritten instead of colliding.
    fendro.runScript(R"(
        REPLACE INTO empresas (recno, nempresa, empresa, rfc) VALUES (1, 1, 'Abarrotes La Peña', 'APE010203AB4');
        REPLACE INTO sucursal (recno, nsucursal, sucursal, calle, ciudad) VALUES (1, 1, 'Matriz', 'Juárez 8', 'Querétaro');
        REPLACE INTO forms_pago VALUES (1, 1, 'Tarjeta'), (2, 2, 'Efectivo'))");
    // A line is 2 at 11.60 = 23.20, which is 20 net and 3.20 tax.
    const Decimal total = 23.20_dec * lines;
    fendro.insert("cot1", {{"numcot1", numcot1},
                           {"fcot1", QDate(2024, 3, 15)},
                           {"hcotiza", "10:30:00"},
                           {"srh", "María José"},
                           {"nsucursal", 1},
                           {"empresa", "PUBLICO EN GENERAL"},
                           {"subtotal", 20 * lines},
                           {"iva", 3.20_dec * lines},
                           {"total", total},
                           {"lcerrada", true}});
    for (int line = 1; line <= lines; ++line) {
        fendro.insert("datcot1", {{"numcot1", numcot1},
                                  {"descprod", QString("Artículo %1.").arg(line)},
                                  {"cantprod", 2},
                                  {"precpublico", 11.60_dec},
                                  {"totalprod", 23.20_dec}});
    }
    // A single payment covers the whole total; form 2 is the 'Efectivo' of the script above.
    fendro.insert("cxc", {{"numcot1", numcot1}, {"ndoc", 1}, {"importe", total}, {"formapago", 2}});
    transaction.commit();
}

} // namespace dolvex
