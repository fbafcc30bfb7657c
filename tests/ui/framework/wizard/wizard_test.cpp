/*
 * Walks through the report wizard as a user would, from choosing fields, through filtering by
 * conditions or by picked values, to creating, loading and printing a report. The fixture opens
 * the wizard on the products and gives helpers that find controls by name or caption on the page
 * in view. Results are read from the grids, from the printed PDF and from the stored report
 * definitions. Pages must be taken in order, since a button can be pushed only while it is
 * visible.
 */
#include "platform/reports/definition_file.h"
#include "platform/system/files.h"
#include "printing/report_files.h"
#include "support/desktop_test.h"
#include "support/printed.h"
#include "ui/framework/forms/entry_form.h"
#include "ui/framework/wizard/wizard.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace dolvex {
namespace {

class Wizard : public DesktopTest {
protected:
    Wizard()
    {
        // The products are stored by falling number, so the order of the index, 1 to 3, can be
        // told from the order of storing. The table name of the second index is in capitals,
        // unlike the one the wizard is given.
        station.fendro().runScript(R"(
            INSERT INTO productos (nprod, descrip, grupo, costo) VALUES
                (3, 'LECHE', 'LACTEOS', '18.5'), (2, 'JABON', 'LIMPIEZA', 9), (1, 'QUESO', 'LACTEOS', 70);
            INSERT INTO indices (tabla, indice, descrip) VALUES
                ('clientes', 'cliente1', 'Número'), ('PRODUCTOS', 'prods1', 'Código');
            INSERT INTO repos (reporte, descri) VALUES ('antiguo', 'De antes'))");
        // The wizard is already open, as members are built before this body runs. The letter picks
        // Productos in the list of tables, Tab leaves it and Down picks the index by number.
        user.type("p\t");
        user.press(Qt::Key_Down);
    }

    template <typename Widget>
    Widget* shown(const QString& name)
    {
        // Several pages have controls with the same name, such as Kzgrid1, so the visible one is
        // taken. The result is null if none is in view or if it is of another type.
        const auto all = desktop.activeForm()->findChildren<QWidget*>(name);
        const auto found = std::ranges::find_if(all, &QWidget::isVisible);
        return found == all.end() ? nullptr : dynamic_cast<Widget*>(*found);
    }

    void push(const QString& caption)
    {
        // Captions are compared without their mnemonic marks, and the first visible match is
        // clicked. A missing button fails the test but ends just this helper, so the steps after
        // it still run.
        for (QAbstractButton* button : desktop.activeForm()->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text().remove('&') == caption)
                return user.click(button);
        }
        FAIL() << "no button " << qPrintable(caption);
    }

    static QPoint placeOf(const QListWidget& list, const QString& entry)
    {
        // The place is in viewport coordinates, so clicks must go to the viewport and not to the
        // list. The entry has to exist.
        return list.visualItemRect(list.findItems(entry, Qt::MatchExactly).at(0)).center();
    }

    void choose(const QStringList& fields)
    {
        auto* offered = shown<QListWidget>("Kzlistbox1");
        for (const QString& field : fields) {
            // An entry outside the visible part has no place to click, hence the scrolling first.
            // Each entry is looked up anew because a double click moves it to the other list and
            // shifts the rest.
            offered->scrollToItem(offered->findItems(field, Qt::MatchExactly).at(0));
            user.doubleClick(offered->viewport(), placeOf(*offered, field));
        }
    }

    /// The first column of a list or a grid.
    static QString entriesOf(const QAbstractItemModel& model)
    {
        QStringList entries;
        for (int row = 0; row < model.rowCount(); ++row)
            entries.append(model.index(row, 0).data().toString());
        return entries.join(',');
    }

    /// Names a file in one of Qt's own dialogs.
    void accept(const QString& box, const QString& path)
    {
        // The dialog is still open when the click that opened it returns, so it can be filled in
        // from here. The box is named by the object name that Qt gives its line edit, which
        // differs between the file and print dialogs.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        user.run([&] {
            dialog->findChild<QLineEdit*>(box)->setText(path);
            dialog->accept();
        });
        user.run([this] { desktop.window().activateWindow(); }); // as a window manager would
    }

    void createReport(const QString& file)
    {
        push("Crear un reporte nuevo");
        user.click(shown<QWidget>("cmdFuente"));
        // Closes the font picker without a choice, so creating a report also covers a cancelled
        // picker.
        user.run([] { QApplication::activeModalWidget()->close(); });
        user.click(shown<QWidget>("cmdArchivo"));
        accept("fileNameEdit", file);
        user.click(shown<QWidget>("txtDescripcion"));
        // The quotes would break an SQL statement that had the description pasted into it.
        user.type("Lista 'de' hoy");
        push("Aceptar");
    }

    QString print()
    {
        const QString path = station.installation.home + "/impreso.pdf";
        push("Imprimir el Reporte");
        accept("filename", path);
        return pagesOf(readFile(path)).join('\n');
    }

    /// What the wizard's creator gives as the picker of existing reports; none by default.
    std::function<void(const QString& table)> picker;
    // Declared after the picker, which must exist before the wizard can call it. The function
    // looks at the picker at the time of the call, so a test can set it after the wizard is open.
    kzfiltrospersonalizados& wizard = show<kzfiltrospersonalizados>(WizardInputs{
        {{"Ventas", "cot1"}, {"Productos", "productos"}}, "fendro", "repos", [this](const QString& table) {
            if (picker)
                picker(table);
        }});
};

