#pragma once

#include "library/scrambler.h"
#include "platform/odbc/remote_connection.h"

#include <QStringList>

namespace dolvex {

/// The folder of a station, and what its `instalacion.ini` says.
struct Installation {
    QString home;

    QString crmHost;
    QString databaseHost;  ///< Stands in for a database host of "localhost".
    QString loginToken;    ///< Access token of the login endpoint.
    QString documentToken; ///< Access token of the electronic-document endpoints.
    ScramblerKeys keys;
    QString internetProbe; ///< The address whose answer means that the internet is there.
    OdbcSettings odbc;
    QString printer; ///< Empty: the system's default. A path is a folder that receives PDFs.

    /// $DOLVEX_HOME, or the user's data folder.
    static QString defaultHome();

    /// Makes whatever is missing of an installation in \a home and touches nothing that is there.
    /// Answers the paths that it made.
    static QStringList install(const QString& home);

    /// Throws when there is no installation in \a home, or when its keys are damaged.
    static Installation load(const QString& home);

    QString settingsFile() const;
    QString dataFolder() const;
    QString reportsFolder() const;
};

} // namespace dolvex
