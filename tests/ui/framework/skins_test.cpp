/*
 * Swaps the toolbars of the context for other classes and checks how keys, buttons and user levels
 * behave with each. The hold helper puts a new bar into one of the context's variables, or into a
 * spare one, and docks it. The sales form then shows the effect, through its name box, its edit
 * mode or what the second station reads from cot1.
 */
#include "sales_form.h"
#include "ui/framework/toolbars/edit_toolbar.h"
#include "ui/framework/toolbars/explorer_toolbar.h"
#include "ui/framework/toolbars/record_toolbar.h"

namespace dolvex {
namespace {

class Skins : public WithSales {
protected:
    template <typename Bar>
    Bar& hold(ToolBar*& variable)
    {
        // The variable points to the new bar before the old one is hidden and before docking. A
        // null variable just means there is nothing to hide.
        auto* bar = new Bar(context);
        if (ToolBar* replaced = std::exchange(variable, bar))
            replaced->hide();
        user.run([bar] { bar->dock(); });
        return *bar;
    }

    SalesForm<kzform>& form = show<SalesForm<kzform>>();
};

TEST_F(Skins, EachRecordToolbarChecksLevelsInItsOwnWay)
{
    // Without the question before deleting, Ctrl+E either deletes at once or is refused for the
    // user's level.
    station.settings.cfg_preguntarantesdeeliminar = false;
    station.settings.cfg_Transportistas = true;
    station.user.sys_nivusuario = 2;
    // Level 2 may not delete with this bar but may with the next, which removes ANA. At level 6
    // that next bar refuses too, though it still saves, while the last one deletes.
    hold<kztoolbarweb>(context.otoolbar);
    user.press(Qt::CTRL | Qt::Key_E);
    EXPECT_TRUE(user.answers("no le permite borrar"));
    hold<kztoolbar>(context.otoolbar);
    user.press(Qt::CTRL | Qt::Key_E);
    EXPECT_EQ(stored(), "BETO,CELIA");

    station.user.sys_nivusuario = 6;
    user.press(Qt::CTRL | Qt::Key_E);
    EXPECT_TRUE(user.answers("no le permite borrar"));
    user.type("bruno");
    user.press(Qt::CTRL | Qt::Key_G);
    EXPECT_EQ(stored(), "BRUNO,CELIA");
    hold<kztoolbars>(context.otoolbar);
    user.press(Qt::CTRL | Qt::Key_E);
    EXPECT_EQ(stored(), "CELIA");
}

TEST_F(Skins, CtrlMWorksOnlyWhileTheToolbarHasItsButton)
{
    station.settings.CFG_UseChanged = true;
    const auto& remote = show<SalesForm<kzfrmsql>>();
    ToolBar* const usual = context.otoolbar;
    ToolBar& older = hold<kztoolbars>(context.otoolbar);
    // Both bars exist from here on, and the key follows the one the variable points to, even
    // though hold has hidden the usual one.
    context.otoolbar = usual;
    user.press(Qt::CTRL | Qt::Key_M);
    EXPECT_FALSE(remote.editmode);
    context.otoolbar = &older;
    user.press(Qt::CTRL | Qt::Key_M);
    EXPECT_TRUE(remote.editmode);
}

TEST_F(Skins, EditToolbarsPressTheirKeysWhereNoFormWasActive)
{
    // The form goes first, so both bars are docked with no form active and must find the later one
    // by themselves.
    user.run([&] { form.Release(); });
    ToolBar* spare = nullptr;
    auto& older = hold<kztoolbaredit>(spare);
    auto& web = hold<kztoolbareditweb>(context.otoolbaredit);
    auto& again = show<SalesForm<kzform>>();
    user.click(findMember(older, "cmdcut"));
    EXPECT_EQ(again.name->text(), "");
    // The cut text comes back from the clipboard, so the two bars work on the same box.
    user.click(findMember(web, "Image1"));
    EXPECT_EQ(again.name->text(), "ANA");

    auto& late = hold<kztoolbareditweb>(context.otoolbaredit);
    late.Refresh();
    EXPECT_FALSE(findMember(late, "Image1")->isEnabled());
    web.Refresh();
    EXPECT_FALSE(findMember(web, "cmdCopy")->isEnabled());
}

TEST_F(Skins, ExplorersNameTheTableAndTheOlderOneSharesItsSearch)
{
    // Fetched before the web bar takes over the variable, because the search of the older bar is
    // checked through this one.
    auto& usual = *dynamic_cast<ExplorerToolBar*>(context.oToolExplora);
    ToolBar* spare = nullptr;
    auto& older = hold<kztoolexplora>(spare);
    EXPECT_EQ(older.windowTitle(), "Explorador de Registros: cot1");
    older.localiza = "BETO";
    user.run([&] { older.click("cmdBuscarPrimero"); });
    EXPECT_EQ(form.name->text(), "BETO");
    EXPECT_TRUE(usual.lEncontrado && usual.sDato == "BETO");

    auto& web = hold<kztoolbarexpweb>(context.oToolExplora);
    EXPECT_FALSE(findMember(web, "Kzchkbox1"));
    web.localiza = "CELIA";
    // The search goes on from BETO, so CELIA must come after it in the table.
    user.run([&] { web.click("cmdBuscasSiguiente"); });
    EXPECT_EQ(form.name->text(), "CELIA");
}

} // namespace
} // namespace dolvex
