#include "station/identity.h"

#include "library/random_keys.h"
#include "station/connection.h"

namespace dolvex {
namespace {

constexpr int idLength = 40;

} // namespace

bool isFirstStart(Station& station)
{
    return station.areas.onlyRow("serie").get("serie").isEmpty();
}

void createIdentity(Station& station, WorkingMode mode)
{
    Assignments identity{{"serie", GetRandomString(idLength, station.random)}, {"baja", false}};
    if (mode == WorkingMode::PointOfSale)
        identity.emplace_back("tipo", "1");
    station.areas.onlyRow("serie").replace(identity);
}

void readIdentity(Station& station)
{
    station.settings.cfg_serie = station.areas.onlyRow("serie").get("serie").text();
    readWorkingMode(station);
}

void readWorkingMode(Station& station)
{
    station.settings.cfg_tipooperacion = station.areas.onlyRow("serie").get("tipo").text();
}

void registerStation(Station& station)
{
    const QString id = station.settings.cfg_serie.trimmed();
    const RemoteResult known = remoteExecute(station, "select descrip from cajas where descrip = ?", {id});
    if (known && known.rows.empty())
        remoteExecute(station, "insert into cajas (descrip, status) values (?,'1')", {id});
}

} // namespace dolvex
