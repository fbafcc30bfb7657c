#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <vector>

/// Blocking HTTP, direct and without a proxy. No call waits without end.
namespace dolvex {

struct HttpRequest {
    QString host; ///< May end in ":" and a port.
    QString path;
    std::vector<std::pair<QString, QString>> query; ///< The values are percent-encoded here.

    /// For connecting, which is tried twice, and for each silence of the server.
    std::chrono::seconds timeout{5};
};

constexpr qsizetype longestHttpReply = 16384;

/// The first longestHttpReply bytes of the reply's body, whatever its status.
/// Empty after any failure and for a body of a single byte.
QByteArray httpGet(const HttpRequest& request);

/// Whether a web server answers at \a url within \a limit, whatever it says.
bool httpAnswers(const QString& url, std::chrono::milliseconds limit);

} // namespace dolvex
