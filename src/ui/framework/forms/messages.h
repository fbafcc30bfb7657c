#pragma once

/// The questions and notices that all data-entry forms share.
namespace dolvex {

inline constexpr char APPTITLE_LOC[] = "Zenthora";
inline constexpr char SAVECHANGES_LOC[] = "¿Desea guardar los cambios del registro actual?";
inline constexpr char DELETEREC_LOC[] = "¿Desea eliminar el registro actual?";
inline constexpr char DELETEWARN_LOC[] = "Eliminar Registro";
inline constexpr char ADDNEWREC_LOC[] = "Ya no quedan registros. ¿Desea agregar uno nuevo?";
inline constexpr char ENTERADDMODE_LOC[] = "La tabla no tiene registros. Se agregará uno nuevo.";
inline constexpr char INFSAVED_LOC[] = "Información guardada.";
inline constexpr char INSERTTRIGFAIL_LOC[] = "Una regla de la base de datos impide agregar el registro.";
inline constexpr char UPDATETRIGFAIL_LOC[] = "Una regla de la base de datos impide modificar el registro.";
inline constexpr char DELETETRIGFAIL_LOC[] = "Una regla de la base de datos impide eliminar el registro.";
inline constexpr char TABLERULEFAIL_LOC[] = "El registro no cumple la regla de la tabla.";
inline constexpr char METHOD_LOC[] = "Método: ";
inline constexpr char LINENUM_LOC[] = "Línea: ";
inline constexpr char ERRORTITLE_LOC[] = "Error";

} // namespace dolvex
