/*
 * Opens the print options and the forms they lead to, prints an invoice and a cheque from a shop
 * database, and looks at the jobs that arrive. The fixture fills the database before connecting
 * the station to it and sends printing to a PDF folder, which jobs reads. The active window's
 * title tells which form is in front.
 */
#include "support/database.h"
#include "support/desktop_test.h"
#include "support/printed.h"
#include "support/shop.h"
#include "ui/printing/print_options.h"

#include <QComboBox>
#include <QLabel>

namespace dolvex {
namespace {

class PrintForms : public DesktopTest {
protected:
    PrintForms()
    {
        crm.addDocuments();
        connectToShop(station, crm);
        // A relative name, which jobs looks for under the home of the installation.
        station.printer.name = "./PDF";
    }

    QString active() { return desktop.activeForm() ? desktop.activeForm()->windowTitle() : QString(); }
    // One list for each job, with the text of its pages.
    std::vector<QStringList> jobs() { return takePrintJobs(station.installation.home + "/PDF"); }

    crm::WebCrm crm{databaseServer()};
};

TEST_F(PrintForms, AnInvoiceIsLeafedThroughAndThenPrinted)
{
    user.run([this] { tipoimp4(context); });
    user.press(Qt::ALT | Qt::Key_F);
    user.press(Qt::ALT | Qt::Key_V);
    EXPECT_TRUE(user.answers("No ha indicado un folio"));
    user.type("1002");
    user.press(Qt::ALT | Qt::Key_V);

    const auto* position = desktop.activeForm()->findChild<QLabel*>("Pagina");
    ASSERT_TRUE(position);
    EXPECT_EQ(position->text(), "Página 1 de 3");
    const auto* sheet = desktop.activeForm()->findChild<QWidget*>("Hoja");
    // From the last page, one back gives the second of three.
    user.press(Qt::Key_End);
    user.press(Qt::Key_PageUp);
    EXPECT_EQ(position->text(), "Página 2 de 3");
    EXPECT_TRUE(sheet->hasFocus());
    user.type("\x1b");
    // Looking at the preview and leaving it prints nothing.
    EXPECT_THAT(jobs(), IsEmpty());

    user.press(Qt::ALT | Qt::Key_I);
    EXPECT_THAT(jobs(), ElementsAre(testing::SizeIs(3)));
    // Ctrl+F4 does not close this form. Alt+C does, and the options are still behind it.
    user.press(Qt::CTRL | Qt::Key_F4);
    EXPECT_EQ(active(), "Impresion de Documentos");
    user.press(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(active(), "Opciones....");
    user.press(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(active(), "");
}

TEST_F(PrintForms, TheModelessOptionsMakeWayForTheReprint)
{
    user.run([this] { tipoimp3(context); });
    EXPECT_EQ(active(), "Opciones de Impresión");
    user.press(Qt::ALT | Qt::Key_F);
    // Here the options close when the next form opens, so leaving that form leaves no window.
    EXPECT_FALSE(desktop.findWindow("form1"));
    EXPECT_EQ(active(), "Impresion de Documentos");
    user.press(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(active(), "");
}

TEST_F(PrintForms, AChequeIsChosenByBankAndAccount)
{
    user.run([this] { tipoimp3(context); });
    user.press(Qt::ALT | Qt::Key_H);
    EXPECT_FALSE(desktop.findWindow("form1"));
    const auto* account = widget<QComboBox>("FrmImpre.cuenta");

    // Down picks the first bank, and after Tab the first of its accounts.
    user.press(Qt::Key_Down);
    user.type("\t");
    user.press(Qt::Key_Down);
    EXPECT_EQ(account->currentText(), "0012345678");
    user.press(Qt::SHIFT | Qt::Key_Backtab);
    // Another bank empties the account, which belonged to the former one. Printing is then refused
    // and the focus goes to the box that is missing.
    user.type("Caja Unión");
    EXPECT_EQ(account->currentText(), "");
    user.press(Qt::ALT | Qt::Key_I);
    EXPECT_TRUE(user.answers("indique la cuenta"));
    EXPECT_TRUE(account->hasFocus());

    user.click(widget("FrmImpre.cuenta"), QPoint(20, 10));
    user.press(Qt::Key_Down);
    // Enter leaves the account for the folio, where 118 is typed.
    user.type("\n118");
    user.press(Qt::ALT | Qt::Key_I);
    const std::vector<QStringList> printedJobs = jobs();
    ASSERT_EQ(printedJobs.size(), 1);
    EXPECT_TRUE(reads(printedJobs[0][0], {"Ramón Núñez Ávila", "3,500.00"}));
    user.press(Qt::ALT | Qt::Key_C);
    // Closing the form also closes the table of banks it had opened.
    EXPECT_FALSE(station.areas.find("bancos"));
}

} // namespace
} // namespace dolvex
