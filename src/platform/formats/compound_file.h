#pragma once

#include <QByteArray>

#include <span>
#include <string>

namespace dolvex {

/// An OLE compound file with one stream, which holds \a parts one behind the other.
QByteArray compoundFile(const char* streamName, std::span<const std::string> parts);

} // namespace dolvex
