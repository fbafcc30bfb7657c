#pragma once

#include "base/clock.h"
#include "base/runtime_error.h"
#include "base/value.h"

#include <gmock/gmock.h>

#include <functional>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(QDate date, std::ostream* out);

namespace dolvex {

using testing::ElementsAre;
using testing::IsEmpty;

void PrintTo(const Decimal& number, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(ErrorNumber number, std::ostream* out);

/// Stands still, unless each reading is to take some time.
class FixedClock final : public Clock {
public:
    QDateTime now() const override { return std::exchange(moment, moment.addSecs(secondsPerReading)); }

    mutable QDateTime moment{QDate(2024, 3, 15), QTime(10, 30)};
    int secondsPerReading = 0;
};

/// Whether \a action throws that error, with \a fragment in its message.
testing::AssertionResult fails(const std::function<void()>& action, ErrorNumber number,
                               const QString& fragment = {});

/// Runs \a action as somebody whom file permissions bind, which root is not.
void withoutPrivileges(const std::function<void()>& action);

} // namespace dolvex

#define EXPECT_FAILS(statement, ...) EXPECT_TRUE(::dolvex::fails([&] { statement; }, __VA_ARGS__))
