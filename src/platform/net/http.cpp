#include "platform/net/http.h"

#include "platform/net/transfer.h"

namespace dolvex {
namespace {

using namespace std::chrono;

constexpr char webProtocols[] = "http,https";

QByteArray urlOf(const HttpRequest& request)
{
    QUrl url = hostUrl("http", request.host);
    if (url.isEmpty())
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
    const Transfer transfer = newTransfer(url, webProtocols, 3 * request.timeout);
    const TextList headers = textList({"Accept: */*", "Cache-Control: no-cache"});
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
    const Transfer transfer = newTransfer(url.toUtf8(), webProtocols, limit);
    curl_easy_setopt(transfer.get(), CURLOPT_NOBODY, 1L);
    return curl_easy_perform(transfer.get()) == CURLE_OK;
}

} // namespace dolvex
