#pragma once

#include "platform/odbc/remote_connection.h"
#include "platform/system/memory_file.h"

#include <QSizeF>

/// The station's working state, family by family, with the values that it starts with.
namespace dolvex {

/// A variable that only other installations of the product family define, and that may hold any type.
using ForeignVariable = std::optional<Value>;

struct RunState {
    QString TITULO_APLICACION = "Zenthora Web CRM";
    QString INIFILE = "Dolvex.INI"; ///< Inside DATA_LOCALPATH.
    QString sys_cveempresa = "001";
    QString sys_prefijo;
    bool DEBUGMODE = false;
    bool lEnTransaccion = false;   ///< Data-entry forms leave their table's buffering as it is.
    bool odesdetulmo = true;       ///< This is the web CRM's station: a record out of range is no news.
    ForeignVariable oDesdePrandel; ///< The same for the remote-table form, where it is a logical.
    bool lSalir = false;           ///< The run is to end.
    bool lactualizandomanual = false;
    bool lactualizandoauto = false;
    bool lReestableciendoConexion = false;
    qint64 nPendientes = 0;                             ///< Closed sales that are not uploaded yet.
    std::optional<std::pair<QDate, QDate>> reportDates; ///< `fRepDel` and `fRepAl`, as last chosen.
};

/// Kept in DATA.MEM. All four folders start as the installation's data folder.
struct Folders {
    QString DATA_LOCALPATH;  ///< What belongs to this machine alone: memory files, INI file, temporary files.
    QString data_remotepath; ///< The containers, which several stations may share.
    QString DATA_FULLPATH;   ///< One of those two, as DATA_RutaActiva says.
    QString data_imagenpath;
    QString DATA_RutaActiva = "REMOTA"; ///< Or "LOCAL".

    MemoryVariables memoryVariables();
};

/// The web CRM's database, as the login gave it.
struct Connection {
    QString dbUser;
    QString dbDataBase;
    QString dbUID; ///< The account's password, in spite of its name.
    QString dbHost;
    QString dbPort;
    QString dbSuc;   ///< The user's branch.
    QString dbNivel; ///< The user's profile.
    QString dbNRH;   ///< The user's employee number.
    QString idempresa;

    bool lconconexioninternet = false;                ///< Remote work is skipped while this is false.
    std::unique_ptr<RemoteConnection> lconexioncloud; ///< The shared connection; null when there is none.
};

/// Who is logged in. The defaults are the rights of nobody.
struct User {
    QString sys_nombre = " ";
    qint64 sys_nivusuario = 9; ///< Access level; 1 is the highest.
    qint64 sys_nperfil = 0;
    qint64 sys_lcotiza = 0; ///< From 1 on: may sell.
    std::optional<qint64> sys_sucursal;
    qint64 sys_nrh = 0;
    QByteArray sys_passw;      ///< Scrambled.
    qint64 sys_lmodprecio = 0; ///< 1: may type prices. Above: may choose among the list prices.
    qint64 sys_lvajust = 0;    ///< 1 or 2: may change discounts and charges.
    Decimal sys_nmaxdesc;      ///< Highest discount in per cent; 0 sets no limit.
    QString sys_idempresa;
    QString sys_ficha = "00000";
    QString sys_puesto;
    QString sys_cpuesto;
};

/// All kept in Dolvex.mem; the tables `cfg`, `serie` and `config` then override those that they hold.
struct Settings {
    // From `cfg`.
    qint64 cfg_formadepago = 2;
    qint64 cfg_idqqcd = 0; ///< The last entry of the remote change log that was applied.
    bool cfg_setconinternet = false;
    bool cfg_preguntarxmoneda = false;
    bool cfg_imprime = false;
    QString cfg_host; ///< Starts as the installation's.
    bool cfg_lsalidaautomatica = false;
    bool cfg_preciooferta = false;
    bool cfg_preciosiva = false;
    bool cfg_change = false; ///< The cashier may choose the customer.
    bool cfg_sustancia = false;
    QString cfg_turno;
    qint64 cfg_nturno = 0;
    bool cfg_cargo = false;    ///< A line's charge goes up inside its price.
    bool cfg_imprime2 = false; ///< The ticket is printed twice.

    // From `serie`.
    QString cfg_serie;         ///< The station's id.
    QString cfg_tipooperacion; ///< "1": point of sale and printing. "0": printing only.

    // From `config`.
    qint64 cfg_nmoneda = 0;
    qint64 cfg_precioprefe = 1;
    bool cfg_monedadef = false; ///< The company works in one currency.

    // From the memory file alone.
    QString cfg_puerto = "3306";
    bool CFG_PreguntarGuardarCambios = false;
    bool cfg_preguntarantesdeeliminar = true;
    QString CFG_sImagenVentana;
    bool cfg_lcostoprom = false;
    QString cfg_tipocomision = "UTILIDAD BRUTA";
    bool cfg_preguntarporremisionparcial = true;
    bool cfg_modificapartidas = false;

    ForeignVariable CFG_MonitoreodeEventos;
    ForeignVariable CFG_UseChanged;
    ForeignVariable cfg_Transportistas;
    ForeignVariable CFG_SALPURINA;
    ForeignVariable CFG_DESDEQUERMATO;

    bool isPointOfSale() const { return cfg_tipooperacion == "1"; }
    bool isPrintingOnly() const { return cfg_tipooperacion == "0"; }

    MemoryVariables memoryVariables();
};

/// Where reports are printed, and on what paper a new one is laid out.
struct PrinterSetup {
    QString name;               ///< Starts as the installation's.
    QSizeF paper{215.9, 279.4}; ///< Upright, in millimetres.
    bool landscape = false;
};

/// The base currency ("mb") and the currency of the sale being captured.
struct Currency {
    qint64 glb_nmoneda = 0;
    Decimal glb_valor_mb;
    QString glb_desc_mb;
    Decimal glb_valor_mc;
    QString glb_desc_m;
    QString glb_lcon_m = "0"; ///< "1" when the two may differ.
};

} // namespace dolvex
