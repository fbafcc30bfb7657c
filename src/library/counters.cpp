#include "library/counters.h"

#include "base/text.h"
#include "platform/tables/transaction.h"

namespace dolvex {
namespace {

struct DocumentKind {
    const char* tipo;
    const char* counter;
};

constexpr DocumentKind documentKinds[] = {
    {"RECIBOS", "recibos"},     {"VENTAS", "ventas"},     {"COMPRAS", "compras"},   {"CLIENTES", "clientes"},
    {"GARANTIAS", "garantias"}, {"FACTURAS", "facturas"}, {"FACTURA2", "facturas"}, {"EMPRESAS", "empresas"},
    {"DEVOLCLI", "devcli"},     {"DEVOLPRO", "devpro"},   {"NOTACRED", "notacred"},
};

QString takeNumber(Container& container, const QString& tableName, const QString& counter)
{
    Transaction transaction(container);
    Table counters(container, tableName);
    if (counters.eof())
        counters.append();
    const qint64 number = counters.get(counter).integer() + 1;
    counters.set(counter, number);
    transaction.commit();
    return QString::number(number);
}

} // namespace

QString FConsecCatalogo(const Table& table, const QString& scampo, const QString& sindice)
{
    const std::optional<Row> last =
        table.reader().orderedBy(sindice).filteredBy({}).next(Direction::Backward);
    const Decimal next = (last ? Decimal::leading((*last)[scampo].text()) : 0) + 1;
    return zeroFilled(next.toString(0), table.layout()[scampo].width);
}

QString TomaConsec(Container& container, const QString& tipo, int njusti)
{
    constexpr int mostLeadingZeros = 12;
    for (const DocumentKind& kind : documentKinds) {
        if (sameName(tipo.trimmed(), QString(kind.tipo)))
            return (QString(mostLeadingZeros, '0') + takeNumber(container, "consecs", kind.counter))
                .right(njusti);
    }
    throw RuntimeError(ErrorNumber::InvalidArgument,
                       QString("No hay un consecutivo para los documentos de tipo \"%1\".").arg(tipo));
}

QString ConsecFactura(Container& container, const QString& sserie)
{
    const QString series = sserie.trimmed().toUpper();
    if (!TableDefinition::read(container, "consfac").layout->find(series))
        throw RuntimeError(ErrorNumber::InvalidArgument,
                           QString("No existe la serie de facturas \"%1\".").arg(series));

    const QString number = takeNumber(container, "consfac", series);
    return series == "UNICO" ? zeroFilled(number, 9) : series + '-' + zeroFilled(number, 7);
}

} // namespace dolvex
