/*
 * Reads and writes report definitions as JSON files that may build on one another. Reading follows
 * the chain of bases and lays each file's changes over what it inherits, so the file nearest to
 * the report wins. Saving goes the other way: it loads the base again and keeps only the
 * differences. The text is laid out by laidOut(), with keys in the order in which a person would
 * read the report.
 */
#include "platform/reports/definition_file.h"

#include "base/runtime_error.h"
#include "platform/reports/definition_json.h"
#include "platform/system/files.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace dolvex {
namespace {

// Stops a chain of bases that leads back to itself: eight bases are followed, and the ninth
// throws.
constexpr int mostBases = 8;

// Lists are replaced whole. Nested changes are merged even where the base lacks the key, so that
// the nulls inside them drop out and do not reach the result.
QJsonObject merged(QJsonObject base, const QJsonObject& changes)
{
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change->isNull())
            base.remove(change.key());
        else if (change->isObject())
            base[change.key()] = merged(base.value(change.key()).toObject(), change->toObject());
        else
            base[change.key()] = *change;
    }
    return base;
}

/// What merged() needs to make \a whole out of \a base.
QJsonObject changesFrom(const QJsonObject& base, QJsonObject whole)
{
    // A base with size 9 and margin 12 against a whole with only size 10 gives size 10 and margin
    // null. Keys that only the whole has stay as they are.
    for (auto inherited = base.begin(); inherited != base.end(); ++inherited) {
        const QJsonValue own = whole.value(inherited.key());
        if (own == *inherited)
            whole.remove(inherited.key());
        else if (own.isUndefined())
            whole[inherited.key()] = QJsonValue::Null;
        else if (own.isObject())
            whole[inherited.key()] = changesFrom(inherited->toObject(), own.toObject());
    }
    return whole;
}

QJsonObject readWithBases(const QString& path, int depth = 0)
{
    if (depth > mostBases)
        throw RuntimeError(ErrorNumber::FileDamaged, QString("El archivo %1 es base de sí mismo.").arg(path));
    const QJsonObject own = readDefinitionFile(path);
    const QString base = own["base"].toString();
    return merged(base.isEmpty() ? QJsonObject()
                                 : readWithBases(fileBeside(path, base + reportExtension), depth + 1),
                  own);
}

// Qt would write the keys by the alphabet and one to a line, which nobody can read.

QStringList keysInReadingOrder(const QJsonObject& json)
{
    static const QStringList usual =
        QString(
            "base printer page environment data related bands table as on label field picture pictureField "
            "box line at width height when objects")
            .split(' ');
    QStringList keys = json.keys();
    // Bands sort by kind and number, objects with a position by y and then x, and the usual keys
    // by their place in the list. Other keys go last, where they tie at -1 and keep the
    // alphabetical order of keys(). The casts to double give every return the same tuple type.
    std::ranges::stable_sort(keys, {}, [&](const QString& key) {
        if (const std::optional<Band> band = Band::named(key))
            return std::tuple(0, static_cast<double>(band->kind), static_cast<double>(band->number));
        if (const QJsonArray at = json[key]["at"].toArray(); at.size() > 2)
            return std::tuple(0, at[1].toDouble(), at[0].toDouble());
        return std::tuple(usual.contains(key) ? 0 : 1, static_cast<double>(usual.indexOf(key)), 0.0);
    });
    return keys;
}

/// What holds no further object takes one line.
QByteArray laidOut(const QJsonValue& json, const QByteArray& indent = {})
{
    // QJsonDocument takes only an object or an array, so a plain value is written inside an array
    // and the brackets are cut off. That leaves Qt's own quoting and escaping.
    if (!json.isObject() && !json.isArray())
        return QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact).mid(1).chopped(1);

    const QByteArray inner = indent + "  ";
    QByteArrayList members;
    bool nests = false;
    const auto add = [&](const QByteArray& prefix, const QJsonValue& member) {
        members.append(prefix + laidOut(member, inner));
        nests = nests || member.isObject();
    };
    for (const QString& key : keysInReadingOrder(json.toObject()))
        add(laidOut(key) + ": ", json[key]);
    for (const QJsonValue element : json.toArray())
        add({}, element);

    const QByteArray text =
        nests ? '\n' + inner + members.join(",\n" + inner) + '\n' + indent : members.join(", ");
    return json.isObject() ? '{' + text + '}' : '[' + text + ']';
}

} // namespace

QJsonObject readDefinitionFile(const QString& path)
{
    const QByteArray content = readFile(path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (!document.isObject()) {
        // The line is the number of line breaks before the error's offset, plus one.
        throw RuntimeError(ErrorNumber::FileDamaged,
                           QString("El archivo %1 está dañado cerca de la línea %2.")
                               .arg(path, QString::number(content.left(error.offset).count('\n') + 1)));
    }
    return document.object();
}

void writeDefinitionFile(const QString& path, const QJsonObject& json)
{
    writeFile(path, laidOut(json) + '\n');
}

ReportDefinition readDefinition(const QString& path)
{
    ReportDefinition definition = definitionFromJson(readWithBases(path));
    // The JSON does not hold the path, and fileBeside() needs it to find the base and the
    // pictures.
    definition.path = path;
    return definition;
}

void saveDefinition(const ReportDefinition& definition)
{
    QJsonObject json = toJson(definition);
    // The base is turned into a definition and back, so both sides leave out the same defaults. A
    // setting put back to its default is then missing here, and becomes a null that takes the
    // base's value away.
    if (!definition.base.isEmpty())
        json = changesFrom(
            toJson(readDefinition(fileBeside(definition.path, definition.base + reportExtension))), json);
    writeDefinitionFile(definition.path, json);
}

QString fileBeside(const QString& definitionPath, const QString& name)
{
    if (name.contains('/') || name.contains('\\')) {
        throw RuntimeError(ErrorNumber::InvalidArgument,
                           QString("\"%1\" debe ser un archivo de la carpeta del reporte.").arg(name));
    }
    return resolvePath(QFileInfo(definitionPath).path(), name);
}

} // namespace dolvex
