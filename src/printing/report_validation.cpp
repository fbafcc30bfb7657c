/*
 * Rewrites saved report definitions so that they carry no foreign printer and share one
 * environment. The two public passes differ only in the files they leave alone and in whether the
 * orientation survives; both run through validate, which reads the environment once and then
 * normalises file by file. ActualizaCursorReporte stands apart: it changes one table's path in a
 * definition already loaded and saves it.
 */
#include "printing/report_validation.h"

#include "platform/reports/definition_file.h"
#include "platform/system/files.h"

#include <QDir>
#include <QJsonDocument>

namespace dolvex {
namespace {

struct Pass {
    QStringList untouched;
    bool keepsOrientation;
};

// The first record by recno counts. If its tag does not parse as a JSON object, the result is an
// empty object.
QJsonObject standardEnvironment(Station& station)
{
    const Value stored = station.fendro().scalar("SELECT tag FROM fixrepo ORDER BY recno");
    return QJsonDocument::fromJson(stored.bytes()).object();
}

void normalise(const QString& path, const Pass& pass, const QJsonObject& environment)
{
    const QJsonObject original = readDefinitionFile(path);
    QJsonObject json = original;
    // A null says that the orientation is not that of the definition's base, and so counts as one.
    const QJsonValue orientation =
        original["printer"].isNull() ? QJsonValue() : original["printer"]["orientation"];
    // The whole printer entry goes first and just the orientation is put back, so {"name": "X",
    // "orientation": 1} becomes {"orientation": 1}. A definition without an orientation ends with
    // no printer entry.
    json.remove("printer");
    if (pass.keepsOrientation && !orientation.isUndefined())
        json["printer"] = QJsonObject{{"orientation", orientation}};
    json["environment"] = environment;
    // A file that is already in order is not rewritten, so a second run with the same environment
    // writes nothing.
    if (json != original)
        writeDefinitionFile(path, json);
}

bool validate(Station& station, Guard& guard, bool lconta, const Pass& pass)
{
    const QJsonObject environment = standardEnvironment(station);
    const QDir folder(lconta ? resolvePath(station.installation.home, "REPCONT")
                             : station.installation.reportsFolder());
    if (!folder.exists()) {
        station.prompter.tell("No es posible validar los reportes", "Directorio no encontrado", Icon::None);
        return false;
    }

    station.prompter.notice("Validando los reportes... ");
    for (const QString& name : folder.entryList({QString("*") + reportExtension}, QDir::Files)) {
        station.prompter.notice("Validando " + name + "... ");
        // Each file gets its own guarded run, and a failure in one does not change the true
        // answered at the end.
        if (!pass.untouched.contains(name, Qt::CaseInsensitive))
            guard.run([&] { normalise(folder.filePath(name), pass, environment); });
    }
    station.prompter.clearNotice();
    return true;
}

} // namespace

bool ValidaRepos2(Station& station, Guard& guard, bool lconta)
{
    return validate(station, guard, lconta, {.untouched = {"REPOS.FRX"}, .keepsOrientation = true});
}

bool ValidaReportes(Station& station, Guard& guard, bool lconta)
{
    return validate(station, guard, lconta,
                    {.untouched = {"REPOS.FRX", "NCRED2.FRX"}, .keepsOrientation = false});
}

bool ActualizaCursorReporte(ReportDefinition& definition, ReportTable& cursor, const QString& sys_cveempresa)
{
    const auto names = [&cursor](const char* text) {
        return cursor.database.contains(text, Qt::CaseInsensitive);
    };
    const QString container = names("zenthora.dbc")   ? "zenthora.dbc"
                              : names("contable.dbc") ? "contable.dbc"
                                                      : "";
    if (!names(R"(..\datos\)") || container.isEmpty())
        return false;
    // The whole path is replaced: for the company key 05 it becomes ..\..\datos\e05\zenthora.dbc.
    // The result still contains ..\datos\, so a later call accepts it again and can point it at
    // another company.
    cursor.database = R"(..\..\datos\e)" + sys_cveempresa + '\\' + container;
    saveDefinition(definition);
    return true;
}

} // namespace dolvex
