/*
 * Paints a document that is already laid out. toPdf() gives paintDocument() a writer over memory;
 * paintDocument() sets the paper and starts each chosen page; paintPage() hands each mark to the
 * painter for text, shapes or pictures. Marks lie in millimetres, and paintPage() scales the
 * painter so that those three can draw in dots, whatever the device.
 */
#include "platform/reports/document.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace dolvex {
namespace {

constexpr double millimetresPerInch = 25.4;
constexpr double narrowestText = 0.75;

QRectF inDots(const QRectF& frame)
{
    return {frame.topLeft() * dotsPerMillimetre, frame.size() * dotsPerMillimetre};
}

/// A text too long for its place is squeezed, and cut only when it would become hard to read. A figure is
/// never cut: it would read as another figure.
void paintText(QPainter& painter, const Mark& mark)
{
    const ReportObject& object = mark.style->object;
    const Typeface& typeface = mark.style->typeface;
    const double room = mark.frame.width();
    const bool isFigure = !object.mask.isEmpty() || object.align == Alignment::Right;
    // In a room of 30 mm a text may measure up to 40 mm: it is cut to that and then squeezed to
    // 0.75 of its width. A figure is squeezed as far as it takes.
    const QString text = isFigure ? mark.text : typeface.elided(mark.text, room / narrowestText);
    const double width = typeface.width(text);
    const double spare = std::max(room - width, 0.0);
    const double indent = object.align == Alignment::Left     ? 0
                          : object.align == Alignment::Center ? spare / 2
                                                              : spare;

    const QTransform page = painter.transform();
    // Text is drawn from its baseline, hence the ascent. The move comes before the squeeze, which
    // would otherwise shrink the distance from the page's edge too.
    painter.translate((mark.frame.topLeft() + QPointF(indent, typeface.ascent())) * dotsPerMillimetre);
    if (width > room)
        painter.scale(room / width, 1);
    painter.setFont(typeface.font());
    painter.setPen(object.color);
    painter.drawText(QPointF(), text);
    painter.setTransform(page);
}

void paintShape(QPainter& painter, const Mark& mark)
{
    const ReportObject& object = mark.style->object;
    const QRectF frame = inDots(mark.frame);
    painter.setPen(object.pen > 0 ? QPen(object.color, object.pen * dotsPerMillimetre, Qt::SolidLine,
                                         Qt::FlatCap, Qt::MiterJoin)
                                  : QPen(Qt::NoPen));
    painter.setBrush(object.fill.isValid() ? QBrush(object.fill) : QBrush());
    if (object.kind == ObjectKind::Box)
        painter.drawRect(frame);
    else
        painter.drawLine(frame.topLeft(), frame.bottomRight());
}

void paintPicture(QPainter& painter, const Mark& mark)
{
    const QRectF frame = inDots(mark.frame);
    // A picture of 200 by 100 pixels in a square of 40 mm becomes 40 by 20 mm, centred 10 mm below
    // the top.
    QRectF fitted({}, QSizeF(mark.picture.size()).scaled(frame.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(frame.center());
    painter.drawImage(fitted, mark.picture);
}

void setPaper(QPagedPaintDevice& device, QSizeF size, bool landscape)
{
    device.setPageMargins({});
    // The size is that of the upright sheet, which the orientation then turns: a landscape page of
    // 297 by 210 goes in as 210 by 297.
    device.setPageSize(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter));
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

void paintPage(QPainter& painter, const Page& page, double scale)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale / dotsPerMillimetre, scale / dotsPerMillimetre);
    for (const Mark& mark : page.marks) {
        if (mark.style->object.isText())
            paintText(painter, mark);
        else if (mark.picture.isNull())
            paintShape(painter, mark);
        else
            paintPicture(painter, mark);
    }
    painter.restore();
}

bool paintDocument(QPagedPaintDevice& device, const Document& document, int copies, const QPageRanges& ranges)
{
    QPainter painter;
    for (int copy = 0; copy < copies; ++copy) {
        // Numbers start again with each copy, so the ranges pick the same pages every time.
        int number = 0;
        for (const Page& page : document.pages) {
            if (!ranges.contains(++number) && !ranges.isEmpty())
                continue;
            setPaper(device, page.size, document.landscape);
            // begin() opens the first page itself and newPage() the later ones, so the paper has
            // to be set before either.
            if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
                return false;
            paintPage(painter, page, device.logicalDpiX() / millimetresPerInch);
        }
    }
    // When no page was chosen the painter never began, and the answer is false as well.
    return painter.isActive() && painter.end();
}

QByteArray toPdf(const Document& document, int copies)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(document.name);
    writer.setCreator("Dolvex");
    paintDocument(writer, document, copies); // memory does not fail
    return pdf.data();
}

} // namespace dolvex
