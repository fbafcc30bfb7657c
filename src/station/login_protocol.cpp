/*
 * Asks the web CRM to log a user in and sorts its answer into a LoginOutcome. PeticionDeConexion
 * fetches the text, outcomeOf judges it, and numberInReply should read fields from a reply once it
 * is accepted. The text has to pass several checks of its form before it counts as an answer.
 */
#include "station/login_protocol.h"

#include "base/text.h"
#include "platform/net/http.h"

#include <QRegularExpression>

namespace dolvex {
namespace {

bool isWholeReply(const QString& reply)
{
    // Eight times a name, a colon, a value and a comma, from the very start. The eighth comma is
    // required, so a reply cut off inside that field fails, and "<" in a name rules out markup.
    static const QRegularExpression eightFields(R"(\A(?:[^:,<]*:[^:,]*,){8})");
    // Control characters, except tab, line feed and carriage return.
    static const QRegularExpression binary(R"([\x00-\x08\x0b\x0c\x0e-\x1f])");
    const auto has = [&](int field) { return !isBlank(CampoDeRespuesta(reply, field)); };
    return reply.toUtf8().size() < longestHttpReply && !reply.contains(binary) && reply.contains(eightFields)
           && has(ReplyField::DatabaseUser) && has(ReplyField::Schema);
}

} // namespace

QString PeticionDeConexion(const Installation& installation, const QString& host,
                           const Credentials& credentials)
{
    return QString::fromUtf8(httpGet({.host = host,
                                      .path = "/tulmo/cnfi.php",
                                      .query = {{"pdoasd", installation.loginToken.trimmed()},
                                                {"xc34rt", credentials.idempresa.trimmed()},
                                                {"md2sep", credentials.usuario.trimmed()},
                                                {"ikla90", credentials.spassword.trimmed()}}}));
}

LoginOutcome outcomeOf(const QString& reply)
{
    if (reply.isEmpty())
        return LoginOutcome::NoConnection;
    // Comes before the check of the form, or a "Not Found" page would count as NotYetAnswered.
    if (reply.contains("nonedata") || reply.contains("Not Found"))
        return LoginOutcome::Refused;
    return isWholeReply(reply) ? LoginOutcome::Accepted : LoginOutcome::NotYetAnswered;
}

qint64 numberInReply(const QString& reply, int field)
{
    // The fraction is cut off, not rounded: "3.9" gives 3.
    return Decimal::leading(CampoDeRespuesta(reply, field)).truncated().toInteger();
}

void tellLoginFailure(Prompter& prompter, LoginOutcome outcome)
{
    switch (outcome) {
    case LoginOutcome::Refused:
        return prompter.tell("Su Usuario y/o contraseña no son validos, inténtelo otra vez", loginCaption);
    case LoginOutcome::NotYetAnswered:
        return prompter.tell(
            "Intente nuevamente, el servidor aun no emite respuesta a su Solicitud de Conexión",
            loginCaption);
    case LoginOutcome::NoConnection:
        return prompter.tell("Se ha presentado un problema con la peticion de conexion", loginCaption);
    case LoginOutcome::Accepted:
        break;
    }
}

} // namespace dolvex
