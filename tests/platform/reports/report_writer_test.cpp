/*
 * Composes reports from JSON definitions and table rows, then checks the resulting pages as text,
 * as marks with their frames, or as painted pixels. Most tests pass through run(), which writes
 * the definition to the station's reports folder, reads it back and composes it, so the parser is
 * tested along with the layout. Others build a ReportDefinition in memory, or save one and read it
 * again to see what survives in the file.
 */
#include "platform/reports/composition.h"
#include "platform/reports/definition_file.h"
#include "platform/reports/definition_json.h"
#include "platform/reports/quick_report.h"
#include "platform/system/files.h"
#include "support/printed.h"
#include "support/station_test.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>

namespace dolvex {
namespace {

class ReportWriter : public StationTest {
protected:
    QString write(const QString& name, const QString& json) const
    {
        // The file must lie in the reports folder, because bases and pictures are looked up there.
        // Writing the same name again replaces the earlier definition.
        const QString path = station.installation.reportsFolder() + '/' + name + ".frx";
        writeFile(path, json.toUtf8());
        return path;
    }

    Document run(const QString& json, const ReportRequest& request = {"productos"})
    {
        return compose(station.areas, readDefinition(write("prueba", json)), request);
    }

    /// A report whose only object is that field.
    Document runField(const QString& expression, const ReportRequest& request = {"productos"})
    {
        // Built without JSON, so the expression reaches compose() exactly as given, with no
        // escaping.
        ReportDefinition definition;
        definition.band("detail").height = 5;
        definition.objects = {{"detail", "campo", ObjectKind::Field, expression, {0, 0, 150, 0}}};
        return compose(station.areas, definition, request);
    }

    void add(const QString& descrip, const QString& grupo = {}, const Decimal& publico = 0)
    {
        station.fendro().insert("productos", {{"descrip", descrip}, {"grupo", grupo}, {"publico", publico}});
    }
};

TEST_F(ReportWriter, GroupsAndPagesCarryExactTotals)
{
    const Decimal third = Decimal(1) / 3;
    // Added in the wrong order, and the group "Uno" before "Dos", so that the sorted output is the
    // report's own work.
    for (const char* name : {"c", "b", "a"})
        add(name, "Uno", third);
    // The grand total is 1000.005 + 0.1 + three thirds = 1001.105, which rounds to 1001.11. If the
    // thirds added up to a hair less than 1, it would print 1001.10.
    add("z", "Dos", 1000.005_dec);
    add("y", "Dos", 0.1_dec);

    // There is room for five bands between header and footer, and the first page has the title too.
    const QStringList pages = pagesOf(toPdf(run(R"({
        "page": {"width": 100, "height": 70, "margin": 0},
        "data": {"groups": ["grupo"], "order": "descrip"},
        "bands": {
          "title": {"height": 10, "objects": {"o": {"label": "Lista", "at": [5, 2, 50]}}},
          "pageHeader": {"height": 10, "objects": {"o": {"field": "_PAG || '/' || _PAGINAS", "at": [5, 2, 50]}}},
          "groupHeader": {"height": 10, "objects": {"o": {"field": "grupo", "at": [5, 2, 50]}}},
          "detail": {"height": 10, "objects": {"o": {"field": "descrip", "at": [5, 2, 50]}}},
          "groupFooter": {"height": 10, "objects": {
            "o": {"field": "publico", "total": "sum", "mask": "$#,###.####", "at": [5, 2, 50]}}},
          "summary": {"height": 10, "objects": {
            "o": {"field": "publico", "total": "sum", "mask": "#.##", "at": [5, 2, 50]}}},
          "pageFooter": {"height": 10, "objects": {"o": {"field": "descrip", "total": "count", "at": [5, 2, 50]}}}
        }})")));
    // Title, group header, two rows and group footer fill page one; the second group fills page
    // two with three rows; the summary is left for page three. The count in the page footer starts
    // again on each page: 2, 3, 0. The page total has to be known before the first header is
    // written.
    EXPECT_THAT(pages, ElementsAre("Lista\n1/3\nDos\ny\nz\n$1,000.1050\n2", "2/3\nUno\na\nb\nc\n$1.0000\n3",
                                   "3/3\n1001.11\n0"));
}

TEST_F(ReportWriter, LongTextWrapsAcrossPagesAndAFigureIsNeverCut)
{
    QStringList words;
    // Numbered words make a lost, repeated or misplaced one visible.
    for (int word = 1; word <= 400; ++word)
        words.append(QString("palabra%1").arg(word));
    add(words.join(' '), {}, 123456789.12_dec);

    const Document document = run(R"({
        "page": {"width": 100, "height": 100, "margin": 5},
        "bands": {
          "detail": {"height": 6, "objects": {"o": {"field": "descrip", "stretch": true, "at": [0, 0, 60]},
                                              "marco": {"box": 0.2, "stretch": true, "at": [0, 0, 60, 6]}}},
          "summary": {"height": 6, "objects": {"o": {"field": "publico", "mask": "#,###.##", "at": [0, 0, 12]}}}
        }})");
    EXPECT_GT(document.pages.size(), 3);
    // simplified() turns line and page breaks into single spaces, so only the words and their
    // order count. The figure is printed whole although its field is just 12 wide.
    EXPECT_EQ(printed(document).simplified(), words.join(' ') + " 123,456,789.12");
    for (const Page& page : document.pages) {
        // The page is 100 high with a margin of 5, so nothing may go below 95; the hundredth
        // allows for rounding. The pieces of the stretched box are marks too.
        for (const Mark& mark : page.marks)
            EXPECT_LE(mark.frame.bottom(), 95.01) << mark.text.toStdString();
    }
}

TEST_F(ReportWriter, FilterAndVariablesAreBoundAndOtherContainersCanBeRead)
{
    // As text, "9.5" would come after "10" and pass the filter, so this row shows that minimo is
    // compared as a number.
    add("O'Gorman", "A", 9.5_dec);
    add("O'Gorman", "A", 10);
    add("Otro", "A", 20);
    // The table is in another container, and the definition names it without saying which.
    station.areas.container("auxiliar").insert("encabeza", {{"titulo", "Mi tienda"}});
    const QString definition = R"json({
        "related": [{"table": "encabeza"}],
        "bands": {
          "title": {"height": 20, "objects": {"a": {"field": "encabeza.titulo", "at": [0, 0, 50]},
                                              "b": {"field": "fRepDel", "at": [0, 6, 50]},
                                              "c": {"field": "date()", "mask": "longDate", "at": [0, 12, 50]}}},
          "detail": {"height": 6, "objects": {"o": {"field": "decimal_mul(publico, '1.1', 3)", "at": [0, 0, 50]}}}
        }})json";
    ReportRequest request{.table = "productos",
                          .filter = {"productos.descrip = ? AND publico >= minimo", {"O'Gorman"}},
                          .variables = {{"minimo", 10_dec}, {"fRepDel", QDate(2024, 2, 29)}},
                          .today = clock.today()};
    // Only the row with 10 is left, and 10 × 1.1 × 3 gives 33.
    EXPECT_EQ(printed(run(definition, request)), "Mi tienda\n2024.02.29\n15 de marzo de 2024\n33");

