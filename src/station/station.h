#pragma once

#include "base/clock.h"
#include "base/random.h"
#include "library/area_stack.h"
#include "platform/system/search_path.h"
#include "station/installation.h"
#include "station/state.h"

namespace dolvex {

/// Everything that one running station owns. A function that needs only some of it takes only that.
struct Station {
    /// Opens nothing yet: a container is opened when one of its tables is first used.
    Station(Installation installation, Prompter& prompter, const Clock& clock);
    Q_DISABLE_COPY_MOVE(Station)

    /// Points `fendro` and `auxiliar` at DATA_FULLPATH, and closes what was open of them.
    void attachContainers(const ContainerOptions& options = {});
    /// Points `fendro` and `auxiliar` at the containers in \a folder, which are installed side by side.
    void attachContainersIn(const QString& folder, const ContainerOptions& options = {});
    Container& fendro() { return areas.container("fendro"); }

    const Installation installation;
    Prompter& prompter;
    const Clock& clock;
    Random random;

    RunState run;
    Folders folders;
    Connection connection;
    User user;
    Settings settings;
    Currency currency;
    PrinterSetup printer;

    SearchPath searchPath;
    WorkAreas areas;
    AreaStack stack;
};

} // namespace dolvex
