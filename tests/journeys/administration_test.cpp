/*
 * Drives the administrative windows from the menus, mouse and keyboard as a user would: the report
 * chooser and its prompts, the export, the database maintenance, the console and the about box.
 * The tests start with startAtHome, usually under a named user whose access level decides what
 * opens, and then check the active window, the messages and the files or rows left behind. The
 * steps of a test build on each other, because windows, focus and typed values carry over from one
 * step to the next.
 */
#include "platform/system/files.h"
#include "printing/report_files.h"
#include "support/journey_test.h"
#include "ui/desktop/form.h"
#include "ui/framework/toolbars/tool_bar.h"
#include "ui/printing/report_chooser.h"
#include "ui/printing/report_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace dolvex {
namespace {

class Administration : public JourneyTest {
protected:
    QTreeWidget& tree() { return *widget<QTreeWidget>("frmrepos.arbol"); }
    // Matches by prefix at any depth, so a short text can find several nodes; clickNode takes the
    // first and needs at least one.
    QList<QTreeWidgetItem*> nodes(const QString& text)
    {
        return tree().findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive);
    }
    void clickNode(const QString& text)
    {
        user().click(tree().viewport(), tree().visualItemRect(nodes(text).at(0)).center());
    }
    void clickOption(const QString& group, int index)
    {
        // The index follows the order of findChildren within the group. The click lands near the
        // button's left edge instead of its centre.
        user().click(widget(group)->findChildren<QAbstractButton*>().at(index), QPoint(8, 10));
    }
    void pressConsoleKey() { user().press(Qt::ALT | Qt::Key_F12); }
};

TEST_F(Administration, TheChooserRunsAReportAndRemembersItsDates)
{
    startAtHome("caja");
    ASSERT_TRUE(choose("Reportes/Informes..."));
    // The main menu is hidden while the chooser is open, so choosing from it throws; it must be
    // back once the chooser closes.
    EXPECT_FALSE(context().oMenuP->isVisible());
    EXPECT_THROW(choose("Reportes"), std::invalid_argument);

    // The cashier may neither view nor modify Resumen, yet the same view button works for Ventas
    // por fecha below.
    clickNode("Resumen");
    for (const QString button : {"cmdVista", "cmdModifica"}) {
        user().click(widget("frmrepos." + button));
        EXPECT_TRUE(user().answers("Acceso denegado"));
    }
    clickNode("Ventas por fecha");
    user().click(widget("frmrepos.cmdVista"));
    ASSERT_EQ(activeWindow(), "kzFrmReportePorFechas");
    user().type("2024.01.05");
    user().press(Qt::ALT | Qt::Key_A);
    ASSERT_EQ(activeWindow(), "frmPreview");
    user().press(Qt::CTRL | Qt::Key_F4);

    // Productos leaves the chooser in front, with neither a date prompt nor a preview, so the
    // Escape that follows goes to the chooser itself.
    clickNode("Productos");
    user().click(widget("frmrepos.cmdVista"));
    EXPECT_EQ(activeWindow(), "frmrepos");
    user().type("\x1b");
    EXPECT_EQ(activeWindow(), "") << "Esc closes it, as it closes every other form";
    EXPECT_TRUE(context().oMenuP->isVisible());

    ASSERT_TRUE(choose("Reportes/Informes..."));
    clickNode("Pagos");
    user().type("\n");
    // The first box of another report's prompt shows the date typed earlier, although the chooser
    // was closed and opened again in between.
    EXPECT_EQ(desktop().activeForm()->findChild<QLineEdit*>()->text(), "2024.01.05");
}

TEST_F(Administration, TheChooserDesignsDeletesAndPicks)
{
    startAtHome("admin");
    ASSERT_TRUE(choose("Reportes/Informes..."));
    clickNode("Resumen");
    user().click(widget("frmrepos.cmdModifica"));
    ASSERT_EQ(activeWindow(), "frmDesigner");
    EXPECT_FALSE(station().areas.find("cResQry")) << "the summary is not run to design it";
    user().press(Qt::CTRL | Qt::Key_F4);

    clickNode("Pagos");
    user().click(widget("otoolbar.cmdDel"));
    EXPECT_TRUE(user().answers("¿Desea eliminar el Reporte", Answer::Yes));
    EXPECT_THAT(nodes("Pagos"), IsEmpty());
    user().click(widget("frmrepos.cmdCerrar"));

    // Called with prods, the chooser only picks: the sales reports are not listed and there is no
    // view button. The choice is handed over through the repos1 table, which stands on the picked
    // row after closing.
    user().run([this] { repos1(context(), "prods"); });
    EXPECT_THAT(nodes("Ventas por"), IsEmpty());
    EXPECT_FALSE(widget("frmrepos.cmdVista"));
    clickNode("Lista");
    user().click(widget("frmrepos.cmdCerrar"));
    EXPECT_EQ(station().areas.use("repos1").get("reporte"), "PRECIOS");
}

