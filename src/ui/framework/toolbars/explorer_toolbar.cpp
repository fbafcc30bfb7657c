/*
 * Searches the table of the active form for a typed word. A key or button leads to search, which
 * hands findFirst or findNext to the form's perform; both pick the table with tableToSearch, walk
 * it with scan, which also reports the outcome, and finish with showResult. The word and the found
 * flag live on the bar that keeper returns, while the alias and the memo choice of the last first
 * search stay on this one. findNext relies on these, so it goes on only after a first search in
 * the same table.
 */
#include "ui/framework/toolbars/explorer_toolbar.h"

#include "base/text.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/forms/base_form.h"
#include "ui/framework/toolbars/record_search.h"

#include <QToolButton>

namespace dolvex {
namespace {

constexpr char caption[] = "Explorador de Registros";
// Cancelling is looked at on rows 200, 400 and so on of a scan, so a search that ends sooner does
// not ask.
constexpr int rowsBetweenLooksAtTheKeyboard = 200;

QString aliasOf(const Table* table)
{
    return table ? table->alias() : QString();
}

} // namespace

// The box is bound to localiza, which is declared before m_word and therefore already exists here.
// Since sAliasActual starts as the selected table, pressing Next there before any search answers
// that nothing matches; with LargeImages it starts empty, so Next becomes a first search.
ExplorerToolBar::ExplorerToolBar(Context& context, Skin skin)
    : ToolBar(context, skin == Skin::LargeImages ? "Busqueda en registros" : caption, skin)
    , sAliasActual(skin == Skin::LargeImages ? QString() : aliasOf(context.station.areas.selected()))
    , m_word(new kztextbox(context, ControlSource(localiza)))
{
    m_word->setObjectName("Kztextbox1");
    m_word->setToolTip("Escriba el dato a localizar");
    // Rows are turned to capitals before they are compared, so a word with small letters in it
    // would match nothing.
    m_word->setCapitals(true);
    m_word->setFixedWidth(26 * fontMetrics().averageCharWidth());
    m_word->setFocusPolicy(Qt::ClickFocus);
    m_word->installEventFilter(this);

    if (skin == Skin::LargeImages)
        addSeparator();
    addWidget(m_word);
    addSearchButtons();
    if (skin == Skin::LargeImages)
        return;

    auto* withMemos = new kzchkbox(context, ControlSource(lConMemo), {});
    withMemos->setObjectName("Kzchkbox1");
    withMemos->setToolTip("Incluir campos memo en la exploración");
    withMemos->setFocusPolicy(Qt::NoFocus);
    addWidget(withMemos);
}

void ExplorerToolBar::addSearchButtons()
{
    if (skin() == Skin::Images)
        addSeparator();
    QToolButton* first =
        addButton("cmdBuscarPrimero", "tb_busca", "Busca el primer registro que contenga el dato.",
                  [this] { search(&ExplorerToolBar::findFirst); });
    if (!hasCommandButtons())
        addSeparator();
    QToolButton* next =
        addButton("cmdBuscasSiguiente", "tb_seguir", "Busca el siguiente registro que contenga el dato.",
                  [this] { search(&ExplorerToolBar::findNext); });

    if (hasCommandButtons()) {
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The action's text is the long tip, which would become the label if no icon text were
        // set.
        first->defaultAction()->setIconText("Iniciar");
        next->defaultAction()->setIconText("Siguiente");
    }
}

// The title is worked out when the bar is shown; a table selected later appears in it at the next
// showing.
void ExplorerToolBar::showEvent(QShowEvent* event)
{
    if (skin() != Skin::Images)
        setWindowTitle("Explorador de Registros: " + aliasOf(context().station.areas.selected()));
    ToolBar::showEvent(event);
}

/// Who holds sDato and lEncontrado: the older look leaves them with the station's explorer.
ExplorerToolBar& ExplorerToolBar::keeper()
{
    // The cast also gives null when there is no station explorer, and the bar then keeps its own
    // search.
    auto* shared = hasCommandButtons() ? dynamic_cast<ExplorerToolBar*>(context().oToolExplora) : nullptr;
    return shared ? *shared : *this;
}

bool ExplorerToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_word || event->type() != QEvent::KeyPress)
        return ToolBar::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // Going through the button, not straight to search, keeps the guard in the path and makes
        // the key do nothing while the button is disabled.
        click("cmdBuscarPrimero");
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_word->flush();
        context().desktop.focusActiveForm();
        return true;
    default:
        return false;
    }
}

