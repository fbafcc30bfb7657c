/*
 * Presents the objects of a report definition as an editable table of texts. One static list
 * describes the columns, each with its caption, reader, writer and choices, and small functions
 * build these descriptions for texts, choices, numbers, frame sides and colours. The model finds
 * the description by column number and leaves reading and checking to it. The delegate asks the
 * model for the choices of a column through a role of its own and offers them in a combo box.
 */
#include "ui/reports/object_table.h"

#include <QComboBox>

#include <functional>

namespace dolvex {
namespace {

// Carries a column's choices from data() to ChoiceDelegate::createEditor().
constexpr int choicesRole = Qt::UserRole;
// Upper limit for every number column, font size and pen included: 2000 is taken, 2000.5 is
// refused.
constexpr double longestLength = 2000;

// What a writer may change: the object itself, and the definition for the bands that objects
// share. The object need not be in the definition yet, as in addObject(). Both are references,
// good only for the length of the call.
struct Cell {
    ReportDefinition& definition;
    ReportObject& object;
};

/// Every value is shown and typed as a text.
struct Column {
    QString caption;
    std::function<QString(const ReportDefinition&, const ReportObject&)> read;
    // False means that the text was refused and nothing was changed.
    std::function<bool(Cell, const QString&)> write;
    // Empty for a column that is typed freely.
    QStringList choices;
    bool isNumber = false;
};

Column text(const QString& caption, QString ReportObject::*member)
{
    return {caption, [=](const auto&, const ReportObject& object) { return object.*member; },
            [=](Cell cell, const QString& typed) {
                cell.object.*member = typed;
                return true;
            }};
}

// The place of a name in the list is the value stored, so names must stand in the order of the
// enum and cover all its values. With "No", "Suma", "Cuenta", typing "Cuenta" stores the value 2;
// for a bool, "No" is 0 and "Sí" is 1.
template <typename Choice>
Column choice(const QString& caption, Choice ReportObject::*member, const QStringList& names)
{
    return {caption,
            [=](const auto&, const ReportObject& object) { return names[static_cast<int>(object.*member)]; },
            [=](Cell cell, const QString& typed) {
                if (names.contains(typed))
                    cell.object.*member = static_cast<Choice>(names.indexOf(typed));
                return names.contains(typed);
            },
            names};
}

Column number(const QString& caption, const auto& read, const auto& write)
{
    return {caption,
            [=](const ReportDefinition& definition, const ReportObject& object) {
                return QString::number(read(definition, object));
            },
            [=](Cell cell, const QString& typed) {
                bool valid = false;
                // Reads a decimal point whatever the system's language: "12.5" is taken, "12,5" is
                // refused. An empty text is refused too, and "nan" parses but fails the
                // comparisons below.
                const double given = typed.toDouble(&valid);
                valid = valid && given >= 0 && given <= longestLength;
                if (valid)
                    write(cell, given);
                return valid;
            },
            {},
            true};
}

Column number(const QString& caption, double ReportObject::*member)
{
    return number(
        caption, [=](const auto&, const ReportObject& object) { return object.*member; },
        [=](Cell cell, double given) { cell.object.*member = given; });
}

// X and Y are written with moveLeft() and moveTop(), which keep the size: a frame from 10 to 40
// given X 20 runs from 20 to 50. setLeft() would narrow it to 20 wide instead.
Column side(const QString& caption, qreal (QRectF::*read)() const, void (QRectF::*write)(qreal))
{
    return number(
        caption, [=](const auto&, const ReportObject& object) { return (object.frame.*read)(); },
        [=](Cell cell, double given) { (cell.object.frame.*write)(given); });
}

// The colour \a whenEmpty and an empty cell stand for each other: in the text column "#000000" is
// stored as black and reads back as blank.
Column colour(const QString& caption, QColor ReportObject::*member, const QColor& whenEmpty)
{
    return {caption,
            [=](const auto&, const ReportObject& object) {
                return object.*member == whenEmpty ? QString() : (object.*member).name();
            },
            [=](Cell cell, const QString& typed) {
                const bool valid = typed.isEmpty() || QColor::isValidColorName(typed);
                if (valid)
                    cell.object.*member = typed.isEmpty() ? whenEmpty : QColor::fromString(typed);
                return valid;
            }};
}

/// A band that the definition lacks comes into being with its first object.
Column band()
{
    return {"Banda",
            [](const auto&, const ReportObject& object) { return object.band; },
            [](Cell cell, const QString& typed) {
                // Checked before the definition is touched, so a mistyped name leaves no stray
                // band behind.
                if (!Band::named(typed))
                    return false;
                // A band without a height gets one that holds this object with 5 to spare: a frame
                // at Y 10 with height 8 gives 23. A band that already has a height keeps it, even
                // if the object reaches below it.
                if (double& height = cell.definition.band(typed).height; height == 0)
                    height = cell.object.frame.bottom() + 5;
                cell.object.band = typed;
                return true;
            },
            {"title", "pageHeader", "groupHeader", "detail", "groupFooter", "summary", "pageFooter"}};
}

Column bandHeight()
{
    return number(
        "Alto de la banda",
        [](const ReportDefinition& definition, const ReportObject& object) {
            // Relies on each object's band being in the definition. The band column keeps this
            // true by creating the band before it stores the name.
            return std::ranges::find(definition.bands, object.band, &Band::name)->height;
        },
        [](Cell cell, double given) { cell.definition.band(cell.object.band).height = given; });
}

// The order is that of the table on screen, and code elsewhere counts on it: addObject() and
// createEditor() need the band first, and the designer needs the text third.
const std::vector<Column>& columns()
{
    static const QStringList noOrYes{"No", "Sí"};
    static const std::vector<Column> all{
        band(),
        choice("Clase", &ReportObject::kind,
               {"Caja", "Línea", "Imagen", "Campo de imagen", "Etiqueta", "Campo"}),
        text("Texto, expresión o archivo", &ReportObject::content),
        side("X", &QRectF::x, &QRectF::moveLeft),
        side("Y", &QRectF::y, &QRectF::moveTop),
        side("Ancho", &QRectF::width, &QRectF::setWidth),
        side("Alto", &QRectF::height, &QRectF::setHeight),
        bandHeight(),
        text("Máscara", &ReportObject::mask),
        choice("Total", &ReportObject::total, {"No", "Suma", "Cuenta"}),
        choice("Alineación", &ReportObject::align, {"Izquierda", "Centro", "Derecha"}),
        choice("Crece", &ReportObject::stretch, noOrYes),
        text("Fuente", &ReportObject::font),
        number("Tamaño", &ReportObject::size),
        choice("Negrita", &ReportObject::bold, noOrYes),
        choice("Cursiva", &ReportObject::italic, noOrYes),
        colour("Color", &ReportObject::color, Qt::black),
        colour("Relleno", &ReportObject::fill, {}),
        number("Grosor", &ReportObject::pen),
        text("Imprimir si", &ReportObject::when),
        text("Nombre", &ReportObject::name),
    };
    return all;
}

} // namespace

void ObjectTable::setDefinition(ReportDefinition definition)
{
    // A reset makes the views drop their current cell and selection, which belong to the old rows.
    beginResetModel();
    m_definition = std::move(definition);
    endResetModel();
}

int ObjectTable::addObject(int row)
{
    std::vector<ReportObject>& objects = m_definition.objects;
    // With five objects, row 2 adds at 3, while row -1, no current cell, adds at 5.
    const int added = row < 0 ? rowCount() : row + 1;
    ReportObject label{.name = "nuevo", .content = "Texto", .frame = {0, 0, 30, 0}};
    // Goes through the band column so that a missing "detail" band is created too; this label ends
    // at 0, so such a band becomes 5 high.
    columns().front().write({m_definition, label}, row < 0 ? "detail" : objects[row].band);
    // Qt wants the rows announced before the vector changes and closed after it, or the views
    // would lose count.
    beginInsertRows({}, added, added);
    objects.insert(objects.begin() + added, label);
    endInsertRows();
    return added;
}

void ObjectTable::removeObject(int row)
{
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    // Only the object goes: its band stays in the definition even when this was the last object in
    // it.
    m_definition.objects.erase(m_definition.objects.begin() + row);
    endRemoveRows();
}

int ObjectTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_definition.objects.size());
}

int ObjectTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns().size());
}

QVariant ObjectTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? columns()[section].caption : QVariant();
}

Qt::ItemFlags ObjectTable::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant ObjectTable::data(const QModelIndex& index, int role) const
{
    const Column& column = columns()[index.column()];
    // The tooltip gives the whole text of a cell that its column cuts short.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
        return column.read(m_definition, m_definition.objects[index.row()]);
    if (role == Qt::TextAlignmentRole && column.isNumber)
        return (Qt::AlignRight | Qt::AlignVCenter).toInt();
    return role == choicesRole ? column.choices : QVariant();
}

bool ObjectTable::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!columns()[index.column()].write({m_definition, m_definition.objects[index.row()]}, value.toString()))
        return false;
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1)); // rows share a band
    return true;
}

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QStringList choices = index.data(choicesRole).toStringList();
    if (choices.isEmpty())
        return QStyledItemDelegate::createEditor(parent, option, index);
    // The base class fills and reads an editor through its user property, which for a combo box is
    // the current text. The chosen name therefore reaches setData() with no further code here.
    auto* list = new QComboBox(parent);
    list->addItems(choices);
    list->setEditable(index.column() == 0); // a band's name may end in a number
    return list;
}

} // namespace dolvex
