/*
 * Sends mail through SendViaEsSmtp to a local server script and checks what came out at the other
 * end. The fixture starts the script as a child process, reads the port from its first line of
 * output and points the Mail at it; later lines are JSON descriptions of delivered mails, which
 * received() parses in order. send() returns the report text, which keeps its initial value when
 * nothing went wrong.
 */
#include "library/mail.h"
#include "platform/system/files.h"
#include "support/testing.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace dolvex {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class Mailing : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.start("/usr/bin/python3", {DOLVEX_MAIL_SERVER});
        const QByteArray port = nextLine();
        // An empty port means that the script ended or stayed silent past Qt's wait, so its error
        // output becomes the message.
        ASSERT_NE(port, "") << m_server.readAllStandardError().toStdString();
        mail.tcsmtpsever = "127.0.0.1:" + port;
    }
    void TearDown() override { stopServer(); }

    void stopServer()
    {
        // Closing its standard input is how the script is told to end. TearDown calls this again
        // after a test that has already stopped the server, and then there is nothing left to wait
        // for.
        m_server.closeWriteChannel();
        m_server.waitForFinished();
    }
    QJsonDocument received() { return QJsonDocument::fromJson(nextLine()); }

    static std::string send(const Mail& mail)
    {
        QString report = "untouched";
        SendViaEsSmtp(report, mail, FixedClock());
        return report.toStdString();
    }

    Mail mail{.tcfromaddress = "caja@example.com", .tcto = "ana@example.com", .tcsubject = "Hola"};

private:
    QByteArray nextLine()
    {
        // Output may arrive in pieces, so this waits until a whole line is there. When the wait
        // fails, the loop ends too and the result may be empty.
        while (!m_server.canReadLine() && m_server.waitForReadyRead()) {
        }
        return m_server.readLine().trimmed();
    }

    QProcess m_server;
};

TEST_F(Mailing, AMailArrivesIntactAndItsBlindCopiesAreInNoHeader)
{
    const QTemporaryDir folder;
    QByteArray everyByte;
    // The cast wraps at 256, so the attachment holds all byte values, zero and line ends included,
    // 273 times over and a bit more.
    for (int byte = 0; byte < 70'000; ++byte)
        everyByte += static_cast<char>(byte);
    writeFile(folder.filePath("año \"1\".pdf"), everyByte);

    mail.tcfromname = "Abarrotes La Peña, S.A.";
    mail.tcto = "ana@example.com; \"Núñez, Luis\" <luis@example.com>";
    mail.tccc = "conta@example.com";
    mail.tcbcc = "oculto@example.com";
    mail.tcsubject =
        "Facturación de marzo: ¿llegó la remisión Nº 15 del año pasado? Avíseme, señor Ibáñez 🧾";
    // A line with a lone dot ends the message in SMTP, so it arrives only if the sender escapes
    // it.
    mail.tcbody = "Señor:\n.\nAdiós";
    mail.tafiles = {folder.filePath("año \"1\".pdf")};
    ASSERT_EQ(send(mail), "untouched");

    const QJsonDocument got = received();
    EXPECT_EQ(got["envelope"].toString(),
              "caja@example.com ana@example.com luis@example.com conta@example.com oculto@example.com");
    EXPECT_EQ(got["headers"]["Subject"].toString(), mail.tcsubject);
    EXPECT_EQ(got["headers"]["From"].toString(), "\"Abarrotes La Peña, S.A.\" <caja@example.com>");
    EXPECT_EQ(got["headers"]["To"].toString(), "ana@example.com, \"Núñez, Luis\" <luis@example.com>");
    EXPECT_EQ(got["headers"]["Cc"].toString(), "conta@example.com");
    EXPECT_TRUE(got["headers"]["Date"].toString().startsWith("Fri, 15 Mar 2024 10:30:00"));
    EXPECT_FALSE(got["raw"].toString().contains("oculto"));
    EXPECT_EQ(got["body"].toString(), "Señor:\r\n.\r\nAdiós");
    // Compared inside EXPECT_TRUE so that a failure doesn't print 140,000 hex digits twice.
    EXPECT_TRUE(got["files"]["año \"1\".pdf"].toString() == everyByte.toHex());
}

TEST_F(Mailing, EveryFailureBecomesAReportAndNobodyGetsTheMail)
{
    const std::pair<std::function<void(Mail&)>, const char*> cases[] = {
        {[](Mail& m) { m.tccc = "550@example.com"; }, "buzón de correo no disponible"},
        {[](Mail& m) { m.tcto = "lleno@example.com"; }, "excede la capacidad"},
        {[](Mail& m) { m.tcto = "535@example.com"; }, "Error desconocido"},
        {[](Mail& m) { m.tcto = "a@example.com\r\nBcc: b@example.com"; }, "saltos de línea"},
        {[](Mail& m) { m.tcbcc = "a@example.com\n"; }, "saltos de línea"},
        {[](Mail& m) { m.tcfromaddress = "a@example.com>\rRSET"; }, "saltos de línea"},
        {[](Mail& m) { m.tcfromname = "Ana\nX: 1"; }, "saltos de línea"},
        {[](Mail& m) { m.tcsubject = "Hola\n"; }, "saltos de línea"},
        {[](Mail& m) { m.tcto = "a@example.com> NOTIFY=NEVER"; }, "no es una dirección"},
        {[](Mail& m) { m.tcto = " "; }, "no tiene destinatario"},
        {[](Mail& m) { m.tafiles = {"/no/existe.pdf"}; }, "No existe el archivo"},
        {[](Mail& m) { m.tcsmtpsever = "u@" + *m.tcsmtpsever; }, "servidor de correo no es válido"},
    };
    for (const auto& [spoil, reason] : cases) {
        // Spoiling a copy leaves the good mail for the next case and for the delivery after the
        // loop.
        Mail spoiled = mail;
        spoil(spoiled);
        // The pattern must match the whole report, and [^\r]* keeps the reason within the Message
        // part.
        EXPECT_THAT(send(spoiled),
                    MatchesRegex(std::string("Error: [ 0-9]{10}\rLineNo: [ 0-9]{10}\rMessage: [^\r]*")
                                 + reason
                                 + "[^\r]*\rProcedure: [^\r]+\rDetails: [^\r]*\rStackLevel: [ 0-9]{10}"
                                   "\rLineContents: [^\r]+"));
    }

    mail.tcbody = "La primera que llega";
    EXPECT_EQ(send(mail), "untouched");
    // received() takes the oldest unread line, so a spoiled mail that had been delivered would
    // show up here instead.
    EXPECT_EQ(received()["body"].toString(), mail.tcbody);

    stopServer();
    EXPECT_THAT(send(mail),
                HasSubstr("\rMessage: Error desconocido - Podría estar relacionado con el WinSock\r"));
}

} // namespace
} // namespace dolvex
