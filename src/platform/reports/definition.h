#pragma once

#include <QColor>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

/// What a report prints, and from which tables. Lengths are millimetres and expressions are SQL;
/// docs/reports.md describes the file.
namespace dolvex {

/// In the order in which they come out on a page.
enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

struct Band {
    /// The kind and a number, such as "summary2". Bands of one kind are printed in the order of their
    /// numbers; for a group's bands the number is the group's level.
    QString name;
    BandKind kind = BandKind::Detail;
    int number = 1;
    double height = 0;
    QString when; ///< Printed only where this holds; empty for always.

    /// Nothing when \a name is not that of a band.
    static std::optional<Band> named(const QString& name);
};

/// In the order in which they are painted, so that a box never hides a text.
enum class ObjectKind { Box, Line, Picture, PictureField, Label, Field };
enum class Alignment { Left, Center, Right };
enum class Total { None, Sum, Count };

struct ReportObject {
    QString band;
    QString name; ///< By which a definition changes an object of its base.
    ObjectKind kind = ObjectKind::Label;
    QString content; ///< A label's text, a field's expression or a picture's file name.
    QRectF frame;    ///< Within the band. A text without a height is one line high.
    QString mask;
    Total total = Total::None;
    QString when;
    /// A text wraps and makes its band as tall as it needs; a box or an upright line grows with the band.
    bool stretch = false;

    Alignment align = Alignment::Left;
    QString font;    ///< Empty: the definition's.
    double size = 0; ///< In points; 0 for the definition's.
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    QColor fill;      ///< Of a box; invalid for none.
    double pen = 0.2; ///< Of a line or a box; 0 for none.

    bool isText() const { return kind == ObjectKind::Label || kind == ObjectKind::Field; }
    bool hasExpression() const { return kind == ObjectKind::Field || kind == ObjectKind::PictureField; }
};

struct ReportTable {
    QString table;
    QString alias; ///< What the expressions call it; empty for its own name.
    /// Which rows of a related table go with a row of the tables before it; empty for its first row.
    QString on;
    /// Where the table lay when the definition was made. A run never opens it: tables are looked for by name,
    /// in the containers that the program has.
    QString database;

    const QString& name() const { return alias.isEmpty() ? table : alias; }
};

struct PageSetup {
    QSizeF paper{215.9, 279.4}; ///< Upright. A height of 0 is a continuous roll.
    bool landscape = false;
    double margin = 12;

    bool isRoll() const { return paper.height() == 0; }
    QSizeF size() const { return landscape && !isRoll() ? paper.transposed() : paper; }
};

struct ReportDefinition {
    QString path; ///< The file that it was read from. Its base and its pictures lie in the same folder.
    QString base; ///< The definition from which it takes whatever it does not say itself.

    QString printer; ///< Empty: the station's.
    PageSetup page;
    QString font = "Liberation Sans";
    double size = 9;
    QString dateFormat = "yyyy.MM.dd";

    ReportTable driving;
    std::vector<ReportTable> related;
    QStringList groups; ///< A group ends where its expression changes. The outermost comes first.
    QString order;      ///< Sorts the rows within the groups.
    QString index;      ///< A tag of the driving table, for the rows that `order` leaves equal.

    std::vector<Band> bands;
    std::vector<ReportObject> objects;

    /// The file's name without its extension.
    QString name() const;
    /// The band of that name, which is added when the definition lacks it. Throws for a name that is no
    /// band's.
    Band& band(const QString& bandName);
};

inline constexpr char reportExtension[] = ".frx";

} // namespace dolvex
