#include "sales/working_tables.h"

#include "base/text.h"

namespace dolvex {
namespace {

bool holdsSerial(Table& movements, const QString& serie, const QString& field, const QString& number)
{
    const Filter match{"serie = ? AND " + field + " = ?",
                       {withoutTrailingBlanks(serie), withoutTrailingBlanks(number)}};
    return movements.reader().filteredBy(match).next(Direction::Forward).has_value();
}

} // namespace

bool AbreTodosLosArchivos(Station& station)
{
    station.prompter.notice("Abriendo archivos...");
    for (const char* name : {"cot1", "cxc", "datcot1", "centinela"})
        station.areas.use(name).setBuffered(true);
    station.prompter.clearNotice();
    return true;
}

bool ActualizaFacturaEnDatCot(WorkAreas& areas)
{
    areas.closeTables();
    areas.use("cot1").reader().container().execute(R"(
        UPDATE datcot1 SET factura = cot1.factura FROM cot1
        WHERE cot1.numcot1 = datcot1.numcot1 AND trim(cot1.factura) <> '' AND trim(datcot1.factura) = '')");
    areas.closeTables();
    return true;
}

bool EstaEnEntradas(WorkAreas& areas, const QString& sserie, const QString& scompra)
{
    areas.select("datcomp1");
    return holdsSerial(areas.use("entradas"), sserie, "compra", scompra);
}

bool EstaEnSalidas(WorkAreas& areas, const QString& sserie, const QString& sventa)
{
    areas.select("datcot1");
    return holdsSerial(areas.use("salidas"), sserie, "numcot1", sventa);
}

} // namespace dolvex
