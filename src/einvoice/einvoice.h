#pragma once

#include "station/station.h"

/// Mexican electronic documents, for the other editions of the product family. No form of the station uses
/// them.
///
///     WorkAreas tables;
///     tables.attach("edicion", path, editionSchema());
///     Edition edition{.station = station, .areas = tables, .cfg_tipofac = "CFDI"};
///     tables.use("cot1").go(sale);
///     const QString uuid = facturaelectronica(edition, "Quenmar");
///     tables.use("cot1").commit();
namespace dolvex {

/// What the calling edition hands in.
struct Edition {
    /// Gives the web CRM's host, token and stored account, `data_imagenpath`, the counters and the prompter.
    Station& station;
    /// The edition's own tables, as editionSchema() lays them out. Those that are not open are opened.
    WorkAreas& areas;

    ForeignVariable cfg_tipofac;         ///< The text "CFDI": documents are stamped as well as sealed.
    ForeignVariable lsatver;             ///< The number 3.2: they carry terms, payment and place of issue.
    ForeignVariable data_cbbpath;        ///< Where it exists, the folder of the invoices' QR images.
    bool cfg_facturaelectronica = false; ///< New credit notes are marked as electronic.

    // The stamp balance, as Timbres() last read it.
    qint64 tim_comprados = 0;
    qint64 tim_usados = 0;
    qint64 tim_pendientes = 0;
    qint64 tim_test = 0;
};

/// @name Issuers
/// Each uploads the document in the current row of its table over a new shared connection, has the web CRM
/// seal it, and writes number, folio, link, seal and stamp into that row. It shows its own messages, and
/// answers the document's number, or an empty text when it refused or failed.
///
/// The row is neither moved nor committed. Commit it after a failure too: it remembers how far the upload
/// came, and that is what lets the next call finish the same document instead of making a second one.
///
/// \a ssistema is the edition's name: Quenmar, Velspar, Morvath or Sennope, with case counting. Any other
/// name, and none, issues as Quenmar does.
/// @{

/// The invoice of the sale in `cot1`, with the lines in `datcot1`. In CFDI mode it answers the stamp's UUID.
QString facturaelectronica(Edition& edition, const QString& ssistema = {});
/// The invoice in `newfac`, with the lines in `datnewf` or its one global concept.
QString facturaElectronicaGlobal(Edition& edition, const QString& ssistema = {});
/// The invoice of the sale in `cot1`, with the lines in `datcot2`. It is never stamped.
QString facturaelectronicaAlternativa(Edition& edition, const QString& ssistema = {});
/// The credit note in `notacred`, with the lines in `datncred`.
QString NotaElectronica(Edition& edition, const QString& ssistema = {});
/// Morvath's credit note in `notacred`, of one concept. In CFDI mode it answers the stamp's UUID.
QString NotaElectronicaMorvath(Edition& edition);
/// The charge note in `notcargo`, of one concept.
QString CargoElectronico(Edition& edition, const QString& ssistema = {});
/// @}

/// @name Cancellations
/// Each asks the web CRM to cancel the document in the current row of its table, for the company that the
/// station's `idempresa` names, and flags the row without committing it. It answers "1" when the document
/// was cancelled, the server's other answer when it was not, and an empty text when there was no answer or
/// the row is no electronic document.
/// @{
QString CANCELAFACTURA(Edition& edition);       ///< `cot1`, for either of its invoices.
QString CANCELAFACTURAGLOBAL(Edition& edition); ///< `newfac`
QString CANCELANOTAS(Edition& edition);         ///< `notacred`
QString CANCELANOTASMORVATH(Edition& edition);  ///< `notacred`; it flags nothing.
QString CANCELACARGOS(Edition& edition);        ///< `notcargo`
/// @}

/// Makes a local credit note of the goods that came back into `entradas` with one return of a sale, and
/// leaves `notacred` on it. Answers its number; an empty text when there is no such sale or return.
QString RegistraNota(Edition& edition, const QString& snumcot1, const QString& snumdev, const QString& sdevno,
                     const QString& sistema = {});

/// Reads the company's stamp balance into the table `timbres` and the `tim_` values. After a failure they
/// are as they were, and nothing is shown.
void Timbres(Edition& edition);

/// Writes the Base64 text \a ctext as the file \a carch with the extension \a cexten. \a cpath is its folder
/// and ends in a separator; whatever the name holds, the file lands there. A failure is passed over.
void decodeImage64(const QString& ctext, const QString& carch, const QString& cexten, const QString& cpath);

} // namespace dolvex
