#pragma once

#include "station/schemas.h"
#include "support/station_test.h"

namespace dolvex {

/// A station, and beside it the empty tables of another edition in work areas of their own.
class EditionTest : public StationTest {
protected:
    EditionTest()
    {
        const QString path = station.installation.dataFolder() + "/edicion.DBC";
        Container::create(path, editionSchema());
        areas.attach("edicion", path, editionSchema(), impatient);
    }

    Container& tables() { return areas.container("edicion"); }

    WorkAreas areas;
};

} // namespace dolvex
