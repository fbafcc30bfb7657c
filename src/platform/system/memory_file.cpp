/*
 * Stores a family of variables as a JSON object and sets them again from it. Each MemoryVariable
 * points at the variable itself, so saving reads and restoring writes through that pointer, which
 * must still be valid then. Restoring first checks all known entries and assigns afterwards.
 */
#include "platform/system/memory_file.h"

#include "base/runtime_error.h"
#include "base/text.h"
#include "platform/system/files.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace dolvex {
namespace {

QJsonValue toJson(const Value& value)
{
    if (value.holds<bool>())
        return value.logical();
    // What is neither logical nor an integer is stored as its text, and is a text when it comes
    // back.
    return value.holds<qint64>() ? QJsonValue(value.integer()) : QJsonValue(value.text());
}

Value fromJson(const QJsonValue& json)
{
    if (json.isBool())
        return json.toBool();
    if (json.isString())
        return json.toString();
    // A fraction such as 2.5, a null, a list or an object gives a null value, which suits() then
    // refuses for every kind of target.
    const QVariant number = json.toVariant();
    return number.typeId() == QMetaType::LongLong ? Value(number.toLongLong()) : Value();
}

std::optional<Value> valueOf(const MemoryVariable& variable)
{
    return std::visit([](const auto* target) { return std::optional<Value>(*target); }, variable.target);
}

bool suits(const Value& value, const MemoryVariable& variable)
{
    return std::visit(Overloaded{[&](std::optional<Value>*) { return !value.isNull(); },
                                 [&]<typename T>(T*) { return value.holds<T>(); }},
                      variable.target);
}

void assign(const MemoryVariable& variable, const Value& value)
{
    // std::get throws when the value holds another type, so suits() has to have accepted the value
    // before.
    std::visit(Overloaded{[&](std::optional<Value>* target) { *target = value; },
                          [&]<typename T>(T* target) { *target = std::get<T>(value.data()); }},
               variable.target);
}

RuntimeError damaged(const QString& path, const QString& reason)
{
    return {
        ErrorNumber::FileDamaged,
        QString("El archivo %1 está dañado: %2. Corríjalo, o elimínelo para configurar la estación de nuevo.")
            .arg(resolvePath(path), reason)};
}

} // namespace

void saveMemoryFile(const QString& path, const MemoryVariables& variables)
{
    QJsonObject stored;
    for (const MemoryVariable& variable : variables) {
        // An optional without a value leaves no entry, and restoring then does not touch that
        // variable.
        if (const auto value = valueOf(variable))
            stored.insert(variable.name, toJson(*value));
    }
    writeFile(path, QJsonDocument(stored).toJson());
}

bool restoreMemoryFile(const QString& path, const MemoryVariables& variables)
{
    if (!fileExists(path))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path));
    if (!document.isObject())
        throw damaged(path, "no se entiende su contenido");

    const QJsonObject stored = document.object();
    // Collected first, because a later entry may still turn out to be damaged.
    std::vector<std::pair<MemoryVariable, Value>> changes;
    for (const QString& name : stored.keys()) {
        const auto variable = std::ranges::find_if(
            variables, [&](const MemoryVariable& known) { return sameName(QString(known.name), name); });
        // Names that no variable bears are skipped, whatever their value.
        if (variable == variables.end())
            continue;
        const Value value = fromJson(stored[name]);
        if (!suits(value, *variable))
            throw damaged(path, QString("el valor de %1 no es válido").arg(name));
        changes.emplace_back(*variable, value);
    }
    for (const auto& [variable, value] : changes)
        assign(variable, value);
    return true;
}

} // namespace dolvex