TEST_F(Administration, TheTreeShowsTheRowThatTheToolbarMovesTo)
{
    startAtHome("admin");
    ASSERT_TRUE(choose("Reportes/Informes..."));
    clickNode("Lista");
    // Only the tree's current item is checked, so a move that reached the table but not the tree
    // would fail. From Lista de precios the keys lead to Ventas, then Pagos por forma de pago,
    // then back to Lista de precios.
    user().press(Qt::CTRL | Qt::Key_P);
    EXPECT_EQ(tree().currentItem()->text(0), "Ventas");
    user().press(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(tree().currentItem()->text(0), "Pagos por forma de pago");
    user().press(Qt::CTRL | Qt::Key_U);
    EXPECT_EQ(tree().currentItem()->text(0), "Lista de precios");
}

TEST_F(Administration, TheReportMenuDoesWhatTheWindowsButtonsDo)
{
    startAtHome("admin");
    ASSERT_TRUE(choose("Reportes/Informes..."));
    ASSERT_TRUE(choose("Archivo/Preparar página..."));
    EXPECT_EQ(activeWindow(), "frmImpresora");
    user().press(Qt::Key_Escape);

    clickNode("Ventas por fecha");
    ASSERT_TRUE(choose("Archivo/Vista preliminar"));
    ASSERT_EQ(activeWindow(), "kzFrmReportePorFechas");
    // No date is typed here, so the prompt has to accept the dates it opens with.
    user().press(Qt::ALT | Qt::Key_A);
    ASSERT_EQ(activeWindow(), "frmPreview");
    user().press(Qt::CTRL | Qt::Key_F4);

    clickNode("Resumen");
    user().click(widget("frmrepos.cmdModifica"));
    ASSERT_EQ(activeWindow(), "frmDesigner");
    const QString path = *findReport(station(), "RESUMEN1");
    // The bytes are read before any edit, as the comparison at the end must show that saving
    // really changed the report file.
    const QByteArray before = readFile(path);
    auto& objects = *widget<QTableView>("frmDesigner.Objetos");
    const int count = objects.model()->rowCount();
    // Clicking the first row makes it the current object, which the button then removes.
    const auto removeFirst = [&] {
        user().click(objects.viewport(), objects.visualRect(objects.model()->index(0, 0)).center());
        user().click(widget("frmDesigner.cmdQuitar"));
    };
    // The first removal is undone by reverting, which brings the row count back. The second is
    // saved, so the designer closes straight to the chooser without a question in between.
    removeFirst();
    ASSERT_TRUE(choose("Archivo/Revertir"));
    EXPECT_EQ(objects.model()->rowCount(), count);
    removeFirst();
    ASSERT_TRUE(choose("Archivo/Guardar\tCtrl+S"));
    user().press(Qt::CTRL | Qt::Key_F4);
    EXPECT_EQ(activeWindow(), "frmrepos");
    EXPECT_NE(readFile(path), before);

    ASSERT_TRUE(choose("Edición/Buscar...\tCtrl+F"));
    // The search must find the word inside a name, here Lista de precios. It is the only match, so
    // searching on ends in the message.
    user().type("precios\n");
    EXPECT_EQ(tree().currentItem()->text(0), "Lista de precios");
    ASSERT_TRUE(choose("Edición/Buscar siguiente\tCtrl+G"));
    EXPECT_TRUE(user().answers("No hay más registros que coincidan."));

    ASSERT_TRUE(choose("Ver/Barra de herramientas..."));
    // The toolbar list is a popup menu, reached through QApplication and clicked at the position
    // of its entry.
    auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(list);
    const QList<QAction*> bars = list->actions();
    const auto explorer = std::ranges::find(bars, "Explorador de Registros", &QAction::text);
    ASSERT_NE(explorer, bars.end());
    user().click(list, list->actionGeometry(*explorer).center());
    EXPECT_FALSE(context().oToolExplora->isVisible());
    EXPECT_TRUE(context().otoolbar->isVisible());
    // The same search entry worked above; it can't be chosen once the explorer bar is hidden, even
    // though the main toolbar still shows.
    EXPECT_FALSE(choose("Edición/Buscar...\tCtrl+F"));
}

TEST_F(Administration, TheDocumentPromptLeavesItsCriteria)
{
    startAtHome("admin");
    ReportParameters given(clock.today());
    user().run([&] { askReportParameters(context(), Prompt::paramre2, given); });
    // The arrow key moves the document type to Ordenes. Tab, Space and Tab then lead through the
    // form to the name box, the one line edit left enabled.
    user().press(Qt::Key_Down);
    user().type("\t \tLa Peña");
    const QList<QLineEdit*> boxes = desktop().activeForm()->findChildren<QLineEdit*>();
    EXPECT_EQ(std::ranges::count_if(boxes, &QWidget::isEnabled), 1) << "the dates and numbers are not in use";
    user().press(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(given.sParamReposTipoDoc, "Ordenes");
    EXPECT_EQ(given.party.to, "La Peña");
    EXPECT_TRUE(given.lRepoConParametros);
}

TEST_F(Administration, EveryPromptOpensAndCanBeLeftByKeyboard)
{
    startAtHome();
    ReportParameters given(clock.today());
    // Walks the enum by number, so its values must run from 0 without gaps, and a prompt placed
    // after repbanco would not be covered. The prompts share one set of parameters, so each starts
    // with what the former one left.
    for (int prompt = 0; prompt <= static_cast<int>(Prompt::repbanco); ++prompt) {
        user().run([&] { askReportParameters(context(), static_cast<Prompt>(prompt), given); });
        EXPECT_NE(activeWindow(), "") << prompt;
        user().press(Qt::ALT | Qt::Key_A);
        EXPECT_EQ(activeWindow(), "") << prompt;
    }
}

TEST_F(Administration, ExportsTheWholeDatabaseOrOneTable)
{
    startAtHome("admin");
    const QTemporaryDir folder;
    // The entry speaks of importing, but the form it opens is exportar.
    ASSERT_TRUE(choose("Respaldos/Importar Informacion desde Servidor"));
    user().click(widget("exportar.destino"));
    user().type(folder.path());
    user().press(Qt::ALT | Qt::Key_R);
    EXPECT_TRUE(user().answers("exportado exitosamente"));
    // The untouched options export the whole database, with one .xls file for each table that SHOW
    // TABLES lists.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.xls"}).size(), crm.run("SHOW TABLES").size());

    // The second option of each group switches to text files and to a single table. The Tab moves
    // from the clicked option to the box for the table's name.
    clickOption("exportar.formato", 1);
    clickOption("exportar.tipo", 1);
    user().type("\tproductos");
    user().press(Qt::ALT | Qt::Key_R);
    EXPECT_TRUE(user().answers("exportado exitosamente"));
    EXPECT_THAT(QDir(folder.path()).entryList({"*.txt"}), ElementsAre("productos.txt"));
}

TEST_F(Administration, TheExportKeepsItsFolderAgainstARefusedPick)
{
    startAtHome("admin");
    const QTemporaryDir folder;
    ASSERT_TRUE(choose("Respaldos/Importar Informacion desde Servidor"));
    // Picks a folder in the open dialog, or cancels it when the path is empty. The name
    // fileNameEdit belongs to Qt's own file dialog, so a native one would not work here. A failed
    // ASSERT leaves only this lambda, not the test.
    const auto pick = [this](const QString& path) {
        user().press(Qt::ALT | Qt::Key_S);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        user().run([&] {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            path.isEmpty() ? dialog->reject() : dialog->accept();
        });
    };
    pick(folder.path());
    const auto* destination = widget<QLineEdit>("exportar.destino");
    EXPECT_EQ(destination->text(), folder.path() + '/');

    const std::pair<QString, QString> refusals[] = {
        {"", "Por favor, seleccione el subdirectorio destino."},
        {QDir::currentPath(), "formato de dBase III"},
    };
    // The format must be chosen before the picks, because the second refusal is about dBase III.
    clickOption("exportar.formato", 2);
    for (const auto& [path, message] : refusals) {
        pick(path);
        EXPECT_TRUE(user().answers(message)) << qPrintable(path);
        EXPECT_EQ(destination->text(), folder.path() + '/');
    }
}

TEST_F(Administration, MaintenanceValidatesAndPacks)
{
    startAtHome("admin");
    ASSERT_TRUE(choose("Configuración/Mantenimiento/Base de datos y reconstruccion de indices"));
    for (const Qt::Key key : {Qt::Key_V, Qt::Key_R, Qt::Key_A})
        user().press(Qt::ALT | key);
    ASSERT_EQ(activeWindow(), "valdbc");
    EXPECT_TRUE(widget<QPlainTextEdit>("valdbc.texto")->toPlainText().contains("son válidos"));
    user().press(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(activeWindow(), "");
    // Closing the result window must leave no valdbc.txt in the working directory, and centinela
    // must be open again among the work areas.
    EXPECT_FALSE(fileExists("valdbc.txt"));
    EXPECT_TRUE(station().areas.find("centinela"));
}

TEST_F(Administration, TheConsoleAndItsKeyGoByTheAccessLevel)
{
    startAtHome("gerente");
    pressConsoleKey();
    ASSERT_TRUE(user().answers("el mal uso puede inutilizar"));
    user().type("select turno from turnos order by recno\n");
    ASSERT_EQ(activeWindow(), "frmExaminar");
    EXPECT_EQ(widget<QAbstractItemView>("frmExaminar.filas")->model()->index(0, 0).data().toString(),
              "Matutino");
    user().press(Qt::ALT | Qt::Key_C);
    // Selects the command still standing on the line, so that the next one replaces it instead of
    // being added to its end.
    user().press(Qt::SHIFT | Qt::Key_Home);
    user().type("select count(*) from turnos\n");
    ASSERT_EQ(activeWindow(), "frmExaminar");
    user().press(Qt::Key_Escape);
    EXPECT_EQ(activeWindow(), "Kzforma01");

    ASSERT_TRUE(choose("Iniciar/Iniciar como nuevo Usuario"));
    logIn("gerente");
    // After logging in again as the same user the key opens nothing, while the menu entry still
    // leads to the warning and the console.
    pressConsoleKey();
    EXPECT_EQ(activeWindow(), "");
    ASSERT_TRUE(choose("Configuración/Depurador"));
    ASSERT_TRUE(user().answers("el mal uso"));
    // A line of blanks counts as empty and closes the console.
    user().type("  \n");
    EXPECT_EQ(activeWindow(), "");
}

TEST_F(Administration, TheConsoleRunsAPickedProgramWholeOrNotAtAll)
{
    startAtHome("admin");
    pressConsoleKey();
    ASSERT_TRUE(user().answers("el mal uso puede inutilizar"));
    const auto run = [this](const QString& program) {
        const auto buttons = desktop().activeForm()->findChildren<QPushButton*>();
        user().click(*std::ranges::find(buttons, QString("Do ..."), &QPushButton::text));
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        user().run([&] {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(program);
            program.isEmpty() ? dialog->reject() : dialog->accept();
        });
    };
    const QString program = station().installation.home + "/ajuste.prg";
    // The first statement is valid and the second fails on the unknown column nada, so the insert
    // before it has to be undone.
    writeFile(program, "INSERT INTO turnos (turno) VALUES ('Noche'); SELECT nada FROM turnos");
    run(program);
    EXPECT_TRUE(user().answers("nada", Answer::Ignore));
    run("");
    writeFile(program, "INSERT INTO turnos (turno) VALUES ('Noche')");
    run(program);
    // Had the failed program kept its insert, or the cancelled pick run anything, the count would
    // be 2 instead of 1.
    EXPECT_EQ(station().fendro().scalar("SELECT count(*) FROM turnos WHERE turno = 'Noche'"), 1);
    EXPECT_EQ(activeWindow(), "Kzforma01");
    user().type("\n"); // on the empty command line again
    EXPECT_EQ(activeWindow(), "");
}

TEST_F(Administration, ACashierHasNoConsoleAndAKeyClosesTheAboutBox)
{
    startAtHome("caja");
    pressConsoleKey();
    // For the cashier the key does not even bring up the warning.
    EXPECT_EQ(user().message(), "");
    ASSERT_TRUE(choose("Configuración/Acerca de...."));
    EXPECT_EQ(desktop().activeForm()->width(), 521);
    user().type("x");
    EXPECT_EQ(activeWindow(), "");
}

} // namespace
} // namespace dolvex
