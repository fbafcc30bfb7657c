#include "library/mail.h"

#include "base/runtime_error.h"
#include "platform/net/smtp.h"

namespace dolvex {
namespace {

struct Refusal {
    int code;
    const char* reason;
};

constexpr Refusal refusals[] = {
    {421, "El servicio no está disponible, cerrando el canal de transmisión"},
    {450, "No se realizó la acción requerida: buzón no disponible [Por ejemplo, buzón lleno]"},
    {451, "Ha abortado la acción requerida: hubo error local al procesar"},
    {452, "No se realizó la acción requerida: hay insuficiente capacidad de almacenado del sistema"},
    {500, "Error de sintaxis, comando irreconocible [Puede incluir errores del tipo: línea demasiado larga]"},
    {501, "Error de sintaxis en los parámetros o argumentos"},
    {502, "No se implementó el comando"},
    {503, "Está mal la secuencia de comandos"},
    {504, "No implementado el parámetro del comando"},
    {550, "No se realizó la acción requerida: buzón de correo no disponible [Por ejemplo: no "
          "existe, no tiene acceso]"},
    {552, "Ha abortado la acción requerida: excede la capacidad de almacenamiento"},
    {553, "No se realizó la acción requerida: el nombre del buzón no está admitido [Por "
          "ejemplo, es incorrecta la sintaxis del buzón]"},
    {554, "Falló la transacción"},
};

QString reasonOf(int errorno)
{
    const auto* refusal = std::ranges::find(refusals, errorno, &Refusal::code);
    return refusal != std::end(refusals) ? refusal->reason
                                         : "Error desconocido - Podría estar relacionado con el WinSock";
}

/// How far below the caller a failure arose.
enum StackLevel { InProcedure = 1, InComponent = 2 };

QString report(const RuntimeError& error, StackLevel level, const QString& details = {})
{
    const auto number = [](int value) { return QString::number(value).rightJustified(10); };
    return QStringList{"Error: " + number(static_cast<int>(error.number())),
                       "LineNo: " + number(error.where().line),
                       "Message: " + error.message().simplified(),
                       "Procedure: " + QString(error.where().function),
                       "Details: " + details.simplified(),
                       "StackLevel: " + number(level),
                       "LineContents: " + error.statement()}
        .join('\r');
}

void fill(EsSmtpCtrl& smtp, const Mail& mail)
{
    smtp.smtpserver = mail.tcsmtpsever.value_or(smtp.smtpserver);
    smtp.sourcename = mail.tcfromname.value_or(smtp.sourcename);
    smtp.sourceaddress = mail.tcfromaddress.value_or(smtp.sourceaddress);
    smtp.destinationaddress = mail.tcto;
    smtp.ccdestinationaddress = mail.tccc.value_or(smtp.ccdestinationaddress);
    smtp.bccdestinationaddress = mail.tcbcc.value_or(smtp.bccdestinationaddress);
    smtp.subject = mail.tcsubject;
    smtp.maildata = mail.tcbody;
    for (const QString& path : mail.tafiles)
        smtp.addattachment(path, 0);
}

} // namespace

void SendViaEsSmtp(QString& tcreturn, const Mail& mail, const Clock& clock)
{
    try {
        EsSmtpCtrl smtp(clock);
        fill(smtp, mail);
        if (smtp.sendmail() != 1) {
            tcreturn = report({ErrorNumber::ComponentRefused, reasonOf(smtp.errorno), "sendmail"},
                              InProcedure, smtp.errortext);
        }
    } catch (const RuntimeError& error) {
        tcreturn = report(error, InComponent);
    } catch (const std::exception& error) {
        tcreturn = report({ErrorNumber::Unexpected, "Error inesperado."}, InComponent, error.what());
    }
}

} // namespace dolvex
