/*
 * Searches the price list and checks which products end up in a sale, how the list follows changes
 * made meanwhile, and what it says about stock held on a remote server. It opens either over a
 * sale, where an accepted row becomes a line, or by itself through lprods2. Typing filters at each
 * key, and moving the cursor reads the rows again. The stock test depends on its order: first no
 * connection, then one that was cut, then a working one, and at last a missing table.
 */
#include "support/database.h"
#include "support/shop.h"
#include "till_test.h"
#include "ui/sales/price_list.h"

#include <QComboBox>

namespace dolvex {
namespace {

using PriceList = TillTest;

TEST_F(PriceList, SearchesAtEveryKeyAndAddsOnlyWhatIsAccepted)
{
    sell({});
    user.press(Qt::ALT | Qt::Key_E);
    press("Kzcmdbutton1");
    user.press(Qt::ALT | Qt::Key_E);
    user.type("piñ");
    EXPECT_THAT(column(1), ElementsAre("Piña gaseosa 600 ml"));
    user.type("\n\n");
    // Caption and lines are joined to check both at once: the cashier is back on the sale, and it
    // has no line.
    EXPECT_EQ(activeCaption() + storedLines(), "Punto de Venta");

    user.press(Qt::ALT | Qt::Key_E);
    user.type("d");
    user.press(Qt::Key_Backspace);
    // One row, with both of its price columns: 92.80 is 116.00 less 20 %.
    EXPECT_EQ(column(2) + column(3), (QStringList{"$116.00", "$92.80"}));
    EXPECT_EQ(cell(0, 5, Qt::BackgroundRole), QColor(255, 255, 204));
    user.run([this] { desktop.activeForm()->findChild<QComboBox*>()->setCurrentIndex(2); });
    user.type("beb");
    user.press(Qt::CTRL | Qt::Key_S);
    user.press(Qt::CTRL | Qt::Key_S);
    user.press(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(storedLines(), "2 1");

    user.press(Qt::ALT | Qt::Key_E);
    for (const auto& [code, rows] :
         {std::pair("750100000001", 0), {"PIN-001", 0}, {"DET-100", 1}, {"750123", 1}}) {
        user.run([this] { withTip("Búsqueda Rápida")->setFocus(); });
        user.type(code + QString("\n"));
        EXPECT_EQ(column(0).size(), rows) << code;
    }
    press("Kzcmdbutton1");
    EXPECT_EQ(storedLines(), "2 1|10 1");
}

TEST_F(PriceList, ScrollsThroughWhatChangedWhileItWasOpen)
{
    user.run([this] { lprods2(context); });
    user.type("%piña");
    EXPECT_THAT(column(1), ElementsAre("Piña gaseosa 600 ml", "Chicle de piña"));

    otherStation.execute("UPDATE productos SET descrip = 'Agua de piña' WHERE nprod = 2");
    // The renamed product matches the search only now, and appears once the cursor moves and the
    // rows are read again.
    user.press(Qt::Key_Down);
    user.press(Qt::Key_End);
    EXPECT_THAT(column(1), ElementsAre("Piña gaseosa 600 ml", "Agua de piña", "Chicle de piña"));

    station.fendro().execute("UPDATE productos SET lvigente = 0 WHERE nprod = 1");
    user.press(Qt::Key_Home);
    EXPECT_THAT(column(1), ElementsAre("Agua de piña", "Chicle de piña"));
}

TEST_F(PriceList, ShowsTheStockThatTheCrmHoldsAndSurvivesItsLoss)
{
    crm::WebCrm crm{databaseServer()};
    station.settings.cfg_sustancia = true;
    user.run([this] { lprods2(context); });
    EXPECT_EQ(view().model()->headerData(2, Qt::Horizontal), "Sust.Activa") << "while nothing is listed";
    user.type("piñ");
    EXPECT_EQ(view().model()->headerData(2, Qt::Horizontal), "Sus.Activa");
    // The assertion inside ends only this lambda. The test itself goes on after a failure.
    const auto askForStock = [this] {
        press("Kzcmdbutton4");
        ASSERT_TRUE(user.answers("del producto Piña gaseosa 600 ml ?", Answer::Yes));
    };
    press("Kzcmdbutton4");
    EXPECT_TRUE(user.answers("no cuenta con salida a Internet"));

    connectToShop(station, crm);
    // The station's connection is lost although the server is back. The first question after that
    // leaves the cashier on the list, and the next one gets its answer.
    crm.unplug();
    crm.plugIn();
    askForStock();
    EXPECT_EQ(activeCaption(), "Lista de Precios");

    // No name is known for warehouse 99, yet its stock must be listed, with an empty name.
    crm.run("INSERT INTO almacs (claveprod, nalmacen, existencia) VALUES ('1', 99, 0.5)");
    askForStock();
    EXPECT_THAT(column(0), testing::UnorderedElementsAre("Matriz", "Matriz", "Cañada", ""));
    EXPECT_THAT(column(1), testing::UnorderedElementsAre("12.0000", "18.0000", "24.0000", "0.5000"));
    user.type("\x1b");

    // A failed query is told, and the stock window then stands open without rows.
    crm.run("DROP TABLE almacs");
    askForStock();
    EXPECT_TRUE(user.answers("La consulta no pudo ser ejecutada"));
    EXPECT_EQ(std::pair(activeCaption(), column(0)),
              std::pair(QString("Existencias por Almacen"), QStringList()));
}

} // namespace
} // namespace dolvex