TEST_F(Wizard, FieldsMoveByButtonsDoubleClicksAndDragging)
{
    push("Continuar...");
    EXPECT_TRUE(user.answers("primero seleccione los campos"));

    auto& offered = *shown<QListWidget>("Kzlistbox1");
    auto& chosen = *shown<QListWidget>("Kzlistbox2");
    choose({"Descripción"});
    // The selection has passed to the next entry, Nº de Parte, which is therefore the one that the
    // button adds.
    EXPECT_TRUE(notice().contains("Campo: NUMPARTE"));
    push("Agregar >>");
    // A drag is given in the coordinates of the widget where it starts, so the target in the other
    // list is converted. It lies below the entries, and the field goes to the end.
    user.drag(offered.viewport(), placeOf(offered, "Código"),
              offered.viewport()->mapFromGlobal(chosen.mapToGlobal(QPoint(20, 90))));
    EXPECT_EQ(entriesOf(*chosen.model()), "Descripción,Nº de Parte,Código");

    // Dropping on an entry puts the field before it. A double click in this list gives a field
    // back, at its old place in the offered ones.
    user.drag(chosen.viewport(), placeOf(chosen, "Código"), placeOf(chosen, "Descripción"));
    user.doubleClick(chosen.viewport(), placeOf(chosen, "Nº de Parte"));
    EXPECT_EQ(entriesOf(*chosen.model()), "Código,Descripción");
    EXPECT_EQ(offered.item(0)->text(), "Nº de Parte");

    // The rest is added after the fields already chosen, whose order stays.
    push("Todo >>");
    EXPECT_TRUE(entriesOf(*chosen.model()).startsWith("Código,Descripción,Nº de Parte,"));
    EXPECT_EQ(offered.count(), 0);
    push("Todo <<");
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(Wizard, ConditionsLeadToANewReportOfTheRowsThatMeetThem)
{
    // A title that must not appear in the printed report, checked below.
    station.areas.use("encabeza").append({{"titulo", "Abarrotes Lupita"}});
    choose({"Descripción", "Costo"});
    push("Continuar...");
    push("Filtrar registros por Criterio");
    push("Quitar");
    push("Continuar >>");
    // A condition with nothing filled in holds the user on this page.
    EXPECT_TRUE(user.answers("Faltan datos"));

    const kzgrid& conditions = *shown<kzgrid>("Kzgrid1");
    user.click(conditions.cellControl(0, 0));
    // Tab goes from field to operation to value. A new condition takes the focus, so the next one
    // can be typed straight away.
    user.type("Costo\t>\t20");
    push("Nueva");
    user.type("Descripción\t$\tECH");
    // The joiner sits on the first row, since it links a condition to the one after it; the second
    // button is "or". QUESO costs more than 20 and LECHE contains ECH, while JABON meets neither.
    user.click(dynamic_cast<OptionGroup*>(conditions.cellControl(0, 3))->buttons()[1]);
    push("SQL");
    const QString statement =
        R"(select DESCRIP,COSTO from productos where COSTO > 20 or  "ECH"$DESCRIP and !deleted() into cursor cMainQry)";
    EXPECT_EQ(readFile(station.installation.home + "/sql.txt"), statement.toUtf8());
    EXPECT_EQ(desktop.activeForm()->findChild<QPlainTextEdit*>()->toPlainText(), statement);
    push("Cerrar");

    push("Continuar >>");
    EXPECT_EQ(entriesOf(shown<kzgrid>("Kzgrid1")->page()), "LECHE,QUESO");
    // Switches the grid to show the product number, which was not chosen, and the second press
    // switches back.
    user.press(Qt::ALT | Qt::Key_V);
    EXPECT_EQ(entriesOf(shown<kzgrid>("Kzgrid1")->page()), "3,1");
    user.press(Qt::ALT | Qt::Key_V);
    push("Continuar >>");

    // Folder and extension are dropped from the name, and the capitals of the extension do not
    // matter. The apostrophe and the percent sign must survive in the register and in the file
    // name.
    createReport("/tmp/o'neil 100%.FRX");
    EXPECT_EQ(notice(), "El reporte fue creado satisfactoriamente.");
    EXPECT_EQ(shown<QLabel>("kzLabelReporte")->text(), "o'neil 100%");
    // The second row, after the report that the fixture registered.
    EXPECT_THAT(station.fendro().query("SELECT * FROM repos")[1].values,
                ElementsAre(2, "Lista 'de' hoy", "PRODUCTOS", "o'neil 100%"));
    const QString page = print();
    // Printed by product number, 1 before 3, although the grid showed them as stored.
    EXPECT_TRUE(reads(page, {"Descripción Costo", "QUESO 70.0000", "LECHE 18.5000"}));
    EXPECT_FALSE(page.contains("JABON") || page.contains("Abarrotes Lupita"))
        << "a quick report has no title";
    EXPECT_EQ(readFile(findReport(station, "o'neil 100%").value()).count("\"encabeza\""), 1);

    push("Terminar");
    // Finishing closes the conditions but leaves the result open for whoever started the wizard,
    // and takes its menu away.
    EXPECT_FALSE(station.areas.find(wizard.query.sTmpAlias2));
    EXPECT_TRUE(station.areas.find(cMainQry));
    EXPECT_THAT(desktop.menus().bar().actions(), IsEmpty());
}

TEST_F(Wizard, ConditionsStartAgainFromTheFirstOne)
{
    choose({"Descripción", "Costo"});
    push("Continuar...");
    push("Filtrar registros por Criterio");
    push("Nueva");
    push("Nueva");
    // Three conditions: the one the page starts with and the two added, the last being current.
    const Table& conditions = station.areas.use(wizard.query.sTmpAlias2);
    for (const char* choice : {"Filtrar registros por Criterio", "No Filtrar"}) {
        ASSERT_EQ(conditions.recno(), 3);
        push("<< Regresar");
        push("Continuar...");
        push(choice);
        EXPECT_EQ(conditions.recno(), 1) << choice;
        // Back to the third condition, so that the next choice is also seen to return to the
        // first.
        station.areas.use(wizard.query.sTmpAlias2).goBottom();
    }
}

TEST_F(Wizard, ChosenValuesLeadToANewReportOfTheRowsThatHaveThem)
{
    // This button is hidden at the start, and push does not find hidden ones.
    user.run([this] { wizard.findChild<QWidget*>("cmdFA")->show(); });
    push("Todo >>");
    push("FA");
    // The table has more than ten fields, and the page with a list of values for each takes ten at
    // most.
    EXPECT_TRUE(user.answers("se redujo a los primeros 10", Answer::Yes));
    EXPECT_EQ(shown<kzgrid>("Kzgrid1")->page().columnCount(), 10);
    push("<< Regresar");
    push("Todo <<");

    choose({"Descripción", "Grupo", "Costo"});
    push("FA");
    // Choosing a value filters at once. The first grid holds the lists of values and the second
    // the rows, whose first column is returned.
    const auto pick = [this](int column, const QString& value) {
        auto* list = dynamic_cast<kzcombo*>(shown<kzgrid>("Kzgrid1")->cellControl(0, column));
        user.run([&] { list->setCurrentText(value); });
        return entriesOf(shown<kzgrid>("Kzgrid2")->page());
    };
    EXPECT_EQ(pick(2, "18.5"), "LECHE");
    // Without this the cost of 18.5 would still hold, and LACTEOS would give LECHE alone.
    push("Quitar Filtros");
    EXPECT_EQ(pick(1, "LACTEOS"), "LECHE,QUESO");
    push("Continuar >>");

    createReport("lacteos");
    const QString page = print();
    EXPECT_TRUE(reads(page, {"QUESO LACTEOS", "LECHE LACTEOS"}));
    EXPECT_FALSE(page.contains("JABON"));
}

TEST_F(Wizard, ATypedDateWaitsForTheFilterButton)
{
    station.fendro().execute("INSERT INTO cot1 (fcot1) VALUES ('2024-01-31'), ('2024-03-15')");
    user.run([this] {
        shown<kzcombo>("Kzcombo1")->setCurrentText("Ventas");
        wizard.findChild<QWidget*>("cmdFA")->show();
    });
    // The fixture registers no index for the sales, so changing the table leaves none chosen.
    EXPECT_EQ(wizard.sIndice, "");
    choose({station.areas.use("cot1").layout()["fcot1"].caption});
    push("FA");
    // Unlike a value picked from a list, a typed date leaves both rows in place until the button
    // is pushed.
    user.type("2024.03.15\t");
    EXPECT_EQ(entriesOf(shown<kzgrid>("Kzgrid2")->page()), "2024.01.31,2024.03.15");
    push("Filtrar");
    EXPECT_EQ(entriesOf(shown<kzgrid>("Kzgrid2")->page()), "2024.03.15");
}

TEST_F(Wizard, TheReportMenuPrintsFromTheLastPageOnly)
{
    QMenu& file = *desktop.menus().bar().actions().at(0)->menu();
    const auto offered = [&file] {
        // Entries are enabled or disabled when the menu is about to open; it is not really opened
        // here, so the signal is sent by hand.
        emit file.aboutToShow();
        QStringList bars;
        for (const QAction* bar : file.actions()) {
            // The part after the tab is the shortcut and is cut off.
            if (bar->isEnabled() && !bar->isSeparator())
                bars.append(bar->text().remove('&').section('\t', 0, 0));
        }
        return bars.join(',');
    };
    EXPECT_EQ(offered(), "Preparar página...,Cerrar");

    choose({"Descripción"});
    push("Continuar...");
    push("No Filtrar");
    push("Continuar >>");
    EXPECT_EQ(offered(), "Preparar página...,Vista preliminar,Imprimir...,Cerrar");
    // This position counts separators and disabled entries too, which the list above leaves out.
    user.run([&file] { file.actions().at(5)->trigger(); });
    EXPECT_TRUE(user.answers("Aun no ha seleccionado el reporte a ver."));
}

TEST_F(Wizard, WithoutAReportNothingIsPrintedAndNoneIsOverwrittenUnasked)
{
    choose({"Descripción"});
    push("Continuar...");
    push("No Filtrar");
    push("Continuar >>");

    push("Crear un reporte nuevo");
    push("Aceptar");
    EXPECT_TRUE(user.answers("Primero debe seleccionar un nombre"));
    push("Cancelar");
    push("Imprimir el Reporte");
    EXPECT_TRUE(user.answers("Aun no ha seleccionado el reporte a ver."));
    push("Presentación Preliminar");
    // Preview without a report asks for a file. Closing that dialog leaves nothing to show, which
    // gives the message.
    user.run([] { QApplication::activeModalWidget()->close(); });
    EXPECT_TRUE(user.answers("no existe o esta dañado"));

    const QString existing = *findReport(station, "cheque1");
    const QByteArray before = readFile(existing);
    // Meets the shipped cheque1 in spite of the capitals. Answering No must leave the file as it
    // was and add no row to the register.
    createReport("CHEQUE1");
    EXPECT_TRUE(user.answers("¿Desea sobreescribirlo?", Answer::No));
    EXPECT_EQ(readFile(existing), before);
    EXPECT_EQ(station.fendro().scalar("SELECT count(*) FROM repos"), 1);

    createReport("CHEQUE1");
    EXPECT_TRUE(user.answers("¿Desea sobreescribirlo?", Answer::Yes));
    // The overwritten definition now prints the chosen field, once.
    EXPECT_EQ(
        std::ranges::count(readDefinition(existing).objects, "productos.descrip", &ReportObject::content), 1);
    EXPECT_EQ(readDefinition(existing).font, "Arial") << "a cancelled picker keeps the font";
    push("Presentación Preliminar");
    EXPECT_TRUE(desktop.findWindow("frmPreview"));
    // Escape closes the preview; push looks in the active form, so the wizard must be in front
    // again.
    user.type("\x1b");
    push("Modificar el Reporte");
    EXPECT_NE(desktop.activeForm(), &wizard);
}

TEST_F(Wizard, AnExistingReportIsTakenFromThePickerOfTheCreator)
{
    QString pickedFor;
    picker = [&](const QString& table) {
        pickedFor = table;
        // The form lives in this function and lasts until exec returns, that is, until the user
        // has chosen or closed it.
        kzforma chooser(context, "Reportes", {"repos"});
        chooser.setObjectName("frmrepos");
        desktop.exec(chooser);
    };
    choose({"Descripción"});
    push("Continuar...");
    push("No Filtrar");
    push("Continuar >>");
    EXPECT_EQ(shown<QLabel>("kzLabelReporte")->text(), "<Ninguno>");

    push("Cargar un reporte existente");
    ASSERT_EQ(desktop.activeForm()->objectName(), "frmrepos");
    EXPECT_EQ(pickedFor.trimmed(), "productos");
    // Puts the register on its first report, the one that Ctrl+K then hands to the wizard.
    user.run([this] { station.areas.select("repos").goTop(); });
    user.press(Qt::CTRL | Qt::Key_K);
    ASSERT_EQ(desktop.activeForm(), &wizard);
    EXPECT_EQ(shown<QLabel>("kzLabelReporte")->text(), "antiguo");
    EXPECT_EQ(shown<QLabel>("kzLabelDescripcion")->text(), "De antes");
    EXPECT_FALSE(station.areas.find("repos")) << "the register closes with its picker";
}

} // namespace
} // namespace dolvex
