/*
 * Feeds numbered errors to `errhand` and checks both what the operator is told and how the program
 * goes on. The scripted prompter holds the expected text and the answer to give, so each
 * expectation has to be set before the error is handled. The continuation depends on the error
 * number, the answer and, for a record in use, the attempt.
 */
#include "station/errhand.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

class Errhand : public StationTest {
protected:
    // Cause, code line and location are fixed, so that the tests can look for them in the message.
    Continuation handle(int number, int attempt = 1)
    {
        return errhand(
            station, {ErrorNumber{number}, "la causa", "LA LINEA", {"archivo.cpp", "elModulo", 77}}, attempt);
    }
};

TEST_F(Errhand, EachErrorHasItsMessageAndItsContinuation)
{
    using enum Continuation;
    // The same answer can lead to different ends: Ok continues after 1585, but retries after 109
    // in the next test. A null text means that no message is expected, as for 1925.
    const std::tuple<int, const char*, Answer, Continuation> cases[] = {
        {1585, "Otro ususario ha bloqueado", Answer::Ok, Continue},
        {1925, nullptr, Answer::Ok, Continue},
        {1705, "no haya otros usuarios", Answer::Retry, Retry},
        {1569, "Error: 1569\rCausa: la causa\rEsta operación requiere", Answer::Abort, Cancel},
        {12,
         "Error: 12\rCausa: la causa\rLínea de código con error: LA LINEA\rNúmero de línea del error: 77\r"
         "Modulo: elModulo",
         Answer::Ignore, Continue},
    };
    for (const auto& [number, text, answer, continuation] : cases) {
        if (text)
            prompter.expect(text, answer);
        EXPECT_EQ(handle(number), continuation) << number;
    }
}

TEST_F(Errhand, ARecordInUseCanBeGivenUpAfterAFailedRetry)
{
    // The first attempt offers only Ok, which retries. From the second on there is a Cancel, which
    // continues without the record.
    prompter.expect("El registro esta siendo utilizado");
    EXPECT_EQ(handle(109), Continuation::Retry);
    prompter.expect("El registro esta siendo utilizado", Answer::Cancel);
    EXPECT_EQ(handle(109, 2), Continuation::Continue);
    EXPECT_EQ(prompter.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(prompter.messages[1].buttons, Buttons::OkCancel);
}

TEST_F(Errhand, AViolatedRuleRevertsTheSelectedTable)
{
    Table& sales = station.areas.select("cot1");
    // Buffering holds the new row back, so that it can still be reverted. It is the table's only
    // row, hence the end of file afterwards.
    sales.setBuffered(true);
    sales.append({{"total", 5}});
    prompter.expect("LA LINEA: Se violaron las reglas de validación");
    EXPECT_EQ(handle(1881), Continuation::Continue);
    EXPECT_TRUE(sales.eof());
}

TEST_F(Errhand, TheModuleIsNamedAsTheSystemKnowsIt)
{
    // Template arguments are cut off, so run<...> becomes run. A lambda is only called operator(),
    // so its file's base name stands in: sale_close.
    const std::pair<SourceLocation, const char*> cases[] = {
        {{"src/sync/catalogue_download.cpp", "DescargaCatalogos", 9}, "Modulo: DescargaCatalogos"},
        {{"src/platform/tables/container.cpp", "run<dolvex::Value, main()::<lambda()> >", 9}, "Modulo: run"},
        {{"src/sales/sale_close.cpp", "operator()", 9}, "Modulo: sale_close"},
    };
    for (const auto& [where, line] : cases) {
        prompter.expect(line, Answer::Ignore);
        errhand(station, {ErrorNumber::Unexpected, "la causa", "LA LINEA", where}, 1);
        // `expect` would also be met by a longer name that starts with run; only the end of the
        // text shows that the arguments are gone.
        EXPECT_TRUE(prompter.messages.back().text.endsWith(line)) << line;
    }
}

} // namespace
} // namespace dolvex
