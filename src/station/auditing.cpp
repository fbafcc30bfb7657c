#include "station/auditing.h"

#include "library/audit.h"

namespace dolvex {

void auditEvent(const Station& station, int code, const QString& place)
{
    if (station.settings.CFG_MonitoreodeEventos != Value(true))
        return;
    const User& user = station.user;
    Monitoreo({station.folders.DATA_FULLPATH, station.clock},
              {user.sys_ficha, user.sys_nombre, user.sys_puesto, user.sys_cpuesto, station.run.sys_prefijo,
               station.run.sys_cveempresa},
              code, place);
}

} // namespace dolvex
