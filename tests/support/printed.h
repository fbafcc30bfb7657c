#pragma once

#include "platform/reports/document.h"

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

} // namespace dolvex
