/*
 * Turns a bank, an account and a cheque number into a printable document. The input is checked
 * before any connection is made; then the movement is fetched from the server, staged as a table
 * and composed with the report that belongs to the chosen format. The lists of banks and accounts
 * come from local catalogues, which refreshBanks() renews; the server's bancocuenta is called
 * bancuenta here.
 */
#include "printing/cheques.h"

#include "base/text.h"
#include "printing/report_files.h"
#include "printing/staging.h"
#include "station/connection.h"

namespace dolvex {
namespace {

// The placeholders are bound in the order bank, account, cheque. The conditions on the joined
// tables also leave out movements without a matching account or bank.
constexpr char movementQuery[] = R"(
    SELECT ban_movs.nbanmovs, ban_movs.fecha, ban_movs.referencia, ban_movs.observa, ban_movs.fcobro,
           ban_movs.monto, ban_movs.letra, ban_movs.beneficiario, ban_movs.ncheque
    FROM ban_movs
    LEFT JOIN bancocuenta ON ban_movs.idcuenta = bancocuenta.ncuenta
    LEFT JOIN bancos ON bancocuenta.nbanco = bancos.nbanco
    WHERE ban_movs.t_mov = 2 AND bancos.banco = ? AND bancocuenta.cuenta = ? AND ban_movs.ncheque = ?)";

constexpr std::pair<QString ChequeRequest::*, const char*> requiredInputs[] = {
    {&ChequeRequest::banco, "Por favor indique el banco correspondiente del cheque que desea imprimir."},
    {&ChequeRequest::cuenta, "Por favor indique la cuenta correspondiente del cheque que desea imprimir."},
    {&ChequeRequest::cheque, "Por favor indique el número de cheque que desea imprimir."},
    {&ChequeRequest::tiporeporte, "Seleccione un formato de cheque."},
};

bool isComplete(Prompter& prompter, const ChequeRequest& request)
{
    // Stops at the first blank input, so the user hears one complaint at a time, in the order of
    // the table above.
    for (const auto& [input, complaint] : requiredInputs) {
        if (isBlank(request.*input)) {
            prompter.tell(complaint, "Faltan Datos");
            return false;
        }
    }
    return true;
}

// The third format has index 2 and gives cheque3. A text that is not on the list has index -1,
// which is raised to 0 and gives cheque1.
QString reportOf(const QString& format)
{
    return QString("cheque%1").arg(std::max<qsizetype>(chequeFormats().indexOf(format.trimmed()), 0) + 1);
}

QStringList firstColumn(const Rows& rows)
{
    QStringList texts;
    for (const Row& row : rows)
        texts.append(row.values.front().text());
    return texts;
}

} // namespace

// The position counts: reportOf() derives the number of the report from it.
QStringList chequeFormats()
{
    return {"Formato de Cheque 1", "Formato de Cheque 2", "Formato de Cheque 3", "Formato de Cheque 4",
            "Formato de Cheque 5"};
}

void refreshBanks(Station& station)
{
    station.prompter.notice("Recuperando Informacion de bancos y cuentas... ");
    if (restoreConnection(station).has_value())
        return;
    refreshCatalogue(station, "bancos", "SELECT nbanco, banco from bancos");
    refreshCatalogue(station, "bancuenta", "SELECT ncuenta, nbanco, cuenta from bancocuenta");
    station.areas.use("bancos");
    station.areas.use("bancuenta");
}

QStringList bankNames(Container& fendro)
{
    return firstColumn(fendro.query("SELECT banco FROM bancos ORDER BY recno"));
}

// Both names are cut to the shorter length before they are compared. NORTE SA finds a stored
// NORTE, since both become NORTE, and NOR finds it as well, since both become NOR. An empty text
// would agree with every bank, so it is excluded first.
QStringList accountsOf(Container& fendro, const QString& banco)
{
    return firstColumn(fendro.query(R"(
        SELECT cuenta FROM bancuenta
        WHERE ?1 <> '' AND trim(cuenta) <> '' AND nbanco IN (
            SELECT nbanco FROM bancos WHERE substr(rtrim(banco), 1, length(?1)) = substr(?1, 1, length(rtrim(banco))))
        ORDER BY recno)",
                                    {banco.trimmed()}));
}

std::optional<Document> fetchCheque(Station& station, const ChequeRequest& request)
{
    if (!isComplete(station.prompter, request) || !connectToPrint(station))
        return std::nullopt;

    const QString banco = request.banco.trimmed();
    const QString cuenta = request.cuenta.trimmed();
    const QString cheque = request.cheque.trimmed();
    const RemoteResult movements = remoteExecute(station, movementQuery, {banco, cuenta, cheque});
    if (!succeeded(station.prompter, movements,
                   "Conflicto al ejecutar la peticion para Impresion de cheque. Error: "))
        return std::nullopt;
    if (movements.rows.empty()) {
        station.prompter.tell("No se encontro el cheque No. " + cheque + " registrado en el banco " + banco
                                  + " y cuenta " + cuenta,
                              "No se encontraron datos.");
        return std::nullopt;
    }

    // When several movements match, only the first is laid out.
    const Row& movement = movements.rows.front();
    // The staged rows stay in scope until composeReport() has read them through this table and
    // filter.
    const StagedRows staged(station, "banmovs", "nbanmovs", movement["nbanmovs"], {movement});
    return composeReport(station, reportOf(request.tiporeporte), {staged.table(), staged.filter()});
}

} // namespace dolvex
