#include "ui/desktop/narrow_paints.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>

namespace dolvex {
namespace {

constexpr int rowsHandedOver = 96;
constexpr int band = 60; // room for the smooth edges of a shape, which take a few spans more a row
constexpr int narrow = 64;

class Bands final : public QObject {
public:
    explicit Bands(QApplication& application)
        : QObject(&application)
    {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inBand || !watched->isWidgetType())
            return false;
        const QRegion& region = static_cast<const QPaintEvent&>(*event).region();
        const QRect bounds = region.boundingRect();
        if (bounds.height() < rowsHandedOver || bounds.width() > narrow)
            return false;

        // Qt has clipped the engine to what is to be painted, in the coordinates of the window: each band is
        // clipped so in turn, and the widget paints it as a paint of its own.
        QPaintEngine* engine = nullptr;
        QRegion clip;
        {
            const QPainter probe(static_cast<QWidget*>(watched));
            engine = probe.paintEngine();
            if (engine)
                clip = engine->systemClip();
        }
        const QPoint offset = clip.boundingRect().topLeft() - bounds.topLeft();
        if (!engine || clip != region.translated(offset))
            return false;
        const QScopedValueRollback inBand(m_inBand, true);
        for (int top = bounds.top(); top <= bounds.bottom(); top += band) {
            const QRegion part = region & QRect(bounds.left(), top, bounds.width(), band);
            engine->setSystemClip(part.translated(offset));
            QPaintEvent paint(part);
            QCoreApplication::sendEvent(watched, &paint); // through the filters of a scroll area's viewport
        }
        engine->setSystemClip(clip);
        return true;
    }

private:
    bool m_inBand = false;
};

} // namespace

void paintNarrowWidgetsInBands(QApplication& application)
{
    new Bands(application);
}

} // namespace dolvex
