/*
 * Puts the record and a list of its table on two pages and keeps them in step when the user turns
 * from one to the other. Going to the list first settles the controls and then the row; if either
 * fails, the user is taken back to the record.
 */
#include "ui/framework/forms/tabbed_form.h"

#include "ui/framework/controls/page_frame.h"

#include <QVBoxLayout>

namespace dolvex {

template <typename Base>
WithListPage<Base>::WithListPage(Context& context, const QString& caption, QStringList tables,
                                 std::vector<GridColumn> listColumns)
    : Base(context, caption, std::move(tables))
    , m_pages(new QTabWidget)
    , m_list(new kzgrid(context, this->initialAlias(), std::move(listColumns)))
{
    m_list->setObjectName("Grid1");
    m_list->setRowHeight(14);
    m_list->highlightCurrentRow();
    for (int column = 0; column < m_list->page().columnCount(); ++column)
        m_list->setColumnReadOnly(column, true);

    m_pages->setObjectName("Pageframe1");
    m_pages->setFocusPolicy(Qt::NoFocus); // the focus starts on the record; Ctrl+Tab turns the page
    addPage(*m_pages, "Registro");
    m_listLayout = new QVBoxLayout(addPage(*m_pages, "Lista"));
    m_listLayout->addWidget(m_list);
    (new QVBoxLayout(this->body()))->addWidget(m_pages);

    // Page 0 is the record because it is added first; recordPage() counts on the same order.
    QObject::connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        this->perform([&] { page == 0 ? this->refreshform() : showList(); });
    });
}

template <typename Base>
QWidget* WithListPage<Base>::recordPage() const
{
    return m_pages->widget(0);
}

template <typename Base>
void WithListPage<Base>::showList()
{
    // Turning the page has left the box that was being typed in, before its rules had their turn.
    if (!this->settleControls())
        return m_pages->setCurrentIndex(0);
    // Selected between the two checks, so that it is this form's table when the row is settled.
    this->station().areas.select(this->initialAlias());
    if (!this->settleRow())
        return m_pages->setCurrentIndex(0);
    this->refreshform();
    m_list->setFocus();
}

// The member bodies are in this source file, so each base in use has to be instantiated here;
// another base needs a line of its own.
template class WithListPage<kzform>;
template class WithListPage<kzfrmsql>;

} // namespace dolvex
