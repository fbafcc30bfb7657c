#pragma once

#include <QByteArrayList>
#include <QUrl>

#include <curl/curl.h>

#include <chrono>
#include <memory>

/// What HTTP and SMTP share of libcurl.
namespace dolvex {

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using TextList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

/// A direct transfer in one of \a protocols that ends within \a limit. Throws when none can be made.
Transfer newTransfer(const QByteArray& url, const char* protocols, std::chrono::milliseconds limit);
TextList textList(const QByteArrayList& texts);

/// Empty when \a host is more than a host and a port: a "/" or "@" in it would lead somewhere else.
QUrl hostUrl(const QString& scheme, const QString& host);

} // namespace dolvex
