#include "platform/net/smtp.h"

#include "base/runtime_error.h"
#include "platform/net/transfer.h"
#include "platform/system/files.h"

#include <QBuffer>
#include <QFileInfo>

#include <array>

namespace dolvex {
namespace {

using namespace std::chrono_literals;

size_t supply(char* data, size_t, size_t size, void* message)
{
    return static_cast<QBuffer*>(message)->read(data, static_cast<qint64>(size));
}

/// Keeps the code of the last refusal. The transfer's own last code may be that of the farewell.
size_t noteRefusal(char* line, size_t, size_t size, void* errorno)
{
    const int code = QByteArray(line, static_cast<qsizetype>(size)).left(3).toInt();
    if (code >= 400)
        *static_cast<int*>(errorno) = code;
    return size;
}

QByteArray serverUrl(const QString& server)
{
    const QUrl url = hostUrl("smtp", server);
    if (url.isEmpty())
        throw RuntimeError(ErrorNumber::InvalidArgument, "El nombre del servidor de correo no es válido.");
    return url.toEncoded();
}

TextList envelopeRecipients(std::initializer_list<QString> lists)
{
    QByteArrayList addresses;
    for (const QString& list : lists) {
        for (const Mailbox& mailbox : parseMailboxes(list))
            addresses.append('<' + mailbox.address.toUtf8() + '>');
    }
    if (addresses.isEmpty())
        throw RuntimeError(ErrorNumber::InvalidArgument, "El correo no tiene destinatario.");
    return textList(addresses);
}

} // namespace

void EsSmtpCtrl::addattachment(const QString& path, int mode)
{
    if (mode != 0)
        throw RuntimeError(ErrorNumber::InvalidArgument, "No existe ese modo de adjuntar un archivo.");
    m_attachments.push_back({QFileInfo(resolvePath(path)).fileName(), readFile(path)});
}

/// Blind copies are only on the envelope.
QByteArray EsSmtpCtrl::message(const Mailboxes& sender) const
{
    return "Date: " + m_clock.now().toString(Qt::RFC2822Date).toLatin1() + "\r\n"
           + mailboxHeader("From", sender) + mailboxHeader("To", parseMailboxes(destinationaddress))
           + mailboxHeader("Cc", parseMailboxes(ccdestinationaddress)) + subjectHeader(subject)
           + mailContent(maildata, m_attachments);
}

int EsSmtpCtrl::sendmail()
{
    Mailboxes sender = parseMailboxes(sourceaddress);
    sender.resize(1);
    if (!sourcename.isEmpty())
        sender.front().name = sourcename;
    const TextList recipients =
        envelopeRecipients({destinationaddress, ccdestinationaddress, bccdestinationaddress});
    QBuffer content;
    content.setData(message(sender));
    content.open(QIODevice::ReadOnly);

    errorno = 0;
    std::array<char, CURL_ERROR_SIZE> failure{};
    const Transfer transfer = newTransfer(serverUrl(smtpserver), "smtp", 5min);
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(transfer.get(), CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
    curl_easy_setopt(transfer.get(), CURLOPT_MAIL_FROM,
                     ('<' + sender.front().address.toUtf8() + '>').constData());
    curl_easy_setopt(transfer.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(transfer.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_READFUNCTION, supply);
    curl_easy_setopt(transfer.get(), CURLOPT_READDATA, &content);
    curl_easy_setopt(transfer.get(), CURLOPT_HEADERFUNCTION, noteRefusal);
    curl_easy_setopt(transfer.get(), CURLOPT_HEADERDATA, &errorno);
    curl_easy_setopt(transfer.get(), CURLOPT_ERRORBUFFER, failure.data());

    const bool sent = curl_easy_perform(transfer.get()) == CURLE_OK;
    errortext = failure.data();
    return sent ? 1 : 0;
}

} // namespace dolvex
