/*
 * Converts a report definition to JSON and back. The describe functions name the keys of each part
 * once and run with either a Reader, which fills the fields, or a Writer, which stores those that
 * differ from their defaults. The Reader removes each key that it hands out, and whatever is left
 * at the end of a section is an error. An object's kind and the nesting of bands and objects
 * differ between the two directions, so they have separate read and write functions. After
 * reading, the objects are sorted by band and position.
 */
#include "platform/reports/definition_json.h"

#include "base/runtime_error.h"

#include <QJsonArray>

namespace dolvex {
namespace {

// Font sizes and pens are held to this limit too, as they are read by the same decode().
constexpr double longestLength = 2000;

// By the values of ObjectKind, Alignment and Total, and by `landscape`.
const QStringList kindKeys{"box", "line", "picture", "pictureField", "label", "field"};
// In this list and the next two the first name is the default: the Reader takes it when the key is
// absent, and the Writer leaves it out.
const QStringList alignments{"left", "center", "right"};
const QStringList totals{"none", "sum", "count"};
const QStringList orientations{"portrait", "landscape"};

RuntimeError badKey(const QString& key, const QString& complaint = "no tiene un valor válido")
{
    return {ErrorNumber::FileDamaged, QString("La clave \"%1\" %2.").arg(key, complaint)};
}

// Each decode() answers whether the JSON value was of the right kind.

bool decode(const QJsonValue& json, QString& text)
{
    text = json.toString();
    return json.isString();
}

bool decode(const QJsonValue& json, bool& flag)
{
    flag = json.toBool();
    return json.isBool();
}

bool decode(const QJsonValue& json, double& length)
{
    // Anything that is not a number becomes -1 and so fails the range check.
    length = json.toDouble(-1);
    return length >= 0 && length <= longestLength;
}

bool decode(const QJsonValue& json, QColor& color)
{
    color = QColor::fromString(json.toString());
    return color.isValid();
}

bool decode(const QJsonValue& json, QStringList& texts)
{
    texts = json.toVariant().toStringList();
    return json.isArray();
}

bool decode(const QJsonValue& json, QRectF& frame)
{
    const QJsonArray given = json.toArray();
    // A missing fourth number stays 0, which means no height: [10, 5, 60] is a frame at 10, 5 and
    // 60 wide. The count is checked first, so the loop cannot run past the four places.
    std::array<double, 4> lengths{};
    bool valid = given.size() == 3 || given.size() == 4;
    for (qsizetype i = 0; valid && i < given.size(); ++i)
        valid = decode(given[i], lengths[i]);
    frame = {lengths[0], lengths[1], lengths[2], lengths[3]};
    return valid;
}

// For colours and frames the compiler prefers the plain overloads below to this template.
QJsonValue encode(const auto& plain)
{
    return QJsonValue::fromVariant(plain);
}

QJsonValue encode(const QColor& color)
{
    return color.name();
}

QJsonValue encode(const QRectF& frame)
{
    QJsonArray lengths{frame.x(), frame.y(), frame.width()};
    // Without a height the frame is written as three numbers, the short form that decode()
    // accepts.
    if (frame.height() > 0)
        lengths.append(frame.height());
    return lengths;
}

/// Takes the keys of one JSON object, and objects to those that are left over.
class Reader {
public:
    Reader(const QJsonValue& json, const QString& key)
        : m_json(json.toObject())
    {
        // An absent section counts as an empty one, so a file can leave it out. Any other value
        // that is not an object is refused.
        if (!json.isObject() && !json.isUndefined())
            throw badKey(key);
    }

    QJsonValue take(const QString& key) { return m_json.take(key); }
    QStringList keys() const { return m_json.keys(); }
    bool has(const QString& key) const { return m_json.contains(key); }

    // An absent key leaves the target as it was. The last parameter is not used here; it lets a
    // describe function call a Reader and a Writer in the same way.
    template <typename T>
    void value(const QString& key, T& target, const T& = {})
    {
        if (has(key) && !decode(take(key), target))
            throw badKey(key);
    }

