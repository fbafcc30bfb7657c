/*
 * Turns printed PDFs into plain text pages and checks that fragments occur in them in order.
 * Blanks and line breaks are evened out first, so that a comparison does not depend on the exact
 * layout.
 */
#include "support/printed.h"

#include "platform/system/files.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace dolvex {

QStringList pagesOf(const QByteArray& pdf)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", "-", "-"});
    reader.write(pdf);
    // The end of the input tells pdftotext that the PDF is complete.
    reader.closeWriteChannel();
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "pdftotext could not read the PDF";

    QStringList pages = QString(reader.readAllStandardOutput()).split('\f');
    // Each page ends with a form feed, so "A\fB\f" splits into "A", "B" and an empty piece, which
    // is dropped.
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
        // Removed once read, so that the next call finds only newer jobs.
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
        // The search goes on behind the match, so a fragment listed twice has to occur twice.
        from += fragment.size();
    }
    return testing::AssertionSuccess();
}

} // namespace dolvex
