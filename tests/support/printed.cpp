#include "support/printed.h"

#include "platform/system/files.h"
#include "platform/tables/transaction.h"
#include "station/connection.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace dolvex {

QStringList pagesOf(const QByteArray& pdf)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", "-", "-"});
    reader.write(pdf);
    reader.closeWriteChannel();
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "pdftotext could not read the PDF";

    QStringList pages = QString(reader.readAllStandardOutput()).split('\f');
    pages.removeLast();
    for (QString& page : pages)
        page = page.replace(QRegularExpression(R"(\s*\n\s*)"), "\n")
                   .replace(QRegularExpression(" +"), " ")
                   .trimmed();
    return pages;
}

std::vector<QStringList> takePrintJobs(const QString& folder)
{
    std::vector<QStringList> jobs;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.pdf"})) {
        jobs.push_back(pagesOf(readFile(file.filePath())));
        QFile::remove(file.filePath());
    }
    return jobs;
}

testing::AssertionResult reads(const QString& text, const QStringList& fragments)
{
    qsizetype from = 0;
    for (const QString& fragment : fragments) {
        from = text.indexOf(fragment, from);
        if (from < 0)
            return testing::AssertionFailure() << "no \"" << fragment.toStdString() << "\" in its place in:\n"
                                               << text.toStdString();
        from += fragment.size();
    }
    return testing::AssertionSuccess();
}

void connectToShop(Station& station, const crm::WebCrm& crm)
{
    const crm::Account account = crm.stationAccount();
    station.connection = {.dbUser = account.user,
                          .dbDataBase = account.schema,
                          .dbUID = account.password,
                          .dbHost = "127.0.0.1",
                          .dbPort = QString::number(account.port),
                          .dbSuc = "1",
                          .lconconexioninternet = true};
    EXPECT_TRUE(AbreConexionRemota(station));
}

void storeSale(Container& fendro, qint64 numcot1, int lines)
{
    Transaction transaction(fendro);
    fendro.runScript(R"(
        REPLACE INTO empresas (recno, nempresa, empresa, rfc) VALUES (1, 1, 'Abarrotes La Peña', 'APE010203AB4');
        REPLACE INTO sucursal (recno, nsucursal, sucursal, calle, ciudad) VALUES (1, 1, 'Matriz', 'Juárez 8', 'Querétaro');
        REPLACE INTO forms_pago VALUES (1, 1, 'Tarjeta'), (2, 2, 'Efectivo'))");
    const Decimal total = 23.20_dec * lines;
    fendro.insert("cot1", {{"numcot1", numcot1},
                           {"fcot1", QDate(2024, 3, 15)},
                           {"hcotiza", "10:30:00"},
                           {"srh", "María José"},
                           {"nsucursal", 1},
                           {"empresa", "PUBLICO EN GENERAL"},
                           {"subtotal", 20 * lines},
                           {"iva", 3.20_dec * lines},
                           {"total", total},
                           {"lcerrada", true}});
    for (int line = 1; line <= lines; ++line) {
        fendro.insert("datcot1", {{"numcot1", numcot1},
                                  {"descprod", QString("Artículo %1.").arg(line)},
                                  {"cantprod", 2},
                                  {"precpublico", 11.60_dec},
                                  {"totalprod", 23.20_dec}});
    }
    fendro.insert("cxc", {{"numcot1", numcot1}, {"ndoc", 1}, {"importe", total}, {"formapago", 2}});
    transaction.commit();
}

} // namespace dolvex
