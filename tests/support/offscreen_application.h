#pragma once

#include <QApplication>

#include <memory>

namespace dolvex {

/// The station's looks without a display, and with a font that is the same on every machine.
std::unique_ptr<QApplication> newOffscreenApplication(int& argc, char* argv[]);

} // namespace dolvex
