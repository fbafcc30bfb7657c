#include "sales/stock.h"

#include "sales/sale_header.h"
#include "station/connection.h"

namespace dolvex {

bool confirmStockQuery(Station& station, const Row& product)
{
    Prompter& prompter = station.prompter;
    if (!station.connection.lconconexioninternet) {
        prompter.tell(
            "El sistema ha detectado que no cuenta con salida a Internet. La consulta de existencias "
            "no puede llevarse a cabo.",
            pointOfSale);
        return false;
    }
    const QString question =
        "¿Desea consultar las existencias del producto " + product["descrip"].text().trimmed() + " ?";
    if (!prompter.confirm(question, pointOfSale) || !station.connection.lconexioncloud)
        return false;

    prompter.notice("Sincronizando Información...");
    if (isConnectionAlive(station)) {
        prompter.clearNotice();
        return true;
    }
    prompter.notice("Restableciendo Conexion... ");
    reconnect(station);
    return false;
}

Layout stockLayout()
{
    return Layout({{.name = "sucursal", .type = FieldType::Character, .width = 60},
                   {.name = "existencia", .type = FieldType::Number, .width = 16, .decimals = 4},
                   {.name = "serie", .type = FieldType::Character, .width = 40},
                   {.name = "nsucursal", .type = FieldType::Integer, .width = 10},
                   {.name = "nalmacen", .type = FieldType::Integer, .width = 10}});
}

Rows stockByWarehouse(Station& station, qint64 nProdaBuscar)
{
    RemoteResult stock = remoteExecute(station, R"(
        SELECT sucursales.sucursal, almacs.existencia, almacs.serie, sucursales.nsucursal, almacs.nalmacen
        FROM almacs
        LEFT JOIN datalmacs ON almacs.nalmacen = datalmacs.nalmacen
        LEFT JOIN unidades ON almacs.unidad = unidades.nunidad
        LEFT JOIN sucursales ON datalmacs.nsucursal = sucursales.nsucursal
        WHERE almacs.claveprod = ?)",
                                       {QString::number(nProdaBuscar)});
    if (stock)
        return std::move(stock.rows);
    station.prompter.tell("La consulta no pudo ser ejecutada. Consulte con el Administrador", "Existencias");
    return {};
}

} // namespace dolvex