// The flush comes first because the searches read localiza, not the box. Without a marked form
// nothing runs.
void ExplorerToolBar::search(void (ExplorerToolBar::*kind)(BaseForm&))
{
    m_word->flush();
    if (BaseForm* form = markedForm())
        form->perform([&] { (this->*kind)(*form); });
}

void ExplorerToolBar::findFirst(BaseForm& form)
{
    keeper().sDato = localiza.trimmed();
    if (isBlank(localiza))
        return context().desktop.tell("Por favor, primero escriba la palabra que desea localizar.", caption);

    WorkAreas& areas = context().station.areas;
    // tableToSearch changes the selected area, so the alias is noted before and selected again
    // after the scan, even when there was no table to search.
    const QString selected = aliasOf(areas.selected());
    Table* table = tableToSearch(form);
    if (table) {
        sAliasActual = table->alias();
        // Kept for the Next searches, so that ticking the memo box between two of them does not
        // change what the search looks at.
        m_scannedMemos = lConMemo;
        scan(*table, Start::FirstRow);
    }
    if (areas.find(selected))
        areas.select(selected);
    if (table)
        showResult(form);
}

void ExplorerToolBar::findNext(BaseForm& form)
{
    Table* table = tableToSearch(form);
    if (!table)
        return;
    // If the last first search was in table A and the form now searches B, there is nothing to go
    // on from, and Next starts at the first row of B.
    if (!sameName(table->alias(), sAliasActual))
        return findFirst(form);
    if (!keeper().lEncontrado)
        return context().desktop.tell("No hay registros que coincidan.", caption);
    form.cmdMoveRecno(); // the row may have changed since the guard of the table's choice
    scan(*table, Start::NextRow);
    showResult(form);
}

/// Selects it and puts it on a row. Null when there is nothing to search, or when the user is to stay on a
/// changed row, which the scan would otherwise store behind their back.
Table* ExplorerToolBar::tableToSearch(BaseForm& form) const
{
    // A form's own search alias goes before its initial one.
    const QString alias = form.sAliasBusqueda.isEmpty() ? form.initialAlias() : form.sAliasBusqueda;
    WorkAreas& areas = context().station.areas;
    if (!areas.find(alias))
        return nullptr;

    Table& table = areas.select(alias);
    // Both conditions are needed: a guard that answers FILE_CANCEL while the row has no changes
    // does not stop the search.
    if (form.cmdMoveRecno() == FILE_CANCEL && table.hasChanges())
        return nullptr;
    // If goTop still leaves the table at its end, it has no rows, and null is returned.
    if (table.eof())
        table.goTop();
    return table.eof() ? nullptr : &table;
}

void ExplorerToolBar::scan(Table& table, Start start)
{
    Desktop& desktop = context().desktop;
    const bool isFirst = start == Start::FirstRow;
    const QString word = keeper().sDato;
    const qint64 before = table.recno();
    desktop.notice(isFirst ? "Explorando...  ESC para cancelar" : "Explorando...");

    int seen = 0;
    bool cancelled = false;
    const auto stops = [&](const Row& row) {
        // A cancel stops the walk by posing as a match, which is why the result below is also
        // tested against cancelled. Otherwise the row where the user gave up would count as found.
        cancelled = ++seen % rowsBetweenLooksAtTheKeyboard == 0 && desktop.cancelRequested();
        return cancelled || rowContains(row, word, m_scannedMemos);
    };
    keeper().lEncontrado = (isFirst ? table.locate(stops) : table.locateNext(stops)) && !cancelled;

    if (keeper().lEncontrado)
        return desktop.notice(whereFound(table.row(), word, isFirst ? Match::First : Match::Next));
    // No match and a cancel end alike: back to the row of the start, then the same message.
    desktop.clearNotice();
    table.tryGo(before);
    desktop.tell(isFirst ? "No se encontraron registros que contengan: " + word
                         : "No hay más registros que coincidan.",
                 caption);
}

/// The price list puts the focus on the row that was found when it is activated.
void ExplorerToolBar::showResult(BaseForm& form) const
{
    form.Refresh();
    if (sameName(form.objectName(), u"FRMLISTAPRECIOS"))
        form.Activate();
}

} // namespace dolvex
