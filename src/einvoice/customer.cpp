/*
 * Gathers a document's customer from the document and the local catalogue, checks the tax number,
 * and makes sure the web CRM has the customer. of() builds the record, checkRfc() tidies its rfc
 * in place, and upload() sends it and returns the CRM's id. Since upload() sends rfc as it stands,
 * checkRfc() has to come first for the tidied form to be sent.
 */
#include "einvoice/customer.h"

#include "einvoice/statements.h"

namespace dolvex::einvoice {

Customer Customer::of(const Document& document)
{
    const Rows found = rowsWithKey(document.edition.areas.use("clientes"), "cliente1",
                                   document.row.get("cvecliente").text());
    // A customer missing from the catalogue gives blanks here; isInCatalogue later tells those
    // apart from fields that are blank in the catalogue.
    const auto listed = [&](const char* field) {
        return found.empty() ? QString() : found.front()[field].text().trimmed();
    };
    // Some issuers keep the address in the document itself, and then it takes precedence over the
    // catalogue. The fields cp, pais and e_mail are read from the catalogue in either case.
    const auto stated = [&](const char* field) {
        return document.issuer.holdsAddress ? document.text(field) : listed(field);
    };
    return {.numcliente = document.text("cvecliente"),
            .empresa = document.text(document.issuer.nameField),
            .rfc = stated("rfc"),
            .address = {{"calle", stated("calle")},
                        {"col", stated("col")},
                        {"cp", listed("cp")},
                        {"ciudad", stated("ciudad")},
                        {"estado", stated("estado")},
                        {"pais", listed("pais")},
                        {"tel1", stated("tel1")}},
            .e_mail = listed("e_mail"),
            .isInCatalogue = !found.empty()};
}

bool Customer::checkRfc(Prompter& prompter)
{
    // The separators are removed for good, before counting: 14 characters with two hyphens count
    // as 12 and pass.
    rfc.remove(' ').remove('-');
    if (rfc.size() == 12 || rfc.size() == 13)
        return true;
    prompter.tell("El RFC que indico para el Cliente:" + empresa
                      + " esta incorrecto la longitud de caracteres debe de ser de 12 a 13",
                  invoicingCaption);
    return false;
}

std::optional<qint64> Customer::upload(const Document& document) const
{
    Station& station = document.station;
    const Wording& wording = document.issuer.wording;
    // Reports the statement that failed and yields the empty result, so that each failure can
    // leave upload() in a single return.
    const auto failed = [&](const RemoteStatement& statement, const char* caption) {
        statement.reportFailure(station, caption);
        return std::optional<qint64>();
    };

    Assignments columns =
        Assignments{{"numcliente", numcliente}, {"empresa", empresa}, {"rfc", rfc}} + address;
    columns.emplace_back("e_mail", e_mail);
    const RemoteStatement lookUp{"SELECT ncliente FROM clientes WHERE numcliente = ?", {numcliente}};
    const RemoteResult known = lookUp.run(station);
    // A failed query must not be taken for an unknown customer, or the insertion below could add a
    // second row for the same numcliente.
    if (!known)
        return failed(lookUp, wording.caption);

    if (!known.rows.empty()) {
        // Without the catalogue's row a blank means "not known here", and the web CRM may know better.
        if (!isInCatalogue)
            std::erase_if(columns, [](const auto& column) { return column.second.isEmpty(); });
        const qint64 id = known.first("ncliente").integer();
        // Dropping blanks may leave no column at all, and then there is nothing to update. For a
        // customer in the catalogue blanks are kept, so a field emptied there is emptied in the
        // CRM too.
        if (!columns.empty())
            RemoteStatement::update("clientes", columns, "ncliente", id).run(station);
        return id;
    }

    const RemoteStatement insertion = RemoteStatement::insert("clientes", columns);
    if (!insertion.run(station))
        return failed(insertion, wording.newCustomerCaption);
    // The new row's ncliente is read back by running the first query again. A null here means that
    // the row was not found, which counts as a failure even though the insertion went through.
    const Value id = lookUp.run(station).first("ncliente");
    return id.isNull() ? failed(lookUp, wording.newCustomerCaption) : id.integer();
}

} // namespace dolvex::einvoice
