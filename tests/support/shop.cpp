/*
 * Brings a station into a known state for tests. One function fills the local tables by a script
 * and then sets the user, settings and currency that match those rows; the other points the
 * station at a test database and opens the connection. They don't depend on each other.
 */
#include "support/shop.h"

#include "station/connection.h"

#include <gtest/gtest.h>

namespace dolvex {

void openShop(Station& station)
{
    // The inserts give what differs from row to row, and the updates set the flags by product
    // number. A comparison yields 1 or 0 in SQLite, so "lvigente = nprod <> 8" is 0 for product 8
    // alone. Prices are before tax, and some are chosen to come out round with it: 645.6897 plus
    // 16 % is 749.00, and 30.1724 plus 16 % is 35.00, once rounded to cents.
    station.fendro().runScript(R"(
        BEGIN;
        INSERT INTO tcambio (nmoneda, desc_m, valor_m) VALUES (1, 'Pesos', 1), (2, 'Dólares', '18.5');
        INSERT INTO sucursal (nsucursal, sucursal, imp1xsuc) VALUES (1, 'Matriz', 0), (3, 'Frontera', 8);
        INSERT INTO forms_pago (nfp, form_pago) VALUES (1, 'Tarjeta'), (2, 'Efectivo'), (3, 'Vales');
        INSERT INTO clientes (ncliente, numcliente, empresa, tipoprecio, lrestringe) VALUES
            (1, '', 'PUBLICO EN GENERAL', '', 0), (2, 'C-002', 'García Hermanos', '2', 0),
            (3, 'C-003', 'Taquería El Güero', '6', 1);
        INSERT INTO productos (nprod, codbarras, numparte, descrip, grupo, porciva, costo, publico) VALUES
            (1, '7501000000012', 'REF-600', 'Piña gaseosa 600 ml', 'Bebidas', 16, '13.5', 20),
            (2, '7501000000029', 'AGU-150', 'Agua purificada 1.5 L', 'Bebidas', 0, '8.2', 14),
            (3, '7501000000036', 'DET-100', 'Detergente en polvo 1 kg', 'Limpieza', 16, 29, 100),
            (4, '7501000000043', 'PAR-500', 'Paracetamol 500 mg', 'Farmacia', 0, '16.5', 34),
            (5, '7501000000050', 'LIC-003', 'Licuadora de 3 velocidades', 'Electrónica', 16, 410, '645.6897'),
            (6, '7501000000067', 'BAS-005', 'Báscula digital', 'Electrónica', 16, 4, 10),
            (7, '7501000000074', 'SER-ENT', 'Entrega a domicilio', 'Servicios', 16, 0, '30.1724'),
            (8, '7501000000081', 'PIN-001', 'Piñata descontinuada', '', 16, 11, 18),
            (9, '7501000000098', '', 'Canasta navideña', '', 16, 240, 0),
            (10, '750123', '0002', 'Chicle de piña', 'Dulces', 0, 0, '1.005');
        UPDATE productos SET nmoneda = iif(nprod = 6, 2, 1), lvigente = nprod <> 8, lactivo1 = '1',
            llote = iif(nprod = 4, '1', ''), seriado = nprod = 5, servicio = nprod = 7;
        UPDATE productos SET publico2 = 19, lactivo2 = '1', credito = 21, lactivo7 = '1' WHERE nprod = 1;
        UPDATE productos SET publico6 = 80, lactivo6 = '1' WHERE nprod = 3;
        COMMIT)");

    // These values live in the station object only; the script stores none of them. Branch 1 and
    // currency 1 must stay in step with the rows inserted above.
    station.user = {
        .sys_nombre = "María", .sys_nivusuario = 3, .sys_lcotiza = 1, .sys_sucursal = 1, .sys_nrh = 7};
    station.settings.cfg_nmoneda = 1;
    station.settings.cfg_nturno = 1;
    station.settings.cfg_turno = "Matutino";
    station.currency = {.glb_nmoneda = 1, .glb_valor_mb = 1, .glb_desc_mb = "Pesos"};
}

void connectToShop(Station& station, const crm::WebCrm& crm)
{
    const crm::Account account = crm.stationAccount();
    // Replaces the connection as a whole, so a field that is not named here goes back to its
    // default.
    station.connection = {.dbUser = account.user,
                          .dbDataBase = account.schema,
                          .dbUID = account.password,
                          .dbHost = "127.0.0.1",
                          .dbPort = QString::number(account.port),
                          .dbSuc = "1",
                          .lconconexioninternet = true};
    // A failure here is recorded but does not stop the test, so later failures may only follow
    // from this one.
    EXPECT_TRUE(AbreConexionRemota(station));
}

} // namespace dolvex