    template <typename Choice>
    void choice(const QString& key, Choice& target, const QStringList& names)
    {
        const qsizetype chosen = has(key) ? names.indexOf(take(key).toString()) : 0;
        if (chosen < 0)
            throw badKey(key);
        target = static_cast<Choice>(chosen);
    }

    void section(const QString& key, const auto& describe) { read(take(key), key, describe); }

    static void read(const QJsonValue& json, const QString& key, const auto& describe)
    {
        Reader reader(json, key);
        describe(reader);
        // Whatever remains was not asked for by describe, so a misspelt key stops the reading with
        // its name and is not silently ignored.
        if (!reader.m_json.isEmpty())
            throw badKey(reader.m_json.begin().key(), QString("no se admite en \"%1\"").arg(key));
    }

private:
    QJsonObject m_json;
};

struct Writer {
    // The usual value must be what the field holds in a new definition, or settings get lost. If
    // 12 were not given for the margin, a margin of 0 would be left out here and read back as 12.
    template <typename T>
    void value(const QString& key, const T& source, const T& usual = {})
    {
        if (source != usual)
            json[key] = encode(source);
    }

    void choice(const QString& key, auto source, const QStringList& names)
    {
        value(key, names[static_cast<int>(source)], names.front());
    }

    void section(const QString& key, const auto& describe)
    {
        // Starting from what the section already holds lets a caller open it again and add to it,
        // as toJson() does with a band for each of its objects.
        Writer writer{json[key].toObject()};
        describe(writer);
        // The lookup above has created the key with a null, and assigning an undefined value
        // removes it. A section in which everything is usual therefore leaves no key.
        json[key] = writer.json.isEmpty() ? QJsonValue(QJsonValue::Undefined) : writer.json;
    }

