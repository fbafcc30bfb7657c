/*
 * Fills the product and sales tables with made-up rows that SQLite itself generates from a
 * counter, so that every run works on the same data.
 */
#include "large_shop.h"

namespace dolvex {

void addProducts(Container& fendro, int first, int last)
{
    // The first letter advances every 3847 rows: row 100000 gives 65 + 25 = 90, which is 'Z'.
    fendro.execute(R"(
        WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2)
        INSERT INTO productos (nprod, descrip, numparte, codbarras, grupo, marca, nmoneda, porciva, costo,
                               costoprom, publico, publico6, lactivo1, lactivo6, lvigente)
        SELECT i, char(65 + i / 3847) || 'rtículo de piña ' || i || ' caja con 12 piezas', 'P-' || i, ?3 + i,
               'Grupo ' || (i % 40), 'Marca ' || (i % 300), 1, 16, '7.35', '7.2', (10 + i % 490) || '.5517', 9,
               '1', i % 9 = 0, 1 FROM n)",
                   {first, last, firstMadeUpCode});
}

void addHistory(Container& fendro, int sales)
{
    // Day i / 500 spreads 200,000 sales over days 0 to 400.
    fendro.execute(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT ?)
        INSERT INTO cot1 (numcot1, ncot1, fcot1, empresa, total, lcerrada, lcloud)
        SELECT i * 499999993, i, date('2023-01-01', (i / 500) || ' days'), 'PUBLICO EN GENERAL', '69.6', 1, 1
        FROM n)",
                   {sales});
    // The three-row VALUES gives three lines to each sale marked lcloud.
    fendro.execute("INSERT INTO datcot1 (numcot1, descprod, totalprod) SELECT numcot1, "
                   "'Piña gaseosa 600 ml', '23.2' FROM cot1, (VALUES (1), (2), (3)) WHERE lcloud");
}

} // namespace dolvex
