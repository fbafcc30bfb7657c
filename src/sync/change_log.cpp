/*
 * Replays the CRM's log entries above the watermark on the local products and customers. The
 * present state of each logged row is fetched into memory first; then the local rows are replaced
 * and the watermark is moved in one transaction. If a fetch failed, the watermark stays and the
 * next run asks again, which does no harm because a row is deleted before it is inserted. The
 * timer's entry point also reconnects when the log gives no answer.
 */
#include "sync/change_log.h"

#include "platform/tables/transaction.h"
#include "station/connection.h"
#include "sync/local_copies.h"

namespace dolvex {
namespace {

/// A table whose changes the log records under its name.
struct LoggedTable {
    const char* name;
    // The column has this name on both sides: the remote query and the local DELETE use it.
    const char* key;
    const char* query; ///< Of all its rows, to which the condition is added.
};

constexpr LoggedTable products{"productos", "nprod", productsQuery};
constexpr LoggedTable customers{"clientes", "ncliente", "SELECT * FROM clientes "};

struct Change {
    const LoggedTable* table;
    qint64 key;
    std::optional<Assignments> values; ///< Nothing for a row that is gone.
};

// For products, NotEvenTheKeys ends the run with nothing written. For customers it counts like
// Some: what came is applied, but the watermark stays.
enum class Fetched { All, Some, NotEvenTheKeys };

/// The number of a row, unless it is too large for the local table.
std::optional<qint64> keyOf(const Value& key)
{
    try {
        return key.integer();
    } catch (const RuntimeError& error) {
        // Only the overflow becomes an empty answer; other errors go on to the caller.
        if (error.number() != ErrorNumber::NumericOverflow)
            throw;
        return std::nullopt;
    }
}

/// A row that the local table cannot hold is refused alone; it is no reason to fetch its change again.
Fetched fetchChanges(Station& station, const LoggedTable& table, std::vector<Change>& changes,
                     RefusedRows& refused)
{
    // A product changed three times since the watermark is listed once. Its present state is what
    // gets fetched, so the order of the entries does not matter.
    const RemoteResult keys =
        remoteExecute(station, "select distinct(noper) as noper from qqccd where id > ? and donde = ?",
                      {station.settings.cfg_idqqcd, table.name});
    if (!keys)
        return Fetched::NotEvenTheKeys;

    const Layout& layout = station.areas.use(table.name).layout();
    // Both queries end in a blank, so the condition can follow directly: `SELECT * FROM clientes
    // where ncliente = ?`.
    const QString rowQuery = QString("%1where %2 = ?").arg(table.query, table.key);
    Fetched fetched = Fetched::All;
    for (const Row& entry : keys.rows) {
        const std::optional<qint64> key = keyOf(entry["noper"]);
        if (!key) {
            refused[table.name].append(entry["noper"].text());
            continue;
        }
        const RemoteResult now = remoteExecute(station, rowQuery, {*key});
        // Once the link is lost there is no point in trying the remaining keys, but the changes
        // fetched so far are still applied. Another failure costs only its own key.
        if (now.lostTheLink())
            return Fetched::Some;
        if (!now) {
            fetched = Fetched::Some;
        } else if (now.rows.empty()) {
            changes.push_back({&table, *key, std::nullopt});
        } else if (std::optional<Assignments> values = localValues(layout, now.rows.front())) {
            changes.push_back({&table, *key, std::move(values)});
        } else {
            refused[table.name].append(QString::number(*key));
        }
    }
    return fetched;
}

void apply(Container& fendro, const Change& change)
{
    // One path serves three cases: a new key deletes nothing, a changed row is replaced, and a row
    // that is gone is not put back.
    fendro.execute(QString("DELETE FROM %1 WHERE %2 = ?").arg(change.table->name, change.table->key),
                   {change.key});
    if (change.values)
        fendro.insert(change.table->name, *change.values);
}

/// Copies \a fields from the CRM into every local row that it still has.
void refreshRows(Station& station, const QString& table, const QString& key, const QStringList& fields)
{
    Container& fendro = station.fendro();
    const Layout& layout = station.areas.use(table).layout();
    for (const Row& local : fendro.query(QString("SELECT DISTINCT %1 FROM %2").arg(key, table))) {
        const RemoteResult remote = remoteExecute(
            station, QString("select %1 from %2 where %3 = ?").arg(fields.join(", "), table, key),
            {local[key]});
        // A row that did not come back keeps its local values; nothing is deleted here.
        if (remote.rows.empty())
            continue;
        Values values;
        for (const QString& field : fields)
            values.push_back(layout[field].convert(remote.first(field)));
        // The key goes last, for the `?` of the WHERE, which follows those of the SET list.
        values.push_back(local[key]);
        fendro.execute(QString("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, quotedNames(fields, " = ?"), key),
                       values);
    }
}

} // namespace

void connectprg(Station& station)
{
    const RunState& run = station.run;
    // A manual upload applies the log itself, so a timer tick in the middle of it must not start a
    // second pass.
    if (!isOnline(station.connection) || run.lReestableciendoConexion || run.lactualizandomanual
        || run.lactualizandoauto)
        return;

    const RemoteResult lastChange = remoteExecute(station, lastChangeQuery);
    // MAX yields one row even for an empty log, so no row at all means that the query failed.
    if (!lastChange.rows.empty())
        AplicaBitacoraDeCambios(station, lastChange.first("mid").integer(), UsersAndRates::Refresh);
    else if (reconnect(station))
        station.prompter.notice("On line ");
}

void AplicaBitacoraDeCambios(Station& station, qint64 lastChange, UsersAndRates usersAndRates)
{
    if (lastChange <= station.settings.cfg_idqqcd)
        return;

    // All is fetched before anything is written, so that the write lock never waits for the network.
    std::vector<Change> changes;
    RefusedRows refused;
    const Fetched ofProducts = fetchChanges(station, products, changes, refused);
    if (ofProducts == Fetched::NotEvenTheKeys)
        return;
    const Fetched ofCustomers = fetchChanges(station, customers, changes, refused);

    Container& fendro = station.fendro();
    Transaction transaction(fendro, ErrorNumber::RecordInUse);
    for (const Change& change : changes)
        apply(fendro, change);
    // With the watermark at 120 and `lastChange` at 125, one failed fetch leaves it at 120, and
    // the next run asks for everything above 120 again. The UPDATE is then not even run.
    const bool moved =
        ofProducts == Fetched::All && ofCustomers == Fetched::All
        && fendro.execute("UPDATE cfg SET idqqcd = ? WHERE recno = (SELECT min(recno) FROM cfg)",
                          {lastChange})
               > 0;
    transaction.commit();
    // The copy in memory follows the commit. Set earlier, it would run ahead of `cfg` if the
    // commit failed, and those changes would be skipped.
    if (moved)
        station.settings.cfg_idqqcd = lastChange;
    tellRefusedRows(station.prompter, refused);

    // This asks the CRM row by row, so it waits until the transaction is over and holds no write
    // lock over the network.
    if (usersAndRates == UsersAndRates::Refresh) {
        refreshRows(station, "rh", "nrh", {"nsucursal", "nperfil"});
        refreshRows(station, "tcambio", "nmoneda", {"moneda", "valor_m", "desc_m", "simbolo", "lmn"});
    }
}

} // namespace dolvex