    QJsonObject json;
};

// One description of each part serves both the Reader and the Writer.

void describeObject(auto& file, auto& object)
{
    const ReportObject usual;
    file.value("at", object.frame);
    file.value("mask", object.mask);
    file.choice("total", object.total, totals);
    file.value("when", object.when);
    file.value("stretch", object.stretch);
    file.choice("align", object.align, alignments);
    file.value("font", object.font);
    file.value("size", object.size);
    file.value("bold", object.bold);
    file.value("italic", object.italic);
    // The default has to be given, because a new QColor is invalid and not black. For the fill
    // below, invalid is the default.
    file.value("color", object.color, usual.color);
    file.value("fill", object.fill);
}

void describeTable(auto& file, auto& table)
{
    file.value("table", table.table);
    file.value("as", table.alias);
    file.value("on", table.on);
    file.value("database", table.database);
}

void describeBand(auto& file, auto& band)
{
    file.value("height", band.height);
    file.value("when", band.when);
}

void describeSettings(auto& file, ReportDefinition& definition)
{
    const ReportDefinition usual;
    file.value("base", definition.base);
    file.section("printer", [&](auto& printer) {
        printer.value("name", definition.printer);
        printer.choice("orientation", definition.page.landscape, orientations);
    });
    file.section("page", [&](auto& page) {
        page.value("width", definition.page.paper.rwidth(), usual.page.paper.width());
        page.value("height", definition.page.paper.rheight(), usual.page.paper.height());
        page.value("margin", definition.page.margin, usual.page.margin);
        page.value("font", definition.font, usual.font);
        page.value("size", definition.size, usual.size);
    });
    file.section("environment", [&](auto& environment) {
        environment.value("dateFormat", definition.dateFormat, usual.dateFormat);
    });
    file.section("data", [&](auto& data) {
        describeTable(data, definition.driving);
        data.value("groups", definition.groups);
        data.value("order", definition.order);
        data.value("index", definition.index);
    });
}

/// The key that gives an object's kind holds its content, or the pen of a box or a line.
void readKind(Reader& file, ReportObject& object)
{
    // With both "label" and "field" present, the one that comes first in kindKeys is taken. The
    // other stays behind in the Reader, which then refuses it.
    const auto key = std::ranges::find_if(kindKeys, [&](const QString& kind) { return file.has(kind); });
    if (key == kindKeys.end())
        throw badKey(object.name, "no dice qué clase de objeto es");
    object.kind = static_cast<ObjectKind>(key - kindKeys.begin());
    // This relies on Box and Line coming before the other kinds in ObjectKind, as writeObject()
    // does.
    object.kind <= ObjectKind::Line ? file.value(*key, object.pen) : file.value(*key, object.content);
}

void readBand(Reader& file, ReportDefinition& definition, const QString& name)
{
    // This call adds the band if need be, and throws when the key is not the name of a band.
    describeBand(file, definition.band(name));
    file.section("objects", [&](Reader& objects) {
        for (const QString& objectName : objects.keys()) {
            ReportObject object{.band = name, .name = objectName};
            objects.section(objectName, [&](Reader& keys) {
                readKind(keys, object);
                describeObject(keys, object);
            });
            definition.objects.push_back(std::move(object));
        }
    });
}

void writeObject(Writer& objects, const ReportObject& object)
{
    QString name = object.name;
    // A name already in use would open the first object's section again and mix the two, so a
    // second "total" in a band becomes "total_".
    while (name.isEmpty() || objects.json.contains(name))
        name += '_';
    objects.section(name, [&](Writer& keys) {
        keys.json[kindKeys[static_cast<int>(object.kind)]] =
            object.kind <= ObjectKind::Line ? encode(object.pen) : encode(object.content);
        describeObject(keys, object);
    });
}

void sortFromTopToBottom(ReportDefinition& definition)
{
    // QJsonObject gives its keys by the alphabet, so the order of the objects has to come from
    // their positions; BandSetter keeps it for texts. Since readBand() has added each object's
    // band, band() only looks up here and the references stay valid.
    std::ranges::stable_sort(definition.objects, {}, [&](const ReportObject& object) {
        const Band& band = definition.band(object.band);
        return std::tuple(band.kind, band.number, object.frame.y(), object.frame.x());
    });
}

} // namespace

ReportDefinition definitionFromJson(const QJsonObject& json)
{
    ReportDefinition definition;
    Reader::read(json, "el reporte", [&](Reader& file) {
        describeSettings(file, definition);
        // It has to be taken inside this function, or the check for leftover keys would refuse it.
        // An absent list is allowed and means no related tables.
        const QJsonValue related = file.take("related");
        if (!related.isArray() && !related.isUndefined())
            throw badKey("related");
        for (const QJsonValue table : related.toArray()) {
            Reader::read(table, "related",
                         [&](Reader& keys) { describeTable(keys, definition.related.emplace_back()); });
        }
        file.section("bands", [&](Reader& bands) {
            for (const QString& name : bands.keys())
                bands.section(name, [&](Reader& band) { readBand(band, definition, name); });
        });
    });
    sortFromTopToBottom(definition);
    return definition;
}

QJsonObject toJson(const ReportDefinition& definition)
{
    Writer file;
    ReportDefinition settings = definition; // a size hands out its sides only when it may be changed
    describeSettings(file, settings);

    QJsonArray related;
    for (const ReportTable& table : definition.related) {
        Writer keys;
        describeTable(keys, table);
        related.append(keys.json);
    }
    if (!related.isEmpty())
        file.json["related"] = related;

    file.section("bands", [&](Writer& bands) {
        // The bands are written before the objects, and each object then opens its band again,
        // which keeps the height and the condition stored here.
        for (const Band& band : definition.bands)
            bands.section(band.name, [&](Writer& keys) { describeBand(keys, band); });
        for (const ReportObject& object : definition.objects) {
            bands.section(object.band, [&](Writer& band) {
                band.section("objects", [&](Writer& objects) { writeObject(objects, object); });
            });
        }
    });
    return file.json;
}

} // namespace dolvex
