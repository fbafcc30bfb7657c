#pragma once

#include <QDateTime>

namespace dolvex {

class Clock {
public:
    virtual ~Clock() = default;

    /// The station's local date and time.
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace dolvex
