/*
 * Runs one synchronisation job the way a station would, for tests that call it directly and for
 * the separate process that they kill. runJob() builds a new station on the installation, so the
 * job starts from what is stored there, and goOnline() prepares it before the job is chosen by
 * name.
 */
#pragma once

#include "sales/sale_states.h"
#include "station/connection.h"
#include "station/identity.h"
#include "station/settings.h"
#include "sync/catalogue_download.h"
#include "sync/change_log.h"
#include "sync/menu_procedures.h"
#include "sync/pending_sales.h"

namespace dolvex {

/// Says yes to everything.
class AgreeingPrompter final : public Prompter {
public:
    Answer ask(const Message& message) override
    {
        // A message with only an Ok button gets Ok; any other gets Yes, whichever buttons it
        // offers.
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    void notice(const QString&) override {}
    void beep() override {}
    bool cancelRequested() override { return false; }
};

/// What the start-up does for the synchronisation.
inline void goOnline(Station& station)
{
    GetParametersConnectionTULMO(station);
    readIdentity(station);
    readSettingsRow(station);
    // Set after the readings, so that none of them can overwrite it, and before the connection is
    // opened.
    station.connection.lconconexioninternet = true;
    AbreConexionRemota(station);
}

/// Starts a station on \a installation and runs one job: "close", "timer", "menu", "refresh" or "download".
inline void runJob(const Installation& installation, const QString& job)
{
    // Prompter and clock are declared before the station that uses them, so they are destroyed
    // after it.
    AgreeingPrompter prompter;
    const SystemClock clock;
    Station station(installation, prompter, clock);
    goOnline(station);
    if (job == "timer") {
        partsyncro(station);
    } else if (job == "menu") {
        SubeOperacionesVentas(station);
    } else if (job == "refresh") {
        connectprg(station);
    } else if (job == "download") {
        // Goes by the system clock, so here the day is the real one.
        downloadCataloguesOnceADay(station);
    } else if (const std::vector<qint64> pending = salesToUpload(station.fendro()); !pending.empty()) {
        // Reached by "close" and by any name not listed above. It uploads only the first pending
        // sale, and does nothing if there is none.
        SubeOperacionDeVenta(station, pending.front());
    }
}

} // namespace dolvex
