/*
 * Builds the fixture for the tests of electronic documents: a station that can reach the test CRM,
 * and local tables with one document of each kind. One set of header values and one of line values
 * serve every table, since add drops the fields a table does not have. startOver brings both sides
 * back to this state, and tests call it between rounds.
 */
#include "einvoice/documents.h"

#include "platform/system/files.h"
#include "platform/tables/transaction.h"
#include "station/stored_account.h"

#include <QDir>

namespace dolvex {
namespace {

Installation withToken(Installation installation, const QString& token)
{
    installation.documentToken = token;
    return installation;
}

/// Each table takes the values for which it has a field.
void add(Container& tables, const QString& table, std::initializer_list<Assignments> lists)
{
    const auto layout = TableDefinition::read(tables, table).layout;
    std::map<QString, Value> values;
    for (const Assignments& list : lists) {
        // Later lists win over earlier ones, so a caller can pass the common values first and then
        // its exceptions.
        for (const auto& [field, value] : list) {
            if (layout->find(field))
                values[field] = value;
        }
    }
    tables.insert(table, {values.begin(), values.end()});
}

// Fields that could be confused hold different values: total is 116 but importe 117, tipocambio is
// 18.12345 but tipocam 19. The expected results thus show which one an issuer read.
const Assignments header{
    {"numcot1", "000015"},
    {"nc", "000015"},
    {"numcargo", "000015"},
    {"ncred1", "N-15"},
    {"fechacot1", QDate(2024, 3, 1)},
    {"subtotal", 100},
    {"iva", 16},
    {"total", 116},
    {"importe", 117},
    {"porciva", 16},
    {"costos", 61},
    {"cvecliente", "K-9"},
    {"empresa", " Café O'Hara"},
    {"cliente", "Hara y Cía."},
    {"rfc", "COH-010203 AB4"},
    {"calle", "Roble 1"},
    {"nsucursal", 2},
    {"notas", " Con 'moño' "},
    {"moneda", "DOLARES USA"},
    {"tipocambio", 18.12345_dec},
    {"tipocam", 19},
    {"concepto", "Flete 'local'"},
    {"congral", "Ventas del 'día'"},
    {"ncot1", 77},
    {"lfea", true},
    {"condicionp", "Contado"},
    {"formap", "Una"},
    {"metodop", "Efectivo"},
    {"numcta", "1234"},
    {"lugarexp", "León"},
};

// The rate is a fraction here, 0.16, while the header has 16.
const Assignments line{
    {"numcot1", "000015"},
    {"nc", "000015"},
    {"claveprod", "0042"},
    {"cantprod", 3},
    {"descprod", "Tubo 1/2\" d'oro"},
    {"codigo", "T-1"},
    {"seriado", true},
    {"series", "S1"},
    {"costo", 20},
    {"porciva", 0.16_dec},
    {"ivaprod", 16},
    {"totalprod", 100},
    {"puprod", Decimal(100) / 3},
    {"pordesc", 10},
    {"descto", 11},
    {"autor", "O'Neill"},
    {"edicion", "2a"},
    {"anoedicion", "1999"},
};

} // namespace

Documents::Documents()
    : online(withToken(home.load(), crm.documents().token()), prompter, clock)
{
    const crm::Account account = crm.stationAccount();
    writeStoredAccount(online.fendro(), online.installation.keys,
                       {account.user, account.schema, account.password, crm.host(),
                        QString::number(account.port), crm.companyId()});
    online.settings.cfg_host = crm.host();
    // A subfolder of its own, because startOver deletes the image folder with all its contents.
    online.folders.data_imagenpath += "/qr";
    startOver();
}

void Documents::startOver()
{
    for (const char* table : {"cot1", "datcot1", "notacred", "datnotacred", "notacargo", "datnotacargo"})
        crm.run(QString("DELETE FROM ") + table);
    // Only this customer goes; the CRM's other customers stay.
    crm.run("DELETE FROM clientes WHERE numcliente = 'K-9'");
    QDir(imageFolder()).removeRecursively();
    makeFolder(imageFolder());

    // Closed first, as their rows are then deleted underneath them by plain SQL.
    areas.closeTables();
    Transaction transaction(tables());
    for (const Row& table : tables().query("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        tables().execute("DELETE FROM " + table["name"].text());
    add(tables(), "clientes",
        {{{"cvecliente", "K-9"}, {"rfc", "HARA-800101-XY1"}, {"calle", "Pino 2"}, {"cp", "37000"}}});
    for (const char* table : {"cot1", "newfac", "notacred", "notcargo"}) {
        // True for notacred and notcargo, which refer to an invoice A-7, while the two invoices
        // start without a number.
        const bool isNote = QString(table).startsWith("not");
        add(tables(), table, {header, {{"factura", isNote ? "A-7" : ""}}});
        // Buffered, so what an issuer writes stays uncommitted and a test can revert it.
        local(table).setBuffered(true);
    }
    for (const char* table : {"datcot1", "datcot2", "datnewf", "datncred"}) {
        add(tables(), table, {line});
        // The number begins with 000015, so a search by prefix would wrongly pick up this line
        // too.
        add(tables(), table, {line, {{"numcot1", "0000150"}, {"nc", "0000150"}}}); // another document's
    }
    transaction.commit();
}

QString Documents::lastRequest()
{
    const QStringList requests = crm.documents().requests();
    // Without requests the index is -1, for which value() gives an empty string.
    return requests.value(requests.size() - 1)
        .remove(QString("pdoasd=%1&bge546=%2&").arg(crm.documents().token(), crm.companyId()));
}

} // namespace dolvex
