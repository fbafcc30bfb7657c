/*
 * Replaces the local catalogues with the CRM's over a connection opened for the run, and notes in
 * `centinela` whether the day's download is done. Products and customers come first, then the
 * tables whose failure ends the run, then those whose failure is passed over, and last the user's
 * discount limit. Refused rows gather across the tables and are told together at the end, even
 * when the run broke off.
 */
#include "sync/catalogue_download.h"

#include "sales/working_tables.h"
#include "station/connection.h"
#include "station/errhand.h"
#include "sync/change_log.h"
#include "sync/local_copies.h"

namespace dolvex {
namespace {

constexpr char caption[] = "Zenthora Punto de Venta";

struct Catalogue {
    const char* table;
    const char* query;
    const char* name = nullptr; ///< In the message about its failure.
};

constexpr Catalogue products{"productos", productsQuery, "de la Lista de Precios"};
// It has no name because a failure here is not told; it only keeps the watermark where it was.
constexpr Catalogue customers{"clientes", "select * from clientes "};

/// A sale needs these: an empty result does not replace one, and a failure ends the download.
constexpr Catalogue essentialCatalogues[] = {
    {"tcambio", "SELECT * from tcambio ", "del Catálogo de Monedas"},
    {"config", "SELECT id, monedau, monedab, ppref from config ", "del Catálogo de Configuración"},
    {"sucursal", "SELECT * from sucursales ", "del Catálogo de Sucursales"},
    {"empresas", "SELECT * from empresas", "del Catálogo de Empresas"},
    {"perfiles", "SELECT * from perfiles", "del Catálogo de Perfiles"},
    {"forms_pago", "SELECT * from forms_pago", "del Catálogo de Formas de Pago"},
};

constexpr Catalogue otherCatalogues[] = {
    {"ccar_aux", "SELECT * from ccargos"},
    {"cab_aux", "SELECT * from cabonos"},
    {"unidades", "SELECT * from unidades"},
    {"bancos", "SELECT nbanco, banco from bancos"},
    {"bancuenta", "SELECT ncuenta, nbanco, cuenta from bancocuenta"},
    {"turnos", "SELECT * from turno"},
};

// An invalid day takes the mark away: `apoyo` becomes false with it.
void markDay(Station& station, QDate day)
{
    Table& mark = station.areas.onlyRow("centinela");
    mark.replace({{"apoyo", day.isValid()}, {"fecha", day}});
    mark.commit();
}

class Download {
public:
    Download(Station& station, RemoteConnection& remote)
        : m_station(station)
        , m_remote(remote)
    {}

    const RefusedRows& refused() const { return m_refused; }

    bool run()
    {
        if (!bringProductsAndCustomers())
            return false;
        // Only Failed ends the run. After NoRows or LeftOut the next catalogue follows, and the
        // day can still be marked as done.
        for (const Catalogue& catalogue : essentialCatalogues) {
            if (bring(catalogue, WithoutRows::KeepTheTable) == Outcome::Failed)
                return tellFailure(catalogue);
        }
        // The outcome is not looked at. A table whose query fails keeps its old rows, while an
        // empty answer clears it.
        for (const Catalogue& catalogue : otherCatalogues)
            bring(catalogue, WithoutRows::EmptyTheTable);
        bringMaximumDiscount();
        return true;
    }

private:
    enum class Outcome { RowsCame, NoRows, Failed, LeftOut };

    Outcome bring(const Catalogue& catalogue, WithoutRows withoutRows)
    {
        Outcome outcome = Outcome::LeftOut; // by a user who goes on without a table that is in use
        attempt(m_station, [&] {
            const std::optional<qint64> count = ReemplazaTablaLocal(
                m_station.areas, catalogue.table, m_remote.open(catalogue.query), withoutRows, &m_refused);
            // The count holds inserted rows only, so an answer whose rows were all refused is
            // NoRows too.
            outcome = !count ? Outcome::Failed : *count > 0 ? Outcome::RowsCame : Outcome::NoRows;
        });
        return outcome;
    }

    /// The log is read first: what changes during the download then lies above the watermark.
    bool bringProductsAndCustomers()
    {
        const RemoteResult lastChange = m_remote.execute(lastChangeQuery);
        const Outcome ofProducts = bring(products, WithoutRows::KeepTheTable);
        if (ofProducts == Outcome::Failed)
            return tellFailure(products);
        // Without products the customers are not fetched and the watermark stays, but the rest of
        // the download goes on.
        if (ofProducts == Outcome::NoRows)
            return true;

        const Outcome ofCustomers = bring(customers, WithoutRows::KeepTheTable);
        // The watermark may move only if both tables now reflect the log as it was read; an empty
        // customer list does not prevent that. If the log stood at 500 and entry 501 arrives
        // meanwhile, 500 is stored and 501 is applied later.
        if (lastChange && ofProducts == Outcome::RowsCame && ofCustomers != Outcome::Failed
            && ofCustomers != Outcome::LeftOut)
            m_station.areas.onlyRow("cfg").set("idqqcd", lastChange.first("mid"));
        return true;
    }

    /// A user whose password has changed is cached once for each.
    void bringMaximumDiscount()
    {
        User& user = m_station.user;
        const RemoteResult remote = m_remote.execute("SELECT maxDesc FROM rh WHERE nrh = ?", {user.sys_nrh});
        const Decimal limit = remote.first("maxDesc").decimal();
        // The old limit stays unless the CRM returned the user and a local row took the new value.
        // As 0 means no limit, a missing answer must not pass for one.
        if (!remote.rows.empty()
            && m_station.fendro().execute("UPDATE rh SET nmaxdesc = ? WHERE nrh = ?", {limit, user.sys_nrh})
                   > 0)
            user.sys_nmaxdesc = limit;
    }

    // The result is false in every case, so a caller can tell the failure and give up in one
    // statement.
    bool tellFailure(const Catalogue& catalogue)
    {
        m_station.prompter.tell(
            QString("No se llevó a cabo la Sincronización de Información %1.").arg(catalogue.name), caption);
        return false;
    }

    Station& m_station;
    RemoteConnection& m_remote;
    RefusedRows m_refused;
};

} // namespace

void DescargaCatalogos(Station& station)
{
    station.prompter.notice("Espere por favor, se esta corriendo un proceso...........");
    if (const std::unique_ptr<RemoteConnection> remote = openRemoteConnection(station); !remote) {
        station.prompter.tell(
            "No se estableció la Conexión con el Servidor, la Sincronización de Información no se "
            "llevó a cabo, Intente nuevamente desde Utilerias|Sincronización de Información ",
            caption);
    } else {
        Download download(station, *remote);
        const bool whole = download.run();
        tellRefusedRows(station.prompter, download.refused());
        if (whole)
            markDay(station, station.clock.today());
    }
    station.prompter.clearNotice();
}

void downloadCataloguesOnceADay(Station& station)
{
    AbreTodosLosArchivos(station);
    const Row mark = station.areas.onlyRow("centinela").row();
    const QDate today = station.clock.today();
    // `apoyo` alone is not enough: yesterday's mark is still true this morning.
    if (mark["apoyo"].logical() && mark["fecha"].date() == today)
        return station.areas.close("centinela");
    // An older mark goes before the download starts, so a run that fails leaves the day unmarked
    // and the next start-up tries again.
    if (mark["fecha"].date() < today)
        markDay(station, {});
    DescargaCatalogos(station);
}

} // namespace dolvex
