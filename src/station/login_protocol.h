#pragma once

#include "base/prompter.h"
#include "station/crm_reply.h"
#include "station/installation.h"

/// The web CRM's login endpoint.
namespace dolvex {

struct Credentials {
    QString idempresa;
    QString usuario;
    QString spassword;
};

/// The positions of the fields in a reply.
struct ReplyField {
    enum : int {
        DatabaseUser = 1,
        Schema = 2,
        DatabasePassword = 3,
        Branch = 4,
        DatabaseHost = 5,
        Profile = 6,
        Employee = 8,
        MaximumDiscount = 11,
    };
};

enum class LoginOutcome {
    Accepted,
    Refused,
    NotYetAnswered, ///< Something came, but it is not a whole reply.
    NoConnection,
};

/// The reply's text; empty when none came.
QString PeticionDeConexion(const Installation& installation, const QString& host,
                           const Credentials& credentials);

/// Accepted only when the reply begins with eight whole fields and can be nothing else, such as an error
/// page.
LoginOutcome outcomeOf(const QString& reply);

/// The whole number with which a field begins, or 0.
qint64 numberInReply(const QString& reply, int field);

/// Tells the user why a login did not get in.
void tellLoginFailure(Prompter& prompter, LoginOutcome outcome);

/// The caption of the messages about logging in.
inline constexpr char loginCaption[] = "ZenthoraW CRM";

} // namespace dolvex
