/*
 * Gives the display-only controls their looks in their constructors, with palette roles in place
 * of fixed colours.
 */
#include "ui/framework/controls/labels.h"

namespace dolvex {

kzlabel::kzlabel(const QString& caption)
    : QLabel(caption)
{
    setTextFormat(Qt::PlainText);
}

kzlabelinverso::kzlabelinverso(const QString& caption)
    : kzlabel(caption)
{
    setWordWrap(true);
    setContentsMargins(4, 2, 4, 2);
    // A label leaves its background unpainted by default, so without this the Highlight role set
    // next would not show behind the light text.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    setForegroundRole(QPalette::HighlightedText);
}

kzactivecaption::kzactivecaption(const QString& caption)
    : kzlabel(caption)
{
    setForegroundRole(QPalette::Highlight);
}

kzlabelrever::kzlabelrever(const QString& caption)
    : kzlabel(caption)
{
    setForegroundRole(QPalette::HighlightedText);
}

kzshape::kzshape()
{
    setFrameShape(StyledPanel);
    setAutoFillBackground(true);
}

kzline::kzline(Qt::Orientation orientation)
{
    setFrameShape(orientation == Qt::Horizontal ? HLine : VLine);
    setFrameShadow(Sunken);
}

Container1::Container1()
{
    setFrameShape(StyledPanel);
}

} // namespace dolvex
