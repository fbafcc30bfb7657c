#include "platform/net/mail_format.h"

#include "base/runtime_error.h"

#include <QRegularExpression>
#include <QUrl>

namespace dolvex {
namespace {

void refuseLineBreaks(const QString& text)
{
    if (text.contains('\r') || text.contains('\n')) {
        throw RuntimeError(
            ErrorNumber::InvalidArgument,
            "Las direcciones, los nombres y el asunto de un correo no pueden tener saltos de línea.");
    }
}

/// Anything but a few plain words goes as encoded words, one a line, and no character is split between two.
QByteArray headerText(const QString& text)
{
    refuseLineBreaks(text);
    static const QRegularExpression plain("^[A-Za-z0-9 ]{0,60}$");
    if (plain.match(text).hasMatch())
        return text.toLatin1();

    constexpr qsizetype longestPiece = 39;
    QByteArrayList pieces{QByteArray()};
    for (const char32_t character : text.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&character, 1).toUtf8();
        if (pieces.last().size() + bytes.size() > longestPiece)
            pieces.append(QByteArray());
        pieces.last() += bytes;
    }
    for (QByteArray& piece : pieces)
        piece = "=?UTF-8?B?" + piece.toBase64() + "?=";
    return pieces.join("\r\n ");
}

QByteArray encodedPart(const QByteArray& headers, const QByteArray& content)
{
    constexpr qsizetype bytesPerLine = 57;
    QByteArray part = headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    for (qsizetype start = 0; start < content.size(); start += bytesPerLine)
        part += content.mid(start, bytesPerLine).toBase64() + "\r\n";
    return part;
}

} // namespace

Mailboxes parseMailboxes(const QString& list)
{
    static const QRegularExpression entry(R"((?:"[^"]*"|[^,;])+)");
    static const QRegularExpression named("^(.*)<(.*)>$");
    static const QRegularExpression wellFormed("^[^<>\\s[:cntrl:]]+$");

    refuseLineBreaks(list);
    Mailboxes mailboxes;
    for (const QRegularExpressionMatch& found : entry.globalMatch(list)) {
        const QString text = found.captured().trimmed();
        if (text.isEmpty())
            continue;
        const QRegularExpressionMatch parts = named.match(text);
        const QString address = parts.hasMatch() ? parts.captured(2).trimmed() : text;
        if (!wellFormed.match(address).hasMatch())
            throw RuntimeError(ErrorNumber::InvalidArgument,
                               QString("\"%1\" no es una dirección de correo.").arg(text));
        mailboxes.push_back({parts.captured(1).remove('"').trimmed(), address});
    }
    return mailboxes;
}

QByteArray mailboxHeader(const char* header, const Mailboxes& mailboxes)
{
    QByteArrayList entries;
    for (const Mailbox& mailbox : mailboxes)
        entries.append((headerText(mailbox.name) + " <" + mailbox.address.toUtf8() + '>').trimmed());
    return entries.isEmpty() ? QByteArray() : header + (": " + entries.join(",\r\n ")) + "\r\n";
}

QByteArray subjectHeader(const QString& subject)
{
    return "Subject: " + headerText(subject) + "\r\n";
}

QByteArray mailContent(const QString& text, const std::vector<Attachment>& attachments)
{
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    const QByteArray body = encodedPart("Content-Type: text/plain; charset=UTF-8\r\n",
                                        QString(text).replace(lineBreak, "\r\n").toUtf8());
    const QByteArray version = "MIME-Version: 1.0\r\n";
    if (attachments.empty())
        return version + body;

    const QByteArray boundary = "=_dolvex"; // Base64 has no "_", so no part can hold it
    QByteArray content = version + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    content += "--" + boundary + "\r\n" + body;
    for (const Attachment& attachment : attachments) {
        const QByteArray headers = "Content-Type: application/octet-stream\r\n"
                                   "Content-Disposition: attachment; filename*=UTF-8''"
                                   + QUrl::toPercentEncoding(attachment.name) + "\r\n";
        content += "--" + boundary + "\r\n" + encodedPart(headers, attachment.content);
    }
    return content + "--" + boundary + "--\r\n";
}

} // namespace dolvex
