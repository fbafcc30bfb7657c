/*
 * Assembles a station around its installation, prompter and clock, then ties the two containers to
 * their files and schemas. The folders are filled before the containers are attached, because
 * their paths come from DATA_FULLPATH.
 */
#include "station/station.h"

#include "platform/system/files.h"
#include "station/schemas.h"

namespace dolvex {

Station::Station(Installation installation, Prompter& prompter, const Clock& clock)
    : installation(std::move(installation))
    , prompter(prompter)
    , clock(clock)
    , stack(areas, prompter)
{
    // The parameter has been moved from by now, so only the member, reached through `this`, still
    // holds the installation.
    const QString data = this->installation.dataFolder();
    folders = {
        .DATA_LOCALPATH = data, .data_remotepath = data, .DATA_FULLPATH = data, .data_imagenpath = data};
    settings.cfg_host = this->installation.crmHost;
    printer.name = this->installation.printer;
    attachContainers();
}

void Station::attachContainers(const ContainerOptions& options)
{
    attachContainersIn(folders.DATA_FULLPATH, options);
}

void Station::attachContainersIn(const QString& folder, const ContainerOptions& options)
{
    areas.attach("fendro", resolvePath(folder, "fendro.DBC"), fendroSchema(), options);
    areas.attach("auxiliar", resolvePath(folder, "auxiliar.DBC"), auxiliarSchema(), options);
}

} // namespace dolvex
