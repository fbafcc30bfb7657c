#pragma once

#include <QString>

namespace dolvex {

/// Why the remote database did not do what was asked. This is a result and is never thrown.
struct RemoteError {
    enum class Kind {
        Refused,      ///< The server answered no; the connection is still good.
        LinkLost,     ///< No answer came, so the statement may or may not have been carried out.
        NotConnected, ///< Nothing was sent.
        NoDriver,     ///< The ODBC driver is not installed.
    };

    Kind kind;
    QString message;
};

} // namespace dolvex
