/*
 * Helps tests to say what went wrong: the PrintTo overloads are found by GoogleTest when it prints
 * a value, and fails() turns a thrown error into an assertion result. It also runs an action under
 * another effective user.
 */
#include "support/testing.h"

#include <QScopeGuard>

#include <unistd.h>

// A bare carriage return would let a terminal overwrite the start of the line, so it is shown as
// \r.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << QString(text).replace('\r', "\\r").toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(QDate date, std::ostream* out)
{
    *out << dolvex::Value(date).text().toStdString();
}

namespace dolvex {

void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toStored();
}

void PrintTo(const Value& value, std::ostream* out)
{
    // Indexed by the alternative that the value holds, so the names must keep the order of Value's
    // alternatives: index 3 prints "decimal".
    constexpr const char* types[] = {"null", "logical", "integer", "decimal",
                                     "text", "bytes",   "date",    "datetime"};
    *out << types[value.data().index()] << ' ' << testing::PrintToString(value.text());
}

void PrintTo(ErrorNumber number, std::ostream* out)
{
    *out << static_cast<int>(number);
}

testing::AssertionResult fails(const std::function<void()>& action, ErrorNumber number,
                               const QString& fragment)
{
    try {
        action();
    } catch (const RuntimeError& error) {
        // The default fragment is empty, which every message contains, so then the number alone
        // decides.
        if (error.number() == number && error.message().contains(fragment))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "error " << static_cast<int>(error.number()) << ": " << error.what();
    }
    return testing::AssertionFailure() << "nothing was thrown";
}

void withoutPrivileges(const std::function<void()>& action)
{
    constexpr uid_t nobody = 65534;
    const uid_t user = geteuid();
    // Root becomes nobody, while any other user stays as he is. If the switch fails, this returns
    // without running the action.
    ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);
    // Switches back even if the action throws; otherwise the rest of the test process would run as
    // nobody.
    const auto restore = qScopeGuard([user] { EXPECT_EQ(seteuid(user), 0); });
    action();
}

} // namespace dolvex
