#pragma once

#include "einvoice/columns.h"
#include "einvoice/einvoice.h"

/// The one road on which every document is issued, and the terms in which an issuer differs from another.
namespace dolvex::einvoice {

struct Document;

inline constexpr char invoicingCaption[] = "Facturación Electrónica";

/// An invoice, a credit note or a charge note, as the web CRM knows it.
struct Kind {
    const char* headerTable;
    const char* lineTable;
    const char* idColumn; ///< Of both tables.
    const char* requestKey;
    int mapi2l = 0; ///< Tells the notes apart; an invoice has none.

    /// What the server fills under a name of this kind's own.
    const char* seriesColumn;
    const char* dateColumn;
    const char* timeColumn;

    /// Where the local row takes the answer.
    const char* numberField;
    const char* folioField;
    const char* dateField;
    const char* timeField;
    bool keepsCodebar = true;

    const char* imagePrefix = "";

    bool isInvoice() const { return mapi2l == 0; }
};

struct Wording {
    const char* caption;
    const char* satCaption;
    const char* newCustomerCaption;
    const char* mailQuestion;
    const char* mailed; ///< Before the number.
    const char* mailUnconfirmed;
    const char* noConnection;
    const char* noConnectionCaption;
};

/// One statement for a document's lines.
struct RemoteLine {
    Assignments columns;
    bool goesIntoHeader = false; ///< A charge or a discount.
};
/// Nothing when the document cannot be issued with the lines that it has.
using RemoteLines = std::optional<std::vector<RemoteLine>>;

/// When the number is taken from the remote row rather than from the reply.
enum class NumberReadBack { Never, WhenStamped, Always };

struct Issuer {
    const Kind& kind;
    const Wording& wording;
    const char* table;
    const char* numberField;
    const char* nameField = "empresa";
    const char* totalField = "total";
    /// The local number as the remote `idtmp` takes it.
    QString (*plainNumber)(const QString& number) = [](const QString& number) { return number; };

    bool holdsAddress = true; ///< Otherwise RFC, address and telephone are those of `clientes`.
    bool checksRfc = true;
    bool canStamp = true;
    NumberReadBack numberReadBack = NumberReadBack::Never;
    bool answersUuid = false; ///< When stamped.

    /// The remote header's columns beyond number, amounts, customer, branch and SAT values.
    Assignments (*header)(const Document&);
    RemoteLines (*lines)(const Document&);
};

/// One call of an issuer.
struct Document {
    const Issuer& issuer;
    Edition& edition;
    Station& station;
    Table& row;
    QString ssistema;
    bool stamped; ///< CFDI mode.
    bool sat32;

    QString text(const QString& field) const { return row.get(field).text().trimmed(); }
};

QString issue(const Issuer& issuer, Edition& edition, const QString& ssistema);

} // namespace dolvex::einvoice
