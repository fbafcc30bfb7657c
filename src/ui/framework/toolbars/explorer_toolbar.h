#pragma once

#include "ui/framework/toolbars/tool_bar.h"

namespace dolvex {

class TextBox;

/// Finds the rows of the active form's table that hold a word in any of their fields.
class ExplorerToolBar : public ToolBar {
public:
    QString localiza;         ///< What is typed in the box.
    QString sDato;            ///< The word of the current search.
    QString sAliasActual;     ///< The table of the last search for a first match.
    bool lConMemo = false;    ///< Memos are searched too.
    bool lEncontrado = false; ///< The last search found a row, so it can go on.

protected:
    ExplorerToolBar(Context& context, Skin skin);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Start { FirstRow, NextRow };

    void addSearchButtons();
    ExplorerToolBar& keeper();
    void search(void (ExplorerToolBar::*kind)(BaseForm&));
    void findFirst(BaseForm& form);
    void findNext(BaseForm& form);
    Table* tableToSearch(BaseForm& form) const;
    void scan(Table& table, Start start);
    void showResult(BaseForm& form) const;

    TextBox* m_word;
    bool m_scannedMemos = false;
};

using kztoolexp3d = Skinned<ExplorerToolBar, Skin::Images>;
using kztoolbarexpweb = Skinned<ExplorerToolBar, Skin::LargeImages>; ///< It never searches memos.
using kztoolexplora = Skinned<ExplorerToolBar, Skin::Buttons>;

} // namespace dolvex
