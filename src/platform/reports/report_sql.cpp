/*
 * Runs a report's SELECT on a container's own SQLite connection, with a few extra functions and
 * with everything but reading denied. queryReadOnly() registers the functions, sets the
 * authorizer, runs the query and lifts the authorizer again. Each function body works on Values;
 * call() converts between them and SQLite.
 */
#include "platform/reports/report_sql.h"

#include "platform/reports/typesetting.h"

#include <QScopeGuard>

#include <sqlite3.h>

#include <numeric>

namespace dolvex {
namespace {

int allowOnlyReading(void*, int action, const char*, const char* function, const char*, const char*)
{
    if (action == SQLITE_FUNCTION) {
        const bool runsCode =
            qstricmp(function, "load_extension") == 0 || qstricmp(function, "fts3_tokenizer") == 0;
        return runsCode ? SQLITE_DENY : SQLITE_OK;
    }
    return action == SQLITE_SELECT || action == SQLITE_READ ? SQLITE_OK : SQLITE_DENY;
}

Value stored(const Decimal& number)
{
    return QString::fromStdString(number.toStored());
}

Value mask(const Values& arguments)
{
    return formatted(arguments[0], arguments[1].text(), ReportDefinition().dateFormat);
}

Value joined(const Values& arguments)
{
    QStringList texts;
    // The first argument is the separator. Blank texts leave no doubled separator: joined(', ',
    // 'a', ' ', 'b') gives "a, b".
    for (size_t i = 1; i < arguments.size(); ++i)
        texts.append(arguments[i].text().trimmed());
    texts.removeAll(QString());
    return texts.isEmpty() ? QString() : texts.join(arguments[0].text());
}

template <typename Operation, int neutral>
Value folded(const Values& arguments)
{
    // Without arguments the result is the neutral number: 0 for a sum, 1 for a product.
    return stored(std::transform_reduce(arguments.begin(), arguments.end(), Decimal(neutral), Operation(),
                                        std::mem_fn(&Value::decimal)));
}

Value withTax(const Values& arguments)
{
    // A rate of 21 asks for 121 percent of the amount.
    return stored(arguments[0].decimal().percent(100 + arguments[1].decimal()));
}

template <Value (*function)(const Values&)>
void call(sqlite3_context* context, int count, sqlite3_value** given)
{
    try {
        Values arguments;
        for (int i = 0; i < count; ++i) {
            // Arguments are read as text whatever their type; SQL NULL comes as a null pointer and
            // becomes an empty Value.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(given[i]));
            arguments.push_back(text ? Value(text) : Value());
        }
        const QByteArray answer = function(arguments).bytes();
        // SQLITE_TRANSIENT makes SQLite copy the answer, which dies at the end of this block.
        sqlite3_result_text(context, answer.constData(), static_cast<int>(answer.size()), SQLITE_TRANSIENT);
    } catch (const std::exception& failure) { // it must not unwind through SQLite
        sqlite3_result_error(context, failure.what(), -1);
    }
}

struct Function {
    const char* name;
    int arguments; ///< -1 for any number.
    void (*body)(sqlite3_context*, int, sqlite3_value**);
};

constexpr Function functions[] = {
    {"mask", 2, call<mask>},
    {"joined", -1, call<joined>},
    {"decimal_add", -1, call<folded<std::plus<>, 0>>},
    {"decimal_mul", -1, call<folded<std::multiplies<>, 1>>},
    {"with_tax", 2, call<withTax>},
};

} // namespace

Rows queryReadOnly(Container& container, const QString& sql, const Values& parameters)
{
    sqlite3* connection = container.handle();
    for (const Function& function : functions) {
        sqlite3_create_function(connection, function.name, function.arguments,
                                SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, function.body, nullptr, nullptr);
    }
    // In force while the rows are read too: some tables of SQLite run statements of their own.
    sqlite3_set_authorizer(connection, allowOnlyReading, nullptr);
    // Lifted even when the query throws: the connection is the container's own, and ReportQuery
    // still has to drop its cursors through it.
    const auto lift = qScopeGuard([connection] { sqlite3_set_authorizer(connection, nullptr, nullptr); });
    return container.query(sql, parameters);
}

} // namespace dolvex
