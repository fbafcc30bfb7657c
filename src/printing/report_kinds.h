#pragma once

#include "platform/reports/report_data.h"
#include "station/station.h"

/// What a report of the catalogue `repos1` asks for, and which rows it then prints.
namespace dolvex {

/// A row of `aParamRepos`.
template <typename Bound>
struct Criterion {
    bool used = false;
    Bound from;
    Bound to;
};

/// What the prompts leave for the filters and the definitions.
struct ReportParameters {
    explicit ReportParameters(QDate today);

    QDate fRepDel;
    QDate fRepAl;

    bool lRepoConParametros = false;
    Criterion<QString> party; ///< The customer or the supplier is `to`.
    Criterion<QDate> dates;
    Criterion<QString> numbers;
    QString sParamReposTipoDoc;

    QString psProveedor;
    QString psGrupo;
    QString psMarca;
    bool psVigente = false;
    bool psExisten = false;
    bool psSeriado = false;
    QString psTipoLista = "Todos";

    QString fRepAlmacen;
    QString fRepVendedor;
    QString fRepBanco;
    QString fRepSucursal;
    bool fRepSaldo = false;
    QString fRepLiquidadas;

    /// All of them by name, with the user's; the three criteria as aParamRepos_row_column.
    Assignments variables(const User& user) const;
};

enum class Prompt {
    repfecha,
    repalmac,
    filtrolp,
    repvende,
    paramnom,
    paramno2,
    paramrep,
    paramre2,
    repsucursal,
    repcomi,
    repbanco,
};

/// The types of document that `paramrep` or `paramre2` offers.
QStringList documentTypes(Prompt prompt);

/// Asks through \a ask for what the catalogue's row \a report needs. The filter names the answers as
/// variables, so nothing that the user types becomes SQL.
ReportRequest prepareReport(Station& station, const Row& report, ReportParameters& parameters,
                            const std::function<void(Prompt)>& ask);

} // namespace dolvex
