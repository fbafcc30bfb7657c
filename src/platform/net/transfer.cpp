#include "platform/net/transfer.h"

#include "base/runtime_error.h"

namespace dolvex {

Transfer newTransfer(const QByteArray& url, const char* protocols, std::chrono::milliseconds limit)
{
    Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer)
        throw RuntimeError(ErrorNumber::ComponentFailed, "No se puede crear el componente de red.");
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L); // do not wait for a stuck name look-up
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    return transfer;
}

TextList textList(const QByteArrayList& texts)
{
    curl_slist* list = nullptr;
    for (const QByteArray& text : texts)
        list = curl_slist_append(list, text.constData());
    return {list, curl_slist_free_all};
}

QUrl hostUrl(const QString& scheme, const QString& host)
{
    QUrl url(scheme + "://");
    url.setAuthority(host.trimmed(), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() ? url : QUrl();
}

} // namespace dolvex
