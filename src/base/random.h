#pragma once

#include <QRandomGenerator>

namespace dolvex {

class Random {
public:
    /// Seeded from the system's entropy: stations started at the same moment must not draw alike.
    Random();
    /// A sequence that can be repeated.
    explicit Random(quint32 seed);

    /// A whole number from 0 to \a limit - 1, all equally likely.
    qint64 below(qint64 limit) { return m_generator.bounded(limit); }

private:
    QRandomGenerator m_generator;
};

} // namespace dolvex
