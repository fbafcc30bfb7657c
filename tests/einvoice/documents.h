#pragma once

#include "einvoice/einvoice.h"
#include "support/database.h"
#include "support/edition_test.h"

namespace dolvex {

/// An edition with one document of each kind, all numbered 15, on a station that knows the web CRM.
class Documents : public EditionTest {
protected:
    Documents();

    /// Makes the local documents as they were at first, and empties the remote ones.
    void startOver();
    Table& local(const QString& table) { return areas.use(table); }
    /// The last request, from its path on, without token and company.
    QString lastRequest();
    qint64 remoteCount(const QString& from)
    {
        return crm.run("SELECT count(*) AS n FROM " + from)[0]["n"].integer();
    }
    QString imageFolder() const { return online.folders.data_imagenpath; }

    crm::WebCrm crm{databaseServer()};
    Station online; ///< With the web CRM's token in its installation.
    Edition edition{.station = online, .areas = areas};
};

} // namespace dolvex
