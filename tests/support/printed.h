#pragma once

#include "crm/web_crm.h"
#include "platform/reports/document.h"
#include "station/station.h"

#include <gtest/gtest.h>

namespace dolvex {

/// The pages of a PDF as pdftotext reads them: lines without blank ones, and single blanks between words.
QStringList pagesOf(const QByteArray& pdf);
inline QString printed(const Document& document)
{
    return pagesOf(toPdf(document)).join('\n');
}

/// The PDFs that a station printing into \a folder has left there since the last call, as their pages.
std::vector<QStringList> takePrintJobs(const QString& folder);

/// Whether \a text holds all the \a fragments, in their order.
testing::AssertionResult reads(const QString& text, const QStringList& fragments);

/// Connects a station as a user of the first branch.
void connectToShop(Station& station, const crm::WebCrm& crm);

/// Stores a closed sale of \a lines different articles, each 2 at 11.60 with 16 % tax, paid in cash.
void storeSale(Container& fendro, qint64 numcot1, int lines);

} // namespace dolvex
