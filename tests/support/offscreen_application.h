#pragma once

#include <QApplication>

#include <memory>

namespace dolvex {

/// The station's looks without a display, and with a font that is the same on every machine.
std::unique_ptr<QApplication> newOffscreenApplication(int& argc, char* argv[]);

/// The same on Qt's platform for X, on the X server of \a display: what is painted goes to the server, and
/// grabbing a window reads it back from there.
std::unique_ptr<QApplication> newScreenApplication(int& argc, char* argv[], const QString& display);

} // namespace dolvex
