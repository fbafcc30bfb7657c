#include "support/frames.h"
#include "ui/sales/till_test.h"

#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QScopedValueRollback>
#include <QScreen>

namespace dolvex {
namespace {

QImage onScreen(const QWidget& widget, QRect part = {})
{
    part = part.isNull() ? widget.rect() : part;
    const QPoint place = widget.mapTo(widget.window(), part.topLeft());
    return widget.screen()
        ->grabWindow(widget.window()->winId(), place.x(), place.y(), part.width(), part.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage rendered(QWidget& widget, const QRect& part = {})
{
    return widget.grab(part.isNull() ? widget.rect() : part).toImage().convertToFormat(QImage::Format_RGB32);
}

/// Where a widget and the widgets in it have been painted, in its own coordinates.
class PaintedArea final : public QObject {
public:
    explicit PaintedArea(QWidget& widget)
        : m_widget(widget)
    {
        widget.installEventFilter(this);
        for (QWidget* part : widget.findChildren<QWidget*>())
            part->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !isGrabbing) {
            const auto& part = static_cast<const QWidget&>(*watched);
            captionsPainted += qobject_cast<const QLabel*>(&part) != nullptr;
            painted += static_cast<QPaintEvent*>(event)->region().translated(part.mapTo(&m_widget, QPoint()));
        }
        return false;
    }
    /// Over the whole widget, as a share of it.
    double share() const
    {
        double pixels = 0;
        for (const QRect& part : painted& m_widget.rect())
            pixels += part.width() * part.height();
        return pixels / (m_widget.width() * m_widget.height());
    }

    QRegion painted;
    int captionsPainted = 0;
    bool isGrabbing = false; ///< Which paints too.

private:
    QWidget& m_widget;
};

using ScanOnTheScreen = TillTest;

/// The X server gets a scan as one picture: the new line at the grid's foot and the total, with the code
/// entry open again over the grid, and never the sale form alone in between. The code entry, which shows
/// again what it showed, is painted only where it changed: its boxes and, as it is active again, its frame.
TEST_F(ScanOnTheScreen, ReachesTheXServerInOneFrameWithTheCodeEntryShowing)
{
    addArticles(200);
    open();
    QTableView& rows = lines().view();
    const auto boxes = desktop.findWindow("frmCotiza")->findChildren<QLineEdit*>();
    QLineEdit& total = **std::ranges::find(boxes, "Importe Total", &QWidget::toolTip);
    const int fit = rows.viewport()->height() / rows.verticalHeader()->defaultSectionSize();
    for (int product = 101; product < 101 + 2 * fit; ++product)
        user.type(QString::number(product) + "\n\n");

    for (const int product : {180, 181, 2}) {
        Form& entry = *desktop.activeForm();
        ASSERT_EQ(entry.objectName(), "FRMLISTAPRECIOS");
        user.type(QString::number(product) + "\n");
        std::vector<std::string> frames;
        PaintedArea entryPaints(entry);
        const Frames watch(desktop.window(), [&] {
            const QScopedValueRollback grabbing(entryPaints.isGrabbing, true);
            QStringList shown;
            if (onScreen(*entry.widget()) == rendered(*entry.widget()))
                shown << "the code entry";
            const QRect cell = rows.visualRect(rows.model()->index(fit - 1, 0));
            const QRect lastRow(0, cell.top(), rows.viewport()->width(), cell.height());
            if (onScreen(*rows.viewport(), lastRow) == rendered(*rows.viewport(), lastRow))
                shown << "the line";
            if (onScreen(total) == rendered(total))
                shown << "the total";
            frames.push_back(shown.join(" and ").toStdString());
        });
        const QString before = total.text();
        user.type("\n");

        ASSERT_EQ(desktop.activeForm(), &entry);
        EXPECT_NE(total.text(), before);
        EXPECT_EQ(rows.model()->index(fit - 1, 0).data().toString(), QString::number(product));
        EXPECT_THAT(frames, testing::ElementsAre("the code entry and the line and the total")) << product;
        EXPECT_EQ(entryPaints.captionsPainted, 0) << product;
        EXPECT_LT(entryPaints.share(), 0.6) << product << ": only its frame and its boxes";
    }
}

} // namespace
} // namespace dolvex
