/*
 * Pairs the names of variables with pointers to the live members, so that one list serves both to
 * save and to restore them. The settings functions pass the list of Settings to the memory file's
 * reader and writer. The pointers hold as long as the object stays where it is.
 */
#include "station/state.h"

namespace dolvex {

MemoryVariables Folders::memoryVariables()
{
    return {
        {"DATA_LOCALPATH", &DATA_LOCALPATH},   {"data_remotepath", &data_remotepath},
        {"DATA_FULLPATH", &DATA_FULLPATH},     {"data_imagenpath", &data_imagenpath},
        {"DATA_RutaActiva", &DATA_RutaActiva},
    };
}

MemoryVariables Settings::memoryVariables()
{
    // A setting that is missing here is not handed to the memory file. Some, such as `cfg_serie`
    // and `cfg_puerto`, have no column in the tables that readSettingsRow applies, so this list is
    // what carries them from one run to the next. `cfg_nmoneda`, `cfg_precioprefe` and
    // `cfg_monedadef` are listed too, though readCurrencySettings replaces them when there is a
    // company row.
    return {
        {"cfg_formadepago", &cfg_formadepago},
        {"cfg_idqqcd", &cfg_idqqcd},
        {"cfg_setconinternet", &cfg_setconinternet},
        {"cfg_preguntarxmoneda", &cfg_preguntarxmoneda},
        {"cfg_imprime", &cfg_imprime},
        {"cfg_host", &cfg_host},
        {"cfg_lsalidaautomatica", &cfg_lsalidaautomatica},
        {"cfg_preciooferta", &cfg_preciooferta},
        {"cfg_preciosiva", &cfg_preciosiva},
        {"cfg_change", &cfg_change},
        {"cfg_sustancia", &cfg_sustancia},
        {"cfg_turno", &cfg_turno},
        {"cfg_nturno", &cfg_nturno},
        {"cfg_cargo", &cfg_cargo},
        {"cfg_imprime2", &cfg_imprime2},
        {"cfg_serie", &cfg_serie},
        {"cfg_tipooperacion", &cfg_tipooperacion},
        {"cfg_nmoneda", &cfg_nmoneda},
        {"cfg_precioprefe", &cfg_precioprefe},
        {"cfg_monedadef", &cfg_monedadef},
        {"cfg_puerto", &cfg_puerto},
        {"CFG_PreguntarGuardarCambios", &CFG_PreguntarGuardarCambios},
        {"cfg_preguntarantesdeeliminar", &cfg_preguntarantesdeeliminar},
        {"CFG_sImagenVentana", &CFG_sImagenVentana},
        {"cfg_lcostoprom", &cfg_lcostoprom},
        {"cfg_tipocomision", &cfg_tipocomision},
        {"cfg_preguntarporremisionparcial", &cfg_preguntarporremisionparcial},
        {"cfg_modificapartidas", &cfg_modificapartidas},
        {"CFG_MonitoreodeEventos", &CFG_MonitoreodeEventos},
        {"CFG_UseChanged", &CFG_UseChanged},
        {"cfg_Transportistas", &cfg_Transportistas},
        {"CFG_SALPURINA", &CFG_SALPURINA},
        {"CFG_DESDEQUERMATO", &CFG_DESDEQUERMATO},
    };
}

} // namespace dolvex
