#pragma once

#include "base/clock.h"

#include <QStringList>

#include <optional>

namespace dolvex {

/// What is left out keeps the SMTP component's own default.
struct Mail {
    std::optional<QString> tcfromname;
    std::optional<QString> tcfromaddress;
    QString tcto; ///< Addresses are parted by commas or semicolons.
    QString tcsubject;
    QString tcbody;
    QStringList tafiles; ///< The paths of the attachments.
    std::optional<QString> tccc;
    std::optional<QString> tcbcc;
    std::optional<QString> tcsmtpsever;
};

/// Sends \a mail and leaves \a tcreturn as it is, or fills it with a report of the failure: seven lines
/// parted by carriage returns, of which "Message: " gives the reason. It shows nothing and never throws.
void SendViaEsSmtp(QString& tcreturn, const Mail& mail, const Clock& clock);

} // namespace dolvex
