#include "einvoice/upload.h"

#include "einvoice/remote_rows.h"
#include "einvoice/statements.h"

namespace dolvex::einvoice {
namespace {

/// What has been sealed is a fiscal document, and is never removed from here.
constexpr char unsealed[] = "COALESCE(sello, '') = ''";

class Upload {
public:
    Upload(const Document& document, qint64 ncliente)
        : m_document(document)
        , m_station(document.station)
        , m_kind(document.issuer.kind)
        , m_idtmp(
              wholeNumber(document.issuer.plainNumber(document.text(document.issuer.numberField)).right(16)))
        , m_ncliente(ncliente)
    {}

    bool run(const std::vector<RemoteLine>& lines)
    {
        removeLeftovers();
        const bool whole =
            sendHeader() && std::ranges::all_of(lines, std::bind_front(&Upload::sendLine, this));
        if (whole)
            m_document.row.set("lcloud", true);
        else
            removeLeftovers();
        return whole;
    }

private:
    qint64 id() const { return m_document.row.get("ncloud").integer(); }
    Value total() const { return m_document.row.get(m_document.issuer.totalField); }

    bool sendHeader()
    {
        Table& row = m_document.row;
        const Assignments common{{"idtmp", m_idtmp},       {"subtotal", row.get("subtotal")},
                                 {"iva", row.get("iva")},  {"total", total()},
                                 {"ncliente", m_ncliente}, {"nsucursal", row.get("nsucursal")}};
        const RemoteStatement insertion = RemoteStatement::insert(
            m_kind.headerTable, common + m_document.issuer.header(m_document) + satColumns(m_document));
        if (!insertion.run(m_station)) {
            insertion.reportFailure(m_station, m_document.issuer.wording.caption);
            return false;
        }
        // `idtmp` cannot find the new row: other tables and other branches use the same numbers.
        row.set("ncloud",
                RemoteStatement{"SELECT LAST_INSERT_ID() AS id"}.run(m_station).first("id").integer());
        return id() > 0;
    }

    bool sendLine(const RemoteLine& line)
    {
        const RemoteStatement statement =
            line.goesIntoHeader
                ? RemoteStatement::update(m_kind.headerTable, line.columns, m_kind.idColumn, id())
                : RemoteStatement::insert(m_kind.lineTable,
                                          Assignments{{m_kind.idColumn, id()}} + line.columns);
        if (statement.run(m_station))
            return true;
        if (m_kind.isInvoice())
            statement.reportFailure(m_station, m_document.issuer.wording.caption);
        return false;
    }

    /// Its failure stops nothing: a leftover is never sealed, and so does no harm but to be in the way.
    void removeLeftovers()
    {
        for (const RemoteStatement& removal : id() > 0 ? removalById() : removalOfBareHeaders()) {
            if (!removal.run(m_station))
                return;
        }
        m_document.row.set("ncloud", 0);
    }

    /// Lines first, so that a removal that is cut short leaves none without its header.
    std::vector<RemoteStatement> removalById() const
    {
        const QString header = QString("FROM %1 WHERE %2 = ? AND idtmp = ? AND %3")
                                   .arg(m_kind.headerTable, m_kind.idColumn, unsealed);
        const Values key{id(), m_idtmp};
        return {{QString("DELETE FROM %1 WHERE %2 = (SELECT %2 %3)")
                     .arg(m_kind.lineTable, m_kind.idColumn, header),
                 key},
                {"DELETE " + header, key}};
    }

    /// A header whose id never came back can only be told by its contents, and by its having no lines.
    std::vector<RemoteStatement> removalOfBareHeaders() const
    {
        return {
            {QString("DELETE FROM %1 WHERE idtmp = ? AND ncliente = ? AND nsucursal = ? AND total = ? AND %4 "
                     "AND NOT EXISTS (SELECT 1 FROM %2 WHERE %2.%3 = %1.%3)")
                 .arg(m_kind.headerTable, m_kind.lineTable, m_kind.idColumn, unsealed),
             {m_idtmp, m_ncliente, m_document.row.get("nsucursal"), total()}}};
    }

    const Document& m_document;
    Station& m_station;
    const Kind& m_kind;
    const qint64 m_idtmp;
    const qint64 m_ncliente;
};

} // namespace

bool upload(const Document& document, const Customer& customer)
{
    const RemoteLines lines = document.issuer.lines(document);
    if (!lines)
        return false;
    const std::optional<qint64> ncliente = customer.upload(document);
    return ncliente && Upload(document, *ncliente).run(*lines);
}

} // namespace dolvex::einvoice
