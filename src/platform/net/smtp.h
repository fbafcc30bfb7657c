#pragma once

#include "base/clock.h"
#include "platform/net/mail_format.h"

namespace dolvex {

/// The SMTP component: it sends one mail, blocking, without a login and never waiting without end.
class EsSmtpCtrl {
public:
    explicit EsSmtpCtrl(const Clock& clock)
        : m_clock(clock)
    {}

    QString smtpserver = "localhost"; ///< May end in ":" and a port.
    QString sourcename;
    QString sourceaddress;
    /// These three are lists, as parseMailboxes() reads them.
    QString destinationaddress;
    QString ccdestinationaddress;
    QString bccdestinationaddress;
    QString subject;
    QString maildata;

    /// The server's reply code when it refused the mail; 0 when it never answered.
    int errorno = 0;
    /// What the transfer itself said of its failure.
    QString errortext;

    /// Reads the file at once, and throws when it cannot. Only the \a mode 0 exists.
    void addattachment(const QString& path, int mode);

    /// 1 when the server took the mail for all its recipients; otherwise 0, and nobody gets it.
    /// Throws, before anything is sent, for a server, an address, a name or a subject that cannot be.
    int sendmail();

private:
    QByteArray message(const Mailboxes& sender) const;

    const Clock& m_clock;
    std::vector<Attachment> m_attachments;
};

} // namespace dolvex
