/*
 * Tests the controls that pick a value from a catalogue: a popup list, an alphabet bar, look-up
 * boxes and a bank's accounts offered in a grid, and also a memo button. The fixture adds five
 * shifts to the catalogue, and a test puts its controls in a dialog with open, works them by keys
 * and clicks, then checks the table's current row, the bound variable or field, and what was
 * stored.
 */
#include "sales_form.h"
#include "ui/framework/controls/alphabet_bar.h"
#include "ui/framework/controls/grid_view.h"
#include "ui/framework/controls/look_ups.h"
#include "ui/framework/controls/popup_list.h"

#include <QDeadlineTimer>
#include <QPushButton>

namespace dolvex {
namespace {

class LookUps : public WithSales {
protected:
    LookUps()
    {
        // The shifts are not entered in alphabetical order, so record order and the order of turno
        // give different neighbours: TARDE follows 0 HORAS by record, ALBA does by name.
        otherStation.runScript(
            "INSERT INTO turnos (turno) VALUES ('MIXTO'), ('ALBA'), ('MATUTINO'), ('0 HORAS'), ('TARDE')");
    }

    /// Opens a dialog of these controls, and a box to go on to.
    kzforma0& open(const QWidgetList& controls)
    {
        auto form = std::make_unique<kzforma0>(context);
        // Taken before the move below, which leaves form empty.
        kzforma0& opened = *form;
        auto* layout = new QVBoxLayout(form->body());
        for (QWidget* control : controls)
            layout->addWidget(control);
        layout->addWidget(new kztextbox(context));
        user.run([&] { desktop.show(std::move(form)); });
        return opened;
    }

    template <typename Box>
    Box* newShiftBox(const ControlSource& source)
    {
        auto* box = new Box(context, source);
        box->stabla = "turnos";
        box->sindice = box->campo = "turno";
        return box;
    }

