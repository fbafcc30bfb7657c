/*
 * Builds each schema from an SQL script that it reads from the program's Qt resources.
 */
#include "station/schemas.h"

#include "platform/system/files.h"

namespace dolvex {

Schema fendroSchema()
{
    return {{readFile(":/schema/fendro.sql")}};
}

Schema auxiliarSchema()
{
    return {{readFile(":/schema/auxiliar.sql")}};
}

Schema editionSchema()
{
    return {{readFile(":/schema/edicion.sql")}};
}

} // namespace dolvex
