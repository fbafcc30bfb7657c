#pragma once

#include "base/prompter.h"
#include "platform/odbc/remote_cursor.h"
#include "platform/tables/work_areas.h"

#include <map>

/// Remote rows go into local tables by field name. A column without a field is dropped, a field without a
/// column stays empty, and nulls and zero dates become empty values.
namespace dolvex {

/// Every product with the names of its group and its brand.
inline constexpr char productsQuery[] =
    "SELECT *,categoslp.descripcion AS grupo, marcas.marca FROM productos "
    "LEFT JOIN categoslp ON productos.ngrupo = categoslp.id "
    "LEFT JOIN marcas ON productos.nmarca = marcas.nmarca ";

enum class WithoutRows { EmptyTheTable, KeepTheTable };

/// Rows of the CRM that a local table cannot hold, such as a number beyond 64 bits, by table and by the
/// value of their first column. Each is left out alone.
using RefusedRows = std::map<QString, QStringList>;

/// Replaces all rows of a local table by \a remoteRows, in one transaction, and answers how many came.
/// Answers nothing, and leaves the table whole, when the statement failed or its rows broke off. The rows
/// that the table cannot hold are added to \a refused.
std::optional<qint64> ReemplazaTablaLocal(WorkAreas& areas, const QString& table, RemoteCursor remoteRows,
                                          WithoutRows withoutRows = WithoutRows::EmptyTheTable,
                                          RefusedRows* refused = nullptr);

/// What a table of the layout \a local takes from one remote row; nothing when it cannot hold the row.
std::optional<Assignments> localValues(const Layout& local, const Row& remote);

/// Names the refused rows, if there are any, in one message.
void tellRefusedRows(Prompter& prompter, const RefusedRows& refused);

} // namespace dolvex
