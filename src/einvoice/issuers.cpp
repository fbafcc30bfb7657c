/*
 * Describes each kind of electronic document as constant data and offers one public function for
 * each. A Kind names the remote tables and the local fields that take the answer, a Wording holds
 * the messages, and an Issuer joins the two with a local table, some switches and the functions
 * that build the remote columns. The public functions only pass their Issuer to issue(), which
 * does the work for all of them. Issuers hold references to kinds and wordings, so these are
 * defined first and live as long as the program.
 */
#include "base/text.h"
#include "einvoice/remote_rows.h"

namespace dolvex {
namespace einvoice {
namespace {

// Shared by three issuers: their local tables differ, but the remote tables are the same. `mapi2l`
// stays 0, which is what makes isInvoice() true.
constexpr Kind invoiceKind{
    .headerTable = "cot1",
    .lineTable = "datcot1",
    .idColumn = "ncot1",
    .requestKey = "ikla90",
    .seriesColumn = "seriefac",
    .dateColumn = "ffactura",
    .timeColumn = "hfactura",
    .numberField = "factura",
    .folioField = "factweb",
    .dateField = "facfecha",
    .timeField = "hfactura",
};

// Being no invoice, it sends `mapi2l` with the seal request, and its QR images go to
// `data_imagenpath` even where the edition has `data_cbbpath`.
constexpr Kind creditKind{
    .headerTable = "notacred",
    .lineTable = "datnotacred",
    .idColumn = "nc",
    .requestKey = "ujfki8",
    .mapi2l = 1,
    .seriesColumn = "sernotacred",
    .dateColumn = "fnotacred",
    .timeColumn = "hnotacred",
    .numberField = "notacred",
    .folioField = "notweb",
    .dateField = "fnotacred",
    .timeField = "hnotacred",
    .imagePrefix = "NC-",
};

// Local and remote names differ here: the remote `fnotacargo` is stored in `fnotacar`, and
// `hnotacargo` in `hnotacar`. The QR text is used for the image but not kept in the row.
constexpr Kind chargeKind{
    .headerTable = "notacargo",
    .lineTable = "datnotacargo",
    .idColumn = "ncargo",
    .requestKey = "hfuje3",
    .mapi2l = 2,
    .seriesColumn = "sernotacargo",
    .dateColumn = "fnotacargo",
    .timeColumn = "hnotacargo",
    .numberField = "notacargo",
    .folioField = "cargoweb",
    .dateField = "fnotacar",
    .timeField = "hnotacar",
    .keepsCodebar = false,
    .imagePrefix = "CA-",
};

// `mailed` ends in a blank because the number is appended directly to it.
constexpr Wording invoiceWording{
    .caption = invoicingCaption,
    .satCaption = "Facturación",
    .newCustomerCaption = "Facturacion Electrónica",
    .mailQuestion = "Se ha detectado que el cliente cuenta con correo electrónico. ¿Desea enviar la "
                    "factura por correo electrónico al Cliente?",
    .mailed = "La factura Nº ",
    .mailUnconfirmed = "La factura fue enviada al servidor, verifique con el cliente posteriormente la "
                       "recepcion de su factura.",
    .noConnection = "Se ha presentado un problema de comunicacion con el DROVIK, los parámetros de "
                    "conexión no corresponden con los esperados, Inténtelo más tarde o consulte al "
                    "Administrador del Sistema.",
    .noConnectionCaption = "Facturacion electrónica",
};

constexpr char noConnectionForNotes[] =
    "Se ha presentado un problema de conexion con DROVIK, por favor intentelo más tarde "
    "o consulte con el Administrador del Sistema.";

constexpr Wording creditWording{
    .caption = "Nota de Crédito",
    .satCaption = "Facturación",
    .newCustomerCaption = "Nota de Crédito",
    .mailQuestion = "Se ha detectado que el cliente cuenta con correo electrónico. ¿Desea enviar la nota "
                    "de credito por correo electrónico al Cliente?",
    .mailed = "La nota de credito Nº ",
    .mailUnconfirmed =
        "La nota de credito fue enviada al servidor, verifique con el cliente la recepcion del documento.",
    .noConnection = noConnectionForNotes,
    .noConnectionCaption = "Notas de Crédito",
};

constexpr Wording chargeWording{
    .caption = "Nota de Cargo",
    .satCaption = "Nota de Cargo",
    .newCustomerCaption = "Nota de Cargo",
    .mailQuestion = "Se ha detectado que el cliente cuenta con correo electrónico. ¿Desea enviar la nota "
                    "de cargo por correo electrónico al Cliente?",
    .mailed = "La nota de cargo Nº ",
    .mailUnconfirmed = "La nota de cargo fue enviada al servidor, verifique con el cliente posteriormente "
                       "la recepcion del documento.",
    .noConnection = noConnectionForNotes,
    .noConnectionCaption = "Notas de Cargp",
};

/// "N-123" and "N123" are 0000123: one letter of a series is dropped, and no more.
QString withoutSeries(const QString& number)
{
    // A number that is empty or starts with a digit comes back as it is, without zeros added:
    // "123" stays "123".
    if (number.isEmpty() || (number.front() >= '0' && number.front() <= '9'))
        return number;
    return zeroFilled(Decimal::leading(number.mid(number.mid(1, 1) == "-" ? 2 : 1)).toString(0), 7);
}

// The reply's number is never used for the row: it is read from the remote `factura`, stamped or
// not. Unstamped, the caller gets that number instead of a UUID.
constexpr Issuer invoice{
    .kind = invoiceKind,
    .wording = invoiceWording,
    .table = "cot1",
    .numberField = "numcot1",
    .numberReadBack = NumberReadBack::Always,
    .answersUuid = true,
    .header = invoiceHeader,
    .lines = invoiceLines,
};

// The number comes from the remote row when stamped and from the reply otherwise. The caller gets
// the number in both modes.
constexpr Issuer globalInvoice{
    .kind = invoiceKind,
    .wording = invoiceWording,
    .table = "newfac",
    .numberField = "numcot1",
    .numberReadBack = NumberReadBack::WhenStamped,
    .header = globalInvoiceHeader,
    .lines = globalInvoiceLines,
};

// Works on the same `cot1` row as `invoice`, and so on the same `lcloud` and `ncloud`. A sale that
// was already uploaded through one of them is only sealed by the other, without sending its own
// lines.
constexpr Issuer alternativeInvoice{
    .kind = invoiceKind,
    .wording = invoiceWording,
    .table = "cot1",
    .numberField = "numcot1",
    .canStamp = false,
    .header = alternativeInvoiceHeader,
    .lines = alternativeInvoiceLines,
};

// `nc` is also the key by which creditNoteLines() finds the lines in `datncred`. The RFC goes
// through without checkRfc().
constexpr Issuer creditNote{
    .kind = creditKind,
    .wording = creditWording,
    .table = "notacred",
    .numberField = "nc",
    .checksRfc = false,
    .header = creditNoteHeader,
    .lines = creditNoteLines,
};

// Uses the same local table as `creditNote` but other fields for number, name and total. The
// address comes from `clientes`, and the remote `idtmp` gets the number without its series: N-123
// goes as 0000123.
constexpr Issuer morvathNote{
    .kind = creditKind,
    .wording = creditWording,
    .table = "notacred",
    .numberField = "ncred1",
    .nameField = "cliente",
    .totalField = "importe",
    .plainNumber = withoutSeries,
    .holdsAddress = false,
    .checksRfc = false,
    .answersUuid = true,
    .header = morvathNoteHeader,
    .lines = conceptLine,
};

// RFC and address come from `clientes`, and the RFC is still checked before anything is sent.
constexpr Issuer chargeNote{
    .kind = chargeKind,
    .wording = chargeWording,
    .table = "notcargo",
    .numberField = "numcargo",
    .totalField = "importe",
    .holdsAddress = false,
    .header = chargeNoteHeader,
    .lines = conceptLine,
};

} // namespace
} // namespace einvoice

QString facturaelectronica(Edition& edition, const QString& ssistema)
{
    // issue() is found through the namespace of its first argument, so it needs no qualification
    // here.
    return issue(einvoice::invoice, edition, ssistema);
}

QString facturaElectronicaGlobal(Edition& edition, const QString& ssistema)
{
    return issue(einvoice::globalInvoice, edition, ssistema);
}

QString facturaelectronicaAlternativa(Edition& edition, const QString& ssistema)
{
    return issue(einvoice::alternativeInvoice, edition, ssistema);
}

QString NotaElectronica(Edition& edition, const QString& ssistema)
{
    return issue(einvoice::creditNote, edition, ssistema);
}

QString NotaElectronicaMorvath(Edition& edition)
{
    // The name is fixed because the header's currency columns depend on it.
    return issue(einvoice::morvathNote, edition, "Morvath");
}

QString CargoElectronico(Edition& edition, const QString& ssistema)
{
    return issue(einvoice::chargeNote, edition, ssistema);
}

} // namespace dolvex
