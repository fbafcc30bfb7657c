#include "library/record_lock.h"

namespace dolvex {
namespace {

std::optional<Transaction> tryToLock(const Table& table)
{
    try {
        return Transaction(table.reader().container(), ErrorNumber::RecordInUse);
    } catch (const RuntimeError& error) {
        if (error.number() != ErrorNumber::RecordInUse)
            throw;
        return std::nullopt;
    }
}

} // namespace

std::optional<Transaction> BloqueaRegistro(const Table& table, Prompter& prompter, const Clock& clock,
                                           int nespera)
{
    const int wait = nespera < 10 ? 20 : nespera;
    do {
        const QDateTime start = clock.now();
        do {
            if (auto lock = tryToLock(table))
                return lock;
        } while (start.secsTo(clock.now()) < wait);
    } while (prompter.confirm("El registro esta ocupado por otro usuario.\r¿Desea intentarlo otra vez?",
                              "Mensajes de RED"));
    return std::nullopt;
}

} // namespace dolvex
