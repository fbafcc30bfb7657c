#pragma once

#include "station/station.h"

/// One closed sale goes to the web CRM exactly once, without remote transactions.
///
/// The CRM's header is the sale's own when it has the same `idtmp`, cashier, date and time, and the sale is
/// whole there when that header has `learth` '1', which is written last. So every upload first looks for its
/// own header: a whole one is adopted, and an unfinished one is removed before the sale is sent again.
/// Whatever breaks off, and wherever, the next upload finds it.
namespace dolvex {

enum class UploadRoad {
    Pending,
    Close,      ///< Draws a new number when the CRM has another sale of this cashier under the same one.
    OlderClose, ///< Fewer columns, no station link, and a failure is left for the next upload to undo.
};

/// A statement of the upload that the CRM answered with an error, which keeps the sale from arriving.
struct Refusal {
    QString table;
    QString reason; ///< The CRM's own words.

    bool operator==(const Refusal&) const = default;
};

struct UploadResult {
    qint64 numcot1;     ///< The sale's local number, which may be a new one.
    qint64 ncot1 = 0;   ///< The id that the CRM gave; 0 when none came back.
    bool whole = false; ///< The CRM holds all of the sale.
    bool linkLost = false;
    std::vector<Refusal> refusals; ///< Each once. A lost link is none of them.
};

/// Sends a pending sale on the shared connection. The caller holds the upload lock and records the result.
UploadResult uploadSale(Station& station, qint64 numcot1, UploadRoad road);

/// Writes the remote id into the sale's rows, and marks a whole sale as uploaded.
void recordUpload(Container& fendro, const UploadResult& result);

} // namespace dolvex