    Value shift() { return station.areas.use("turnos").get("turno"); }
};

TEST_F(LookUps, APopupListSearchesByBurstsOfKeys)
{
    auto* popup = new kzpopuplist(context, "turnos", "turnos.turno");
    open({popup});
    const auto& list = *dynamic_cast<kzgrid*>(findMember(*popup, "Grid1"));
    const auto& shown = *popup->findChild<QLineEdit*>("text1");

    user.press(Qt::ALT | Qt::Key_Down);
    user.type("m");
    // The clock is moved by hand, so no test waits. After one second the letters still make one
    // word, and MA passes over MIXTO to MATUTINO.
    clock.moment = clock.moment.addSecs(1);
    user.type("a");
    EXPECT_EQ(shown.text(), "MATUTINO");
    // MAX0 matches nothing, and the row stays where it was.
    user.type("x0");
    EXPECT_EQ(shift(), "MATUTINO");
    // Two seconds end the burst, so 0 starts a new word and finds 0 HORAS, record 4. Down goes to
    // TARDE, record 5, as the list keeps record order.
    clock.moment = clock.moment.addSecs(2);
    user.type("0");
    user.press(Qt::Key_Down);
    user.type("\n");
    EXPECT_EQ(shown.text(), "TARDE");
    EXPECT_TRUE(list.isHidden() && shown.hasFocus());

    user.click(findMember(*popup, "Kzcmdbutton1"));
    user.click(list.view().viewport(), list.view().visualRect(list.page().index(1, 0)).center());
    EXPECT_EQ(shown.text(), "ALBA");
    EXPECT_TRUE(list.isHidden());

    user.press(Qt::ALT | Qt::Key_Down);
    user.type("\x1b");
    EXPECT_TRUE(list.isVisible() && list.view().hasFocus()) << "Esc is a list's own key";
    user.type("\t");
    EXPECT_TRUE(list.isHidden());
}

TEST_F(LookUps, TheAlphabetBarStopsAtTheLetterOrBehindIt)
{
    station.areas.select("turnos");
    auto* bar = new kzbotonesabc(context);
    auto* grid = named(new kzgrid(context, "turnos"), "Kzgrid1");
    kzforma0& form = open({bar, grid});
    form.indiceactual = "";
    bar->indice = "turno";

    // No shift begins with the second letter, so the table stops at the next one by name,
    // MATUTINO. The last button lies behind TARDE and leaves the table at its end.
    user.click(findMember(*bar, "Command2"));
    EXPECT_EQ(shift(), "MATUTINO");
    EXPECT_EQ(form.indiceactual, "turno");
    EXPECT_TRUE(grid->hasFocus());
    user.click(findMember(*bar, "Command27"));
    EXPECT_TRUE(station.areas.current().eof());
}

TEST_F(LookUps, ALookUpBoxShowsTheMatchAndEnterTakesIt)
{
    QString chosen = "ANTES";
    auto* box = newShiftBox<kztxtboxlocalizavar>(ControlSource(chosen));
    kzforma0& form = open({box});
    user.type("MI");
    EXPECT_EQ(notice().trimmed(), "MIXTO");
    user.type("\n");
    EXPECT_EQ(chosen, "MIXTO");

    box->setFocus();
    // A word that is not in the catalogue is reported but still kept as the value.
    user.type("NOCHE\n");
    EXPECT_TRUE(user.answers("No se encontró ningún registro"));
    EXPECT_EQ(chosen, "NOCHE");

    box->setFocus();
    user.press(Qt::Key_Delete);
    user.type("\n");
    EXPECT_EQ(chosen, "");
    // The box writes to chosen, a local variable, so the form has to close before the test
    // returns.
    user.run([&form] { form.Release(); });
}

TEST_F(LookUps, AFieldsLookUpBoxAddsToTheCatalogueAndStoresNothingElse)
{
    // Buffering keeps the new name in the row's buffer, while the catalogue's row is stored at
    // once as record 6. The quote in the name must reach the SQL as part of the value.
    station.areas.select("cot1").setBuffered(true);
    open({newShiftBox<textboxlocaliza>({station.areas, "cot1.empresa"})});
    user.type("o'hara\n");
    EXPECT_TRUE(user.answers("¿Desea agregar el nuevo registro", Answer::Yes));
    EXPECT_EQ(otherStation.scalar("SELECT turno FROM turnos WHERE recno = 6"), "O'HARA");
    EXPECT_EQ(station.areas.current().get("empresa"), "O'HARA");
    EXPECT_EQ(stored(), "ANA,BETO,CELIA");
}

TEST_F(LookUps, ABankOffersItsAccountsInTheCurrentCellOfTheEleventhColumn)
{
    // The defaults give the bank added below the accounts 001 to 009 without naming them.
    for (int number = 1; number <= 9; ++number)
        station.fendro().runScript(
            QString("ALTER TABLE bancos ADD cta%1 CHAR(20) DEFAULT '00%1'").arg(number));
    station.fendro().execute("INSERT INTO bancos (banco) VALUES ('NORTE')");
    // Ten narrow columns put empresa at index 10, the eleventh.
    std::vector<GridColumn> columns(10, {.field = "numcot1", .header = "N", .width = 2});
    columns.push_back({.field = "empresa"});
    station.areas.select("cot1");
    auto* grid = named(new kzgrid(context, "cot1", columns), "Kzgrid1");
    auto* banks = new kzcombocxc(context);
    banks->setRows({"NORTE"});
    open({banks, grid});

    user.type("n");
    EXPECT_EQ(grid->page().columns()[10].header, "En la Cuenta");
    // Only the current cell holds the control, so row 0 has none. Tab enters it and End picks the
    // last account, 009, which replaces BETO.
    user.click(grid->view().viewport(), grid->view().visualRect(grid->page().index(1, 10)).center());
    EXPECT_EQ(grid->cellControl(0, 10), nullptr);
    user.type("\t");
    user.press(Qt::Key_End);
    EXPECT_EQ(stored(), "ANA,009,CELIA");
}

TEST_F(LookUps, TheMemoButtonSaysThatItIsUnderConstructionForAMoment)
{
    auto* memo = new ctrlmemos(context);
    open({memo});
    EXPECT_FALSE(memo->isVisible());
    user.run([memo] { memo->show(); });

    user.click(memo->findChild<QPushButton*>());
    user.click(desktop.findWindow("Kzforma01"));
    EXPECT_FALSE(desktop.findWindow("Kzforma01"));

    // This time nobody clicks the window and it must close by itself. The loop runs on real time
    // and handles events through user.run; the deadline makes a window that stays a failure, not a
    // hang.
    user.click(memo->findChild<QPushButton*>());
    ASSERT_TRUE(desktop.findWindow("Kzforma01"));
    for (const QDeadlineTimer patience(std::chrono::seconds(20)); desktop.findWindow("Kzforma01");) {
        ASSERT_FALSE(patience.hasExpired());
        user.run([] {});
    }
}

} // namespace
} // namespace dolvex
