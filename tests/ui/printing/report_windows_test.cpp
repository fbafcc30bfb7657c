/*
 * Tries the report designer, the printer setup and the print dialog from the keyboard. Designer
 * tests compare the table of objects on screen with a cheque composed from the stored definition,
 * which shows whether a change has been saved. Printer tests check the station's settings, the
 * file they are kept in and the job that comes out.
 */
#include "support/desktop_test.h"
#include "support/printed.h"
#include "ui/reports/designer.h"
#include "ui/reports/output.h"
#include "ui/reports/printer_setup.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTableView>

namespace dolvex {
namespace {

class ReportWindows : public DesktopTest {
protected:
    void design(const QString& name)
    {
        user.run([&] { designReport(desktop, station, name); });
    }

    template <typename Widget>
    Widget& member(const QString& name)
    {
        // Looks in the active form alone and needs the control to be there, since the result is
        // used without a test for null.
        return *desktop.activeForm()->findChild<Widget*>(name);
    }

    QString cheque() { return printed(composeReport(station, "cheque1", {})); }
};

TEST_F(ReportWindows, DesignerAddsRemovesRevertsAndSaves)
{
    station.fendro().insert("banmovs", {{"beneficiario", "Ramón"}, {"monto", 5}});
    design("cheque1");
    // The same report in capitals and with its extension brings back the open designer instead of
    // a second one.
    design("CHEQUE1.FRX");
    ASSERT_EQ(desktop.forms().size(), 1);
    const QAbstractItemModel& objects = *member<QTableView>("Objetos").model();
    // Also the row number that an added object gets, since it goes to the end.
    const int shipped = objects.rowCount();

    user.press(Qt::ALT | Qt::Key_Q);
    EXPECT_EQ(objects.rowCount(), shipped - 1);
    user.press(Qt::ALT | Qt::Key_V);
    EXPECT_EQ(objects.rowCount(), shipped);

    user.press(Qt::ALT | Qt::Key_A);
    user.type("Mi leyenda\t-5\t20\n");
    EXPECT_EQ(objects.index(shipped, 3).data(), "0") << "no place is negative";
    // The cheque is composed from what is stored, so the new text appears in it after Alt+G and
    // not before.
    EXPECT_FALSE(cheque().contains("Mi leyenda"));
    user.press(Qt::ALT | Qt::Key_G);
    EXPECT_TRUE(reads(cheque(), {"Mi leyenda", "Ramón"}));
    user.press(Qt::ALT | Qt::Key_C);
    EXPECT_THAT(desktop.forms(), IsEmpty());
}

TEST_F(ReportWindows, DesignerShowsABadExpressionAndAsksBeforeLosingIt)
{
    design("cheque1");
    // Two steps to the right reach the expression of the first object.
    user.press(Qt::Key_Right);
    user.press(Qt::Key_Right);
    user.type("no_hay\n");
    EXPECT_TRUE(reads(member<QLabel>("Problema").text(), {"no_hay"}));

    user.press(Qt::ALT | Qt::Key_C);
    // Cancel keeps the designer and its change, so the next try to close asks again. No drops the
    // change, and the stored cheque still composes.
    EXPECT_TRUE(user.answers("guardar los cambios", Answer::Cancel));
    user.press(Qt::ALT | Qt::Key_C);
    EXPECT_TRUE(user.answers("guardar los cambios", Answer::No));
    EXPECT_THAT(desktop.forms(), IsEmpty());
    EXPECT_NO_THROW(cheque());
}

TEST_F(ReportWindows, TheChosenPrinterIsRememberedInAFileThatStaysPrivate)
{
    user.run([this] { setUpPrinter(desktop, station); });
    // End picks the last printer of the list, the PDF folder; two tabs further, Down changes the
    // orientation to landscape.
    user.press(Qt::Key_End);
    user.type("\t\t");
    user.press(Qt::Key_Down);
    user.type("\n");

    EXPECT_TRUE(station.printer.landscape);
    EXPECT_EQ(station.printer.name, "./PDF");
    // Loaded anew from the settings file, so the choice has been written and not just kept in
    // memory.
    EXPECT_EQ(home.load().printer, "./PDF");
    EXPECT_FALSE(QFile::permissions(station.installation.settingsFile())
                 & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(ReportWindows, ThePrinterDialogProposesTheFolderOfPdfs)
{
    station.printer.name = "./PDF";
    user.run([this] {
        sendDocument(desktop, station, composeReport(station, "cheque1", {}), Output::PrinterByDialog);
    });
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    // Accepted as it stands, so the job lands in the folder that the dialog itself proposed.
    user.run([dialog] { dialog->accept(); });
    EXPECT_THAT(takePrintJobs(station.installation.home + "/PDF"), testing::SizeIs(1));
}

} // namespace
} // namespace dolvex
