#include "ui/framework/toolbars/explorer_toolbar.h"

#include "base/text.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/forms/base_form.h"
#include "ui/framework/toolbars/record_search.h"

namespace dolvex {
namespace {

constexpr char caption[] = "Explorador de Registros";
constexpr int rowsBetweenLooksAtTheKeyboard = 200;

QString aliasOf(const Table* table)
{
    return table ? table->alias() : QString();
}

} // namespace

kztoolexp3d::kztoolexp3d(Context& context)
    : ToolBar(context, caption)
    , sAliasActual(aliasOf(context.station.areas.selected()))
    , m_word(new kztextbox(context, ControlSource(localiza)))
{
    m_word->setObjectName("Kztextbox1");
    m_word->setToolTip("Escriba el dato a localizar");
    m_word->setCapitals(true);
    m_word->setFixedWidth(26 * fontMetrics().averageCharWidth());
    m_word->setFocusPolicy(Qt::ClickFocus);
    m_word->installEventFilter(this);

    auto* withMemos = new kzchkbox(context, ControlSource(lConMemo), {});
    withMemos->setObjectName("Kzchkbox1");
    withMemos->setToolTip("Incluir campos memo en la exploración");
    withMemos->setFocusPolicy(Qt::NoFocus);

    addWidget(m_word);
    addSeparator();
    addButton("cmdBuscarPrimero", "tb_busca", "Busca el primer registro que contenga el dato.",
              [this] { search(&kztoolexp3d::findFirst); });
    addSeparator();
    addButton("cmdBuscasSiguiente", "tb_seguir", "Busca el siguiente registro que contenga el dato.",
              [this] { search(&kztoolexp3d::findNext); });
    addWidget(withMemos);
}

bool kztoolexp3d::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_word || event->type() != QEvent::KeyPress)
        return ToolBar::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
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

void kztoolexp3d::search(void (kztoolexp3d::*kind)(BaseForm&))
{
    m_word->flush();
    if (BaseForm* form = markedForm())
        form->perform([&] { (this->*kind)(*form); });
}

void kztoolexp3d::findFirst(BaseForm& form)
{
    sDato = localiza.trimmed();
    if (sDato.isEmpty())
        return context().desktop.tell("Por favor, primero escriba la palabra que desea localizar.", caption);

    WorkAreas& areas = context().station.areas;
    const QString selected = aliasOf(areas.selected());
    Table* table = tableToSearch(form);
    if (table) {
        sAliasActual = table->alias();
        m_scannedMemos = lConMemo;
        scan(*table, Start::FirstRow);
    }
    if (areas.find(selected))
        areas.select(selected);
    if (table)
        showResult(form);
}

void kztoolexp3d::findNext(BaseForm& form)
{
    Table* table = tableToSearch(form);
    if (!table)
        return;
    if (!sameName(table->alias(), sAliasActual))
        return findFirst(form);
    if (!lEncontrado)
        return context().desktop.tell("No hay registros que coincidan.", caption);
    scan(*table, Start::NextRow);
    showResult(form);
}

/// Selects it and puts it on a row. Null when there is nothing to search, or when the user is to stay on a
/// changed row, which the scan would otherwise store behind their back.
Table* kztoolexp3d::tableToSearch(BaseForm& form) const
{
    const QString alias = form.sAliasBusqueda.isEmpty() ? form.initialAlias() : form.sAliasBusqueda;
    WorkAreas& areas = context().station.areas;
    if (!areas.find(alias))
        return nullptr;

    Table& table = areas.select(alias);
    if (form.cmdMoveRecno() == FILE_CANCEL && table.hasChanges())
        return nullptr;
    if (table.eof())
        table.goTop();
    return table.eof() ? nullptr : &table;
}

void kztoolexp3d::scan(Table& table, Start start)
{
    Desktop& desktop = context().desktop;
    const bool isFirst = start == Start::FirstRow;
    const qint64 before = table.recno();
    desktop.notice(isFirst ? "Explorando...  ESC para cancelar" : "Explorando...");

    int seen = 0;
    bool cancelled = false;
    const auto stops = [&](const Row& row) {
        cancelled = ++seen % rowsBetweenLooksAtTheKeyboard == 0 && desktop.cancelRequested();
        return cancelled || rowContains(row, sDato, m_scannedMemos);
    };
    lEncontrado = (isFirst ? table.locate(stops) : table.locateNext(stops)) && !cancelled;

    if (lEncontrado)
        return desktop.notice(whereFound(table.row(), sDato));
    desktop.clearNotice();
    table.tryGo(before);
    desktop.tell(isFirst ? "No se encontraron registros que contengan: " + sDato
                         : "No hay más registros que coincidan.",
                 caption);
}

/// The price list puts the focus on the row that was found when it is activated.
void kztoolexp3d::showResult(BaseForm& form) const
{
    form.Refresh();
    if (sameName(form.objectName(), u"FRMLISTAPRECIOS"))
        form.Activate();
}

} // namespace dolvex
