#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

/// The parts of a mail as they travel: plain ASCII, in short lines.
///
/// A text that goes into a header is refused with a RuntimeError when it holds a line break, since whatever
/// followed the break would be one more header.
namespace dolvex {

struct Mailbox {
    QString name;
    QString address;
};
using Mailboxes = std::vector<Mailbox>;

struct Attachment {
    QString name;
    QByteArray content;
};

/// Reads "ana@example.com; Luis Peña <luis@example.com>", parted by commas or semicolons.
Mailboxes parseMailboxes(const QString& list);

/// A whole header line; none without mailboxes.
QByteArray mailboxHeader(const char* header, const Mailboxes& mailboxes);
QByteArray subjectHeader(const QString& subject);

/// The last headers of a mail, and its body.
QByteArray mailContent(const QString& text, const std::vector<Attachment>& attachments);

} // namespace dolvex
