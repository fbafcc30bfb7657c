/*
 * Chooses conditions in the search dialog with simulated input, over the fixture's three sales,
 * and checks where the search lands. The rows are filled through ask, then Alt+P searches from the
 * start and Alt+S goes on from the present record. A hit shows in the name box of the sales form,
 * a miss as a message while the record number in cot1 stays put.
 */
#include "sales_form.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/forms/messages.h"
#include "ui/framework/forms/search_dialog.h"

namespace dolvex {
namespace {

class SearchDialog : public WithSales {
protected:
    void ask(int row, const QString& field, const QString& operation, const QString& value)
    {
        const QString number = QString::number(row);
        user.run([&] {
            widget<kzcombo>("kzbusca.cboFields" + number)
                ->setCurrentIndex(static_cast<int>(dialog.aCampos.indexOf("cot1." + field)));
            widget<kzcombo>("kzbusca.cboOperators" + number)->setCurrentText(operation);
            widget<TextBox>("kzbusca.TxtExpr" + number)->setControlValue(value);
        });
    }
    void first() { user.press(Qt::ALT | Qt::Key_P); }
    void next() { user.press(Qt::ALT | Qt::Key_S); }

    // Members are built in this order, so the sales form is already open when the dialog appears
    // and takes its fields from it.
    SalesForm<kzform>& form = show<SalesForm<kzform>>();
    kzbusca& dialog = show<kzbusca>();
};

TEST_F(SearchDialog, ReadsTheValueByTheTypeOfItsField)
{
    // Text is trimmed and matched by its beginning without regard to case, so " be " finds BETO
    // and an empty value finds the first sale. The number "20 pesos" is read as 20, and 10.004
    // counts as less than 10.005, so decimals past the second matter. "ayer" is no date and is
    // read as a blank one, which is what BETO has.
    const std::array<const char*, 4> cases[] = {
        {"empresa", "Igual", " be ", "BETO"},          {"empresa", "Igual", "", "ANA"},
        {"empresa", "No Igual", "an", "BETO"},         {"empresa", "Mayor que", "b", "CELIA"},
        {"total", "Igual", "20 pesos", "BETO"},        {"total", "Menor que", "10.005", "ANA"},
        {"fcot1", "Igual", "2024.03.15", "CELIA"},     {"fcot1", "Igual", "ayer", "BETO"},
        {"fcot1", "Mayor que", "2024.01.31", "CELIA"}, {"fcot1", "En blanco", "", "BETO"},
    };
    for (const auto& [field, operation, value, found] : cases) {
        ask(2, field, operation, value);
        first();
        EXPECT_EQ(form.name->text(), found) << field << ' ' << operation << ' ' << value;
    }
    EXPECT_FALSE(widget("kzbusca.TxtExpr2")->isEnabled());

    ask(2, "empresa", "Igual", "ana");
    user.press(Qt::ALT | Qt::Key_I);
    first();
    EXPECT_TRUE(user.answers("No se encontraron registros que coincidan."));
    // The failed search leaves the record on BETO, where the last case of the table had put it.
    EXPECT_EQ(sales().recno(), 2);
}

TEST_F(SearchDialog, GoesOnWithTheSameConditionsAndTheValuesAsTheyAreNow)
{
    user.type("\n");
    EXPECT_TRUE(user.answers("primero prepare las condiciones"));
    next();

    // ANA meets the first condition and BETO the second, so no sale meets both. After Alt+O one of
    // them is enough, and ANA comes first.
    ask(1, "empresa", "Igual", "a");
    ask(2, "total", "Igual", "20");
    first();
    EXPECT_TRUE(user.answers("No se encontraron"));
    user.press(Qt::ALT | Qt::Key_O);
    first();
    EXPECT_EQ(form.name->text(), "ANA");
    // Going on keeps the field and operation of the last start and takes just the new value: total
    // equal to 30 gives CELIA. Had the new operation counted, BETO would have come first.
    ask(2, "empresa", "No Igual", "30");
    next();
    EXPECT_EQ(form.name->text(), "CELIA");
    next();
    EXPECT_TRUE(user.answers("No hay más registros"));
    EXPECT_EQ(sales().recno(), 3);
    next();

    user.press(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(context.oBusca, nullptr);
}

TEST_F(SearchDialog, FollowsTheFormFromWhichTheUserComesAndAsksBeforeLeavingItsChanges)
{
    station.fendro().execute("INSERT INTO unidades (unidad) VALUES ('PZA')");
    auto& units = show<kzform>("Unidades", QStringList{"unidades"});
    units.ctoolbar = true;
    user.run([this] { desktop.activate(dialog); });
    EXPECT_THAT(dialog.aDescrips, ElementsAre("Nº de unidad", "Unidad"));

    station.settings.CFG_PreguntarGuardarCambios = true;
    user.run([this] { desktop.activate(form); });
    user.type("alba\t");
    user.run([this] { desktop.activate(dialog); });
    ask(1, "empresa", "Igual", "c");
    first();
    // Answering No drops the typed name and lets the search go on from the form.
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::No));
    EXPECT_EQ(form.name->text(), "CELIA");
    EXPECT_EQ(stored(), "ANA,BETO,CELIA");
}

} // namespace
} // namespace dolvex
