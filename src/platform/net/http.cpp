#include "platform/net/http.h"

#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace dolvex {
namespace {

using namespace std::chrono;
using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Transfer newTransfer(const QByteArray& url, milliseconds limit)
{
    Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L); // do not wait for a stuck name look-up
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    return transfer;
}

/// Empty when the host is more than a host: a "/" or "@" in it would send the query somewhere else.
QByteArray urlOf(const HttpRequest& request)
{
    QUrl url("http://");
    url.setAuthority(request.host.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return {};
    url.setPath(request.path);

    QByteArrayList pairs;
    for (const auto& [key, value] : request.query)
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    return pairs.isEmpty() ? url.toEncoded() : url.toEncoded() + '?' + pairs.join('&');
}

/// Taking less than was offered ends the transfer.
size_t collect(char* data, size_t, size_t size, void* reply)
{
    auto& body = *static_cast<QByteArray*>(reply);
    const qsizetype taken = std::min(static_cast<qsizetype>(size), longestHttpReply - body.size());
    body.append(data, taken);
    return taken;
}

} // namespace

QByteArray httpGet(const HttpRequest& request)
{
    const QByteArray url = urlOf(request);
    if (url.isEmpty())
        return {};

    // Connecting, sending and receiving get one time-out each; their sum also ends a reply that trickles.
    const Transfer transfer = newTransfer(url, 3 * request.timeout);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(curl_slist_append(nullptr, "Accept: */*"), "Cache-Control: no-cache"),
        curl_slist_free_all);
    QByteArray body;
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(transfer.get(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(transfer.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);

    CURLcode outcome = curl_easy_perform(transfer.get());
    // Only a request that never left is repeated: the server may have acted on one that did.
    long bytesSent = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_REQUEST_SIZE, &bytesSent);
    if (outcome != CURLE_OK && bytesSent == 0)
        outcome = curl_easy_perform(transfer.get());

    const bool received = outcome == CURLE_OK || body.size() == longestHttpReply;
    return received && body.size() > 1 ? body : QByteArray();
}

bool httpAnswers(const QString& url, milliseconds limit)
{
    const Transfer transfer = newTransfer(url.toUtf8(), limit);
    curl_easy_setopt(transfer.get(), CURLOPT_NOBODY, 1L);
    return curl_easy_perform(transfer.get()) == CURLE_OK;
}

} // namespace dolvex
