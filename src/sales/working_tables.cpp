#include "sales/working_tables.h"

namespace dolvex {

bool AbreTodosLosArchivos(Station& station)
{
    station.prompter.notice("Abriendo archivos...");
    for (const char* name : {"cot1", "cxc", "datcot1", "centinela"})
        station.areas.use(name).setBuffered(true);
    station.prompter.clearNotice();
    return true;
}

} // namespace dolvex
