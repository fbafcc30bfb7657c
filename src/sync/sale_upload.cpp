#include "sync/sale_upload.h"

#include "library/random_keys.h"
#include "platform/tables/transaction.h"
#include "sales/sale_states.h"
#include "station/connection.h"
#include "sync/remote_sale.h"

#include <algorithm>

namespace dolvex {
namespace {

class SaleUpload {
public:
    SaleUpload(Station& station, Row sale, UploadRoad road)
        : m_station(station)
        , m_sale(std::move(sale))
        , m_road(road)
        , m_till(road == UploadRoad::OlderClose ? Till::Older : Till::Current)
        , m_result{.numcot1 = m_sale["numcot1"].integer()}
    {}

    UploadResult run()
    {
        if (clearTheWay() && !m_result.whole && sendHeader())
            sendTheRest();
        if (m_result.whole)
            letSalesMoveStock();
        return m_result;
    }

private:
    /// Once the link is lost nothing more is sent: each statement might wait for the time-out again.
    RemoteResult send(const QString& sql, const Values& parameters = {})
    {
        if (m_result.linkLost)
            return {.error = RemoteError{RemoteError::Kind::NotConnected, {}}};
        RemoteResult result = m_station.connection.lconexioncloud->executePrepared(sql, parameters);
        m_result.linkLost = result.lostTheLink();
        return result;
    }

    /// For a statement without which the sale does not arrive. When the CRM refuses it, the sale would be
    /// refused again at every run, so its reason is kept to be told.
    RemoteResult require(const QString& table, const QString& sql, const Values& parameters = {})
    {
        RemoteResult result = send(sql, parameters);
        if (result.error && result.error->kind == RemoteError::Kind::Refused) {
            const Refusal refusal{table, result.error->message};
            if (std::ranges::find(m_result.refusals, refusal) == m_result.refusals.end())
                m_result.refusals.push_back(refusal);
        }
        return result;
    }

    bool insert(const QString& table, const Assignments& columns)
    {
        const BoundSql insertion = remoteInsertion(table, columns);
        return static_cast<bool>(require(table, insertion.sql, insertion.parameters));
    }

    Rows localRows(const QString& table, const QString& order)
    {
        return m_station.fendro().query(
            QString("SELECT * FROM %1 WHERE numcot1 = ? ORDER BY %2").arg(table, order), {m_result.numcot1});
    }

    /// Deals with what earlier uploads have left. False when the sale must wait for another run.
    bool clearTheWay()
    {
        const RemoteResult headers =
            require("cot1",
                    "select ncot1, learth, fcot1 <=> ? and hcotiza <=> ? as propia from cot1 "
                    "where idtmp = ? and nrh = ? order by ncot1",
                    {m_sale["fcot1"], m_sale["hcotiza"].text().trimmed(), m_sale["numcot1"], m_sale["nrh"]});
        if (!headers)
            return false;

        bool taken = false;
        qint64 wholeCopy = 0;
        for (const Row& header : headers.rows) {
            if (!header["propia"].logical())
                taken = true;
            else if (header["learth"].text() == "1")
                wholeCopy = header["ncot1"].integer();
            else if (!undo(header["ncot1"].integer()))
                return false;
        }
        if (wholeCopy != 0) {
            m_result.ncot1 = wholeCopy;
            m_result.whole = true;
        } else if (taken && m_road == UploadRoad::Close) {
            drawAnotherNumber();
        }
        return true;
    }

    /// The header goes last, and only when all else is gone, since it is what leads to the leftovers.
    bool undo(qint64 ncot1)
    {
        for (const char* table : {"cxc", "datcot1", "cot_a"}) {
            if (!require(table, QString("delete from %1 where ncot1 = ?").arg(table), {ncot1}))
                return false;
        }
        return static_cast<bool>(
            require("cot1", "delete from cot1 where ncot1 = ? and idtmp = ?", {ncot1, m_result.numcot1}));
    }

