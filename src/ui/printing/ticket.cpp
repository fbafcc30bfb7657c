/*
 * Composes the ticket of one stored sale and sends it to the chosen output; a runtime error on the
 * way is told through the station's prompter.
 */
#include "ui/printing/ticket.h"

namespace dolvex {

void printTicket(Context& context, qint64 numcot1, Output output, SecondCopy secondCopy)
{
    constexpr char report[] = "MINIREM2";
    Station& station = context.station;
    if (!station.settings.cfg_imprime)
        return;
    tellingFailure(station.prompter, [&] {
        const Document ticket = composeReport(station, report, {"cot1", {"numcot1 = ?", {numcot1}}});
        // No rows means no such sale, so nothing is sent.
        if (ticket.rowCount == 0)
            throw reportError(
                report, {ErrorNumber::RecordOutOfRange, QString("No existe la venta %1.").arg(numcot1)});
        const bool twice = secondCopy == SecondCopy::AsSet && station.settings.cfg_imprime2;
        sendDocument(context.desktop, station, ticket, output, twice ? 2 : 1);
    });
}

} // namespace dolvex
