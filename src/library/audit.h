#pragma once

#include "base/clock.h"

/// The audit trail: which user did what in which form.
namespace dolvex {

/// Where the stores of AgregaRegistro() are, each a container that is made when it is first written.
struct Stores {
    QString folder;
    const Clock& clock;
};

/// Whom an entry names.
struct AuditedUser {
    QString sys_ficha;
    QString sys_nombre;
    QString sys_puesto;
    QString sys_cpuesto;
    QString sys_prefijo;
    QString sys_cveempresa;
};

/// Records that the event \a code happened in \a place, such as 2 for an inserted row or 72 for a deleted
/// one. It never fails: the event goes on whether or not it could be recorded.
void Monitoreo(const Stores& stores, const AuditedUser& user, int code, const QString& place);

/// Appends a row, with the time in its field `momento`. \a fields are parted by commas, and so are \a values,
/// each in single quotes with those inside it doubled. False when the row could not be stored.
bool AgregaRegistro(const Stores& stores, const QString& store, const QString& table, const QString& fields,
                    const QString& values);

} // namespace dolvex
