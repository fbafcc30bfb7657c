// The frame of the query wizard, and its first page.

#include "ui/framework/wizard/wizard.h"

#include "ui/desktop/looks.h"
#include "ui/framework/controls/page_frame.h"
#include "ui/framework/form_utilities.h"
#include "ui/framework/menus.h"

#include <QFormLayout>
#include <QPainter>
#include <QTabBar>

namespace dolvex {
namespace {

/// Pages without tabs, which only the wizard's buttons turn.
class WizardPages final : public kzpageframe {
public:
    explicit WizardPages(Context& context)
        : kzpageframe(context)
    {
        // The pages have to exist from the start, because addPage() of the wizard fetches them by
        // number to fill them.
        while (count() < 6)
            addPage(*this, {});
        for (const int pictured : {0, 3, 4, 5})
            widget(pictured)->installEventFilter(this);
        tabBar()->hide();
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // Ignored keys go on to the parent, so the tab widget's own shortcuts, such as Ctrl+Tab,
    // cannot turn a page past the checks on the buttons.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the page handles its own paint event, so the picture lies
        // beneath. The painter must be gone by then, which its block sees to, and the false
        // returned lets the page go on painting.
        if (auto* page = qobject_cast<QWidget*>(watched); page && event->type() == QEvent::Paint) {
            QPainter painter(page);
            painter.drawPixmap(page->rect(), picture("fondo_asistente").pixmap(page->size()));
        }
        return false;
    }
};

} // namespace

// Members are initialised in the order of their declaration, so query has to be declared before
// m_inputs, whose initialiser moves the inputs away.
kzfiltrospersonalizados::kzfiltrospersonalizados(Context& context, WizardInputs inputs)
    : kzforma0(context, "Selección de Registros por Criterio - Filtrado de tablas")
    , query(context.station, inputs.aTablas, !inputs.database.isEmpty())
    , m_inputs(std::move(inputs))
    , m_pages(named(new WizardPages(context), "Kzpageframe1"))
{
    setObjectName("kzfiltrospersonalizados");
    (new QVBoxLayout(body()))->addWidget(m_pages);
    m_pages->setMinimumSize(QSize(56, 30) * fontMetrics().height());
    buildFieldsPage();
    buildAutomaticPage();
    buildResultPage();
    buildConditionsPage();
    buildOutputPage();
    buildQuestionPage();
}

void kzfiltrospersonalizados::Init()
{
    // Paired with the pop() in Unload(); one without the other would leave the menus out of step.
    desktop().menus().push();
    mver(desktop());
    kzforma0::Init();
}

/// The position is not stored.
void kzfiltrospersonalizados::Destroy()
{
    query.dropTemporaryTables();
}

void kzfiltrospersonalizados::Unload()
{
    desktop().menus().pop();
}

// What the pages share

QBoxLayout& kzfiltrospersonalizados::addPage(Page page, const QStringList& texts)
{
    // A widget takes only one layout, so this can be called just once for each page.
    auto* layout = new QVBoxLayout(m_pages->widget(static_cast<int>(page)));
    for (const QString& text : texts)
        layout->addWidget(new kzlabel(text));
    return *layout;
}

/// Answers the last of them.
kzcmdbutton* kzfiltrospersonalizados::addButtons(QBoxLayout& layout, const std::vector<Button>& buttons)
{
    auto* row = new QHBoxLayout;
    layout.addLayout(row);
    kzcmdbutton* last = nullptr;
    for (const Button& button : buttons) {
        // An entry without a caption stands for a stretch and pushes the buttons after it to the
        // right.
        if (button.caption)
            row->addWidget(
                last = named(new kzcmdbutton(context(), button.caption, button.action), {}, button.tip));
        else
            row->addStretch();
    }
    return last;
}

kzfiltrospersonalizados::Button kzfiltrospersonalizados::backButton(Guard::Step action)
{
    return {"<< &Regresar", "Selección de Tablas y Campos", std::move(action)};
}

kzfiltrospersonalizados::Button kzfiltrospersonalizados::cancelButton()
{
    return {"&Cancelar", "Cierra la forma.", [this] { Release(); }};
}

void removeGrid(QBoxLayout& holder)
{
    // Deleting a widget also takes it out of its layout. Whatever widget comes first is deleted,
    // so holder must be a layout kept for the grid alone; an empty one is left as it is.
    if (const QLayoutItem* item = holder.itemAt(0))
        delete item->widget();
}

kzgrid* kzfiltrospersonalizados::newGrid(QBoxLayout& holder, const QString& name, const QString& alias,
                                         std::vector<GridColumn> columns)
{
    // The old grid goes first, so that the new one is again at position 0, where the next call
    // looks for it.
    removeGrid(holder);
    station().areas.select(alias);
    kzgrid* grid = named(new kzgrid(context(), alias, std::move(columns)), name);
    grid->highlightCurrentRow();
    holder.addWidget(grid);
    grid->show();
    return grid;
}

void kzfiltrospersonalizados::turnTo(Page page)
{
    m_pages->setCurrentIndex(static_cast<int>(page));
    // Enter presses the filter button on the automatic page only; elsewhere the default is cleared
    // so that it cannot set off a filter from a hidden page.
    setDefaultButton(page == Page::Automatic ? m_filterButton : nullptr);
    Refresh();
    // Last, so that a notice given during Refresh() goes too.
    desktop().clearNotice();
}

void kzfiltrospersonalizados::complain(const QString& text)
{
    desktop().tell(text, station().run.TITULO_APLICACION);
}

// Gives the message itself, so a caller has only to stop when the answer is false.
bool kzfiltrospersonalizados::hasChosenFields()
{
    if (m_fields->chosen().isEmpty())
        complain("Por favor, primero seleccione los campos con los que desea filtrar la tabla");
    return !m_fields->chosen().isEmpty();
}

// Tables and fields

void kzfiltrospersonalizados::buildFieldsPage()
{
    QStringList descriptions;
    std::ranges::transform(query.aTablas, std::back_inserter(descriptions), &OfferedTable::description);
    auto* tables = named(new kzcombo(context(), ControlSource(query.sTablaSel)), "Kzcombo1");
    tables->setRows(descriptions);
    tables->onChange = [this] {
        ActualizaCampos();
        listIndices();
    };
    m_indices = named(new kzcombo(context(), ControlSource::own(0)), "Kzcombo2");
    // The combo's row is the position in m_tags; value() gives an empty tag when no row is
    // selected.
    m_indices->onChange = [this] { sIndice = m_tags.value(m_indices->currentIndex()); };
    m_fields = new FieldLists(
        context(), [this](const QString& field) { return query.catalogue().GetNotaCaption(field); });
    m_fields->reload = [this] { ActualizaCampos(); };

    QBoxLayout& page =
        addPage(Page::Fields, {"1.- Seleccione la tabla que contiene la información que desea filtrar:"});
    auto* choices = new QFormLayout;
    page.addLayout(choices);
    choices->addRow("Tablas", tables);
    choices->addRow("Indices", m_indices);
    page.addSpacing(fontMetrics().height() / 2);
    page.addWidget(new kzlabel("2.- Seleccione los campos a incluir en los filtros. (doble click)"));
    page.addWidget(m_fields, 1);
    page.addWidget(new kzlabel("3.- Seleccione los datos a filtrar..."));

    const auto goOn = [this] {
        if (hasChosenFields())
            turnTo(Page::Question);
    };
    // addButtons() answers the last button, so the FA entry must stay at the end for the name and
    // the hiding below to reach it.
    kzcmdbutton* automatic =
        addButtons(page, {{},
                          {"&Continuar...", "Prepare sus propios filtros", goOn},
                          cancelButton(),
                          {"FA", "Otra forma de ver las tablas...", [this] { startAutomaticFilter(); }}});
    automatic->setObjectName("cmdFA");
    automatic->hide(); // for a derived wizard to show
}

// Serves both a change of table and the lists' reload, and drops the chosen fields in either case.
// Without a chosen table the lists stay as they are.
void kzfiltrospersonalizados::ActualizaCampos()
{
    if (query.chosenAlias().isEmpty())
        return;
    m_fields->offer({}); // also when the table cannot be read
    query.loadTable();
    // Only now, as loadTable() is what brings the catalogue up to date with the chosen table.
    m_fields->offer(query.catalogue().descriptions());
}

void kzfiltrospersonalizados::listIndices()
{
    QStringList rows;
    m_tags.clear();
    const RowReader& reader = station().areas.use("indices").reader();
    // The largest int serves as no limit on the number of rows.
    for (const Row& row : reader.read(Direction::Forward, nullptr, std::numeric_limits<int>::max())) {
        // Tag and shown text are added in step, so that row 2 of the combo matches m_tags[2].
        m_tags.append(row["indice"].text());
        rows.append(row["indice"].text() + "  |  " + row["descrip"].text());
    }
    sIndice.clear(); // it was a tag of the earlier table
    // Reset along with sIndice, so that the combo does not show a tag that is no longer set.
    m_indices->setControlValue(0);
    m_indices->setRows(rows);
}

} // namespace dolvex