    // As a bound parameter this is just a name that no product has, so the title prints and no
    // detail follows.
    request.filter.parameters = {"' OR 1 --"};
    EXPECT_EQ(printed(run(definition, request)), "Mi tienda\n2024.02.29\n15 de marzo de 2024");
    // Composing must leave nothing temporary behind in the station's connection.
    EXPECT_THAT(station.fendro().query("SELECT name FROM sqlite_temp_schema"), IsEmpty());
}

TEST_F(ReportWriter, ADefinitionCanOnlyRead)
{
    add("Uno");
    const QString outside = station.installation.home + "/fuera.db";
    // The texts try to end the query and add a statement, to call functions that reach outside it,
    // or to run a query of their own. The last one would never finish, as its recursion yields a
    // new row for every row, so it has to be refused before it runs.
    for (const QString& attack : {
             QString("1) FROM m; DELETE FROM productos; SELECT (1"),
             "1) FROM m; ATTACH '" + outside + "' AS fuera; SELECT (1",
             QString("load_extension('libm.so.6')"),
             QString("fts3_tokenizer('simple')"),
             QString("SELECT count(*) FROM pragma_database_list"),
             QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i FROM n) SELECT count(*) FROM n"),
         }) {
        EXPECT_THROW(runField(attack), RuntimeError) << attack.toStdString();
        // The same text must fail as a filter too, beside a field that is valid.
        EXPECT_THROW(runField("1", {"productos", {attack}}), RuntimeError) << attack.toStdString();
    }
    EXPECT_FALSE(QFile::exists(outside));
    // Whatever limits a report is composed under must not stay on the connection afterwards.
    add("La estación sigue escribiendo");
    // "Uno" and the row just added: the DELETE among the texts had no effect.
    EXPECT_EQ(station.fendro().scalar("SELECT count(*) FROM productos"), 2);
}