    void drawAnotherNumber()
    {
        Container& fendro = m_station.fendro();
        Transaction transaction(fendro, ErrorNumber::RecordInUse);
        const qint64 number = GetRandomNIP(Table(fendro, "cot1"), "numcot1", m_station.random);
        for (const char* table : {"cot1", "datcot1", "frm_pgo2", "cxc"})
            fendro.execute(QString("UPDATE %1 SET numcot1 = ? WHERE numcot1 = ?").arg(table),
                           {number, m_result.numcot1});
        transaction.commit();
        m_result.numcot1 = number;
        m_sale = localRows("cot1", "recno").front();
    }

    qint64 remoteCustomer()
    {
        const QString key = m_sale["numclien"].text().trimmed();
        const Value known =
            key.isEmpty() || m_till == Till::Older
                ? Value()
                : send("select ncliente from clientes where numcliente = ?", {key}).first("ncliente");
        return (known.isNull() ? m_sale["ncliente"] : known).integer();
    }

    bool sendHeader()
    {
        if (!insert("cot1", remoteHeader(m_sale, remoteCustomer(), m_till)))
            return false;
        // The CRM may number its sales by a trigger, when LAST_INSERT_ID() keeps an older id of this
        // connection. The unfinished own header is the one just inserted, since all others were undone.
        m_result.ncot1 =
            require("cot1",
                    "select ncot1 from cot1 where idtmp = ? and nrh = ? and fcot1 <=> ? and hcotiza <=> ? "
                    "and not (learth <=> '1') order by ncot1 = LAST_INSERT_ID() desc, ncot1 desc limit 1",
                    {m_result.numcot1, m_sale["nrh"], m_sale["fcot1"], m_sale["hcotiza"].text().trimmed()})
                .first("ncot1")
                .integer();
        return m_result.ncot1 != 0;
    }

    void sendTheRest()
    {
        const qint64 ncot1 = m_result.ncot1;
        bool arrived = m_till == Till::Older
                       || insert("cot_a", {{"ncot1", ncot1}, {"caja", m_station.settings.cfg_serie}});
        for (const Row& line : localRows("datcot1", "recno"))
            arrived &= insert("datcot1", remoteLine(line, ncot1, m_station.settings.cfg_cargo, m_till));
        for (const Row& payment : localRows("cxc", "ndoc, recno"))
            arrived &= insert("cxc", remotePayment(payment, m_sale, ncot1, m_till));

        // A mark that fails is not undone: its reply may be all that was lost, and the CRM have the sale.
        if (arrived)
            m_result.whole =
                require("cot1", "update cot1 set learth = '1' where ncot1 = ?", {ncot1}).affectedRows > 0;
        else if (m_till == Till::Current)
            undo(ncot1);
    }

    void letSalesMoveStock()
    {
        if (send("select lafecta_inv from empresas where 1").first("lafecta_inv").text().trimmed() == "0")
            send("update empresas set lafecta_inv = '1' where nempresa = 1");
    }

    Station& m_station;
    Row m_sale;
    const UploadRoad m_road;
    const Till m_till;
    UploadResult m_result;
};

} // namespace

UploadResult uploadSale(Station& station, qint64 numcot1, UploadRoad road)
{
    Rows sale = station.fendro().query("SELECT * FROM cot1 WHERE numcot1 = ?", {numcot1});
    if (sale.empty() || stateOf(sale.front()) != SaleState::Pending)
        return {.numcot1 = numcot1};
    return SaleUpload(station, std::move(sale.front()), road).run();
}

void recordUpload(Container& fendro, const UploadResult& result)
{
    if (result.ncot1 == 0)
        return;
    Transaction transaction(fendro, ErrorNumber::RecordInUse);
    fendro.execute("UPDATE cot1 SET ncot1 = ?, lcloud = ? WHERE numcot1 = ?",
                   {result.ncot1, result.whole, result.numcot1});
    for (const char* table : {"datcot1", "cxc"})
        fendro.execute(QString("UPDATE %1 SET ncot1 = ? WHERE numcot1 = ?").arg(table),
                       {result.ncot1, result.numcot1});
    transaction.commit();
}

} // namespace dolvex
