#pragma once

#include "ui/framework/controls/grid.h"
#include "ui/framework/forms/remote_form.h"

class QTabWidget;
class QVBoxLayout;

namespace dolvex {

/// A data-entry form of two pages: the record, and a read-only list of its table.
template <typename Base>
class WithListPage : public Base {
public:
    /// Without \a listColumns the list has a column for each field.
    WithListPage(Context& context, const QString& caption, QStringList tables,
                 std::vector<GridColumn> listColumns = {});

    QTabWidget& pages() const { return *m_pages; }
    /// Empty, and without a layout.
    QWidget* recordPage() const;
    /// It holds the list; the derived form may add to it.
    QVBoxLayout& listLayout() const { return *m_listLayout; }
    kzgrid& list() const { return *m_list; }

private:
    void showList();

    QTabWidget* m_pages;
    QVBoxLayout* m_listLayout;
    kzgrid* m_list;
};

class kzformtab : public WithListPage<kzform> {
public:
    using WithListPage::WithListPage;

    /// None of kzform's steps: the derived form decides what its activation means.
    void Activate() override {}
};

using kzfrmsqltab = WithListPage<kzfrmsql>;

} // namespace dolvex
