/*
 * Writes the audit trail into a container of its own. Monitoreo() turns an event into a field list
 * and a quoted value list, and AgregaRegistro() takes the two apart again, pairs them by position
 * and inserts the row. Failures to store end in a false result, which Monitoreo() ignores.
 */
#include "library/audit.h"

#include "base/runtime_error.h"
#include "base/text.h"
#include "platform/system/files.h"
#include "platform/tables/container.h"

namespace dolvex {
namespace {

// The one store that AgregaRegistro() accepts, and also the file's name before ".DBC".
constexpr char auditStore[] = "c_prandel";
// The texts default to empty, so a row may name only some of the fields.
constexpr char auditSchema[] = R"(
CREATE TABLE tevigilo (
    recno      INTEGER PRIMARY KEY,
    momento    DATETIME NOT NULL DEFAULT '',  -- Fecha y hora
    modulo     CHAR(120) NOT NULL DEFAULT '', -- Módulo
    accion     CHAR(60) NOT NULL DEFAULT '',  -- Acción
    ficha      CHAR(10) NOT NULL DEFAULT '',  -- Ficha
    usuario    CHAR(80) NOT NULL DEFAULT '',  -- Usuario
    puesto     CHAR(40) NOT NULL DEFAULT '',  -- Puesto
    cpuesto    CHAR(10) NOT NULL DEFAULT '',  -- Clave del puesto
    prefijo    CHAR(10) NOT NULL DEFAULT '',  -- Prefijo
    cveempresa CHAR(10) NOT NULL DEFAULT ''   -- Empresa
);)";

struct Event {
    int code;
    const char* accion;
};

constexpr Event events[] = {
    {1, "Inició Proceso en"},
    {2, "Insertó registro en"},
    {3, "Se desplazó en la forma en"},
    {5, "Cambió información en"},
    {51, "Cambió información y cancelo en"},
    {52, "Cambió información y guardó en"},
    {61, "Cambió inf. y guardó antes de salir de"},
    {62, "Cambió inf. y canceló antes de salir de"},
    {7, "Borró registro en"},
    {71, "Intentó borrar registro y cancelo"},
    {72, "Borró registro en"},
    {8, "Termino proceso de"},
};

// A code without an entry is still recorded: 9 becomes "Evento 9 en".
QString actionOf(int code)
{
    const auto* event = std::ranges::find(events, code, &Event::code);
    return event != std::end(events) ? event->accion : QString("Evento %1 en").arg(code);
}

// Takes its list by value because the doubling of quotes changes it in place. The texts a'b and c
// become 'a''b','c'.
QString quotedList(QStringList values)
{
    return '\'' + values.replaceInStrings("'", "''").join("','") + '\'';
}

/// The reverse of quotedList(); empty for any text that it cannot have made.
QStringList unquotedList(const QString& list)
{
    // Begins with one empty value, to which the first quoted text is added; a character outside
    // quotes opens the next.
    QStringList values{QString()};
    bool quoted = false;
    for (qsizetype index = 0; index < list.size(); ++index) {
        // Inside quotes, a doubled quote is one character of the text. The extra increment steps
        // over its second half, which would otherwise close the value.
        if (quoted && list.sliced(index).startsWith("''"))
            values.last() += list[index++];
        else if (list[index] == '\'')
            quoted = !quoted;
        else if (quoted)
            values.last() += list[index];
        else
            values.append(QString());
    }
    // Quoting the result again must give back the input. This rejects an unclosed quote, a blank
    // after a comma and an empty list.
    return quotedList(values) == list ? values : QStringList();
}

} // namespace

// The values must stand in the order of the field names, since only their position links them.
void Monitoreo(const Stores& stores, const AuditedUser& user, int code, const QString& place)
{
    AgregaRegistro(stores, auditStore, "tevigilo",
                   "modulo,accion,ficha,usuario,puesto,cpuesto,prefijo,cveempresa",
                   quotedList({place, actionOf(code), user.sys_ficha, user.sys_nombre, user.sys_puesto,
                               user.sys_cpuesto, user.sys_prefijo, user.sys_cveempresa}));
}

bool AgregaRegistro(const Stores& stores, const QString& store, const QString& table, const QString& fields,
                    const QString& values)
{
    const QStringList names = fields.split(',');
    const QStringList texts = unquotedList(values);
    // A list that could not be read has no texts, while the names are at least one, so the
    // comparison of sizes refuses it too.
    if (!sameName(store, QString(auditStore)) || names.size() != texts.size())
        return false;
    Assignments row{{"momento", stores.clock.now()}};
    for (qsizetype index = 0; index < names.size(); ++index)
        row.emplace_back(names[index].trimmed(), texts[index]);

    try {
        const Schema schema{{auditSchema}};
        const QString path = resolvePath(stores.folder, auditStore + QString(".DBC"));
        // The first entry makes the file, from the same schema with which it is opened afterwards.
        if (!fileExists(path))
            Container::create(path, schema);
        // A form is not kept waiting for half a minute for the sake of its trail.
        Container(path, schema, {.lockRetry = std::chrono::seconds(2)}).insert(table, row);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

} // namespace dolvex