TEST_F(ReportWriter, SaysWhatIsWrongWithADefinition)
{
    // Wraps the keys in a single object "o" of the detail band.
    const auto withObject = [](const QString& keys) {
        return R"({"bands": {"detail": {"objects": {"o": {)" + keys + "}}}}}";
    };
    // The third item is a part of the message that leads the reader to the mistake: a line number,
    // a key, or the expression itself. run() saves the definition as "prueba", so a base of that
    // name is the report itself.
    const std::tuple<QString, ErrorNumber, QString> cases[] = {
        {"{\n\"page\": {,}}", ErrorNumber::FileDamaged, "línea 2"},
        {R"({"page": {"widht": 80}})", ErrorNumber::FileDamaged, "widht"},
        {R"({"page": {"width": "80"}})", ErrorNumber::FileDamaged, "width"},
        {R"({"bands": {"detalle": {}}})", ErrorNumber::FileDamaged, "detalle"},
        {R"({"base": "prueba"})", ErrorNumber::FileDamaged, "base de sí mismo"},
        {R"({"base": "../prueba"})", ErrorNumber::InvalidArgument, "carpeta del reporte"},
        {R"({"bands": {"pageHeader": {"height": 300}}})", ErrorNumber::InvalidArgument, "no dejan lugar"},
        {R"({"related": [{"table": "nada"}]})", ErrorNumber::UnknownName, "nada"},
        {withObject(R"("picture": "/etc/logo.png")"), ErrorNumber::InvalidArgument, "carpeta del reporte"},
        {withObject(R"("field": "descrip ||")"), ErrorNumber::InvalidStatement, "\"descrip ||\""},
    };
    for (const auto& sample : cases)
        EXPECT_FAILS(run(std::get<0>(sample)), std::get<1>(sample), std::get<2>(sample));
}

TEST_F(ReportWriter, PaintsPicturesFromFilesAndFields)
{
    const auto png = [](Qt::GlobalColor colour) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(colour);
        QBuffer bytes;
        picture.save(&bytes, "PNG");
        return bytes.data();
    };
    // Stored in capitals but asked for in small letters below.
    writeFile(station.installation.reportsFolder() + "/LOGO.PNG", png(Qt::red));
    // A picture in a text field is kept as base64.
    add(png(Qt::blue).toBase64());
    const Document document = run(R"({"page": {"margin": 0}, "bands": {"detail": {"height": 10, "objects": {
        "a": {"picture": "logo.png", "at": [0, 0, 10, 10]}, "b": {"pictureField": "descrip", "at": [10, 0, 10, 10]},
        "c": {"picture": "falta.png", "at": [20, 0, 10, 10]}}}}})");

    // Painted at scale 1, a millimetre is one pixel. The three points are the middles of the three
    // squares, and the missing picture leaves its square white without failing the report.
    QImage paper(30, 10, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    paintPage(painter, document.pages.front(), 1);
    EXPECT_THAT((QStringList{paper.pixelColor(5, 5).name(), paper.pixelColor(15, 5).name(),
                             paper.pixelColor(25, 5).name()}),
                ElementsAre("#ff0000", "#0000ff", "#ffffff"));
}

TEST_F(ReportWriter, SavingKeepsEverythingAndGoesOnSharingTheBase)
{
    const QDir folder(station.installation.reportsFolder());
    for (const QFileInfo& file : folder.entryInfoList({"*.frx"})) {
        const ReportDefinition shipped = readDefinition(file.filePath());
        saveDefinition(shipped);
        // Compared as JSON, so a key that is lost or altered by saving shows up.
        EXPECT_EQ(toJson(readDefinition(file.filePath())), toJson(shipped)) << file.fileName().toStdString();
    }

    ReportDefinition own = readDefinition(folder.filePath("cheque1.frx"));
    // "letra" comes from the base, so the saved file has to record that it was taken out.
    std::erase_if(own.objects, [](const ReportObject& object) { return object.name == "letra"; });
    saveDefinition(own);
    ReportDefinition base = readDefinition(folder.filePath("cheque.frx"));
    // Changed after the derived report was saved. The new size can reach that report only if
    // saving didn't copy the base's values into it.
    base.size = 14;
    saveDefinition(base);

    // Read again, because the copy in memory was made before the base changed.
    own = readDefinition(own.path);
    EXPECT_EQ(own.size, 14);
    // The removed object stays removed, and the others still come from the base.
    EXPECT_EQ(own.objects.size(), base.objects.size() - 1);
}

TEST_F(ReportWriter, QuickReportListsEveryFieldOfACursor)
{
    add("Piña", "Fruta", 1234.5_dec);
    // The alias with a space must work as a field of the report.
    const Table& cursor =
        station.areas.openCursor("cMainQry", "SELECT descrip, publico, grupo AS `su grupo` FROM productos");
    ReportDefinition definition = quickReport(cursor.definition(), {.landscape = true});
    // The definition gets a path here, since saveDefinition() takes only the definition; the empty
    // file is then overwritten.
    definition.path = write("rapido", {});
    saveDefinition(definition);

    const Document document =
        compose(station.areas, readDefinition(definition.path), {.today = clock.today()});
    EXPECT_EQ(printed(document), "descrip publico su grupo\nPiña 1,234.5000 Fruta\n2024.03.15 Página 1");
    // A letter sheet in millimetres, turned on its side.
    EXPECT_EQ(document.pages.front().size, QSizeF(279.4, 215.9));
}

} // namespace
} // namespace dolvex
