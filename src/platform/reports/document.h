#pragma once

#include "platform/reports/typesetting.h"

#include <QImage>
#include <QPageRanges>

#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace dolvex {

/// An object of a definition, ready to be painted.
struct Style {
    ReportObject object;
    Typeface typeface;
};

/// A box, a line, a picture or one line of text, in its place on a page.
struct Mark {
    std::shared_ptr<const Style> style;
    QRectF frame;
    QString text;
    QImage picture;
};

struct Page {
    QSizeF size; ///< In millimetres. The pages of a roll are as long as what they hold.
    std::vector<Mark> marks;
};

/// A report laid out on its pages. It needs neither its tables nor its definition any more.
struct Document {
    QString name;
    QString printer; ///< The definition's own; empty for the station's.
    bool landscape = false;
    size_t rowCount = 0;
    std::vector<Page> pages; ///< Never none.
};

/// The one painter of screen, printer and PDF. \a scale is the painter's units in a millimetre.
void paintPage(QPainter& painter, const Page& page, double scale);

/// Prints \a copies whole copies as one job, each page on a paper of its size; false when the device fails.
/// Empty \a ranges are all the pages.
bool paintDocument(QPagedPaintDevice& device, const Document& document, int copies = 1,
                   const QPageRanges& ranges = {});

QByteArray toPdf(const Document& document, int copies = 1);

} // namespace dolvex
