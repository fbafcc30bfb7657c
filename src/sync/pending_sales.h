#pragma once

#include "sales/till.h"
#include "station/station.h"
#include "sync/sale_upload.h"

/// The roads by which closed sales go up. Each counts `nPendientes` again. While another station on the same
/// container is uploading, they leave the sales to it or to their next run.
namespace dolvex {

/// The close's upload: probes the connection, sends this sale and, once its id has come back, the other
/// pending ones. The sale may have another local number afterwards.
void SubeOperacionDeVenta(Station& station, qint64 numcot1, Till till = Till::Current);

/// The timer's upload of every pending sale, without a word to the user.
void partsyncro(Station& station);

struct PendingUpload {
    int arrived = 0;                   ///< The sales that arrived whole.
    std::vector<UploadResult> refused; ///< Those of the others that the CRM refused, in the order sent.
};

/// Sends the pending sales in the order of their numbers. One that the CRM refuses does not hold the others
/// back; a lost link ends the run.
PendingUpload uploadPendingSales(Station& station);

/// After a close on a station that is offline and set up for it: offers to connect and upload.
/// False when the user declines or the connection fails; the next sale then does not start by itself.
bool offerToConnectAndUpload(Station& station, Till till = Till::Current);

} // namespace dolvex
