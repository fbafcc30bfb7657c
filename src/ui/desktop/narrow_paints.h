#pragma once

class QApplication;

namespace dolvex {

/// Qt 6.4's raster engine hands every fill of 96 rows or more to other threads, in parts of 64 rows, and
/// waits for them. For a widget as narrow as a scroll bar, that takes far longer than the fill, and such a
/// widget is painted again at every scan. So a narrow widget that is to be painted over that many rows is
/// painted here in bands of fewer, each clipped as Qt clips the whole, and the painting thread fills them
/// itself. Wider paints are left to Qt: there the threads pay, or the widget's paint would cost more than
/// once.
void paintNarrowWidgetsInBands(QApplication& application);

} // namespace dolvex
