#pragma once

#include "station/station.h"

/// The electronic-document endpoints of the web CRM.
namespace dolvex::einvoice {

inline constexpr char crmCaption[] = "ZenthoraW CRM";
inline constexpr char requestFailed[] =
    "Se ha presentado un problema con la petición de conexión con DROVIK. Por favor vuelva a intentarlo.";

/// Pairs of "key:value,", which are read by their position.
struct Reply {
    QString body; ///< Empty when no answer came, or only a web server's error page.

    /// Counted from 1. Empty when there is no such pair.
    QString value(int position) const;
};

enum class Endpoint { Plain, Stamping };
using Query = std::vector<std::pair<QString, QString>>;

/// Sends \a query behind the installation's token and the company's id.
Reply request(const Station& station, Endpoint endpoint, const Query& query);

} // namespace dolvex::einvoice
