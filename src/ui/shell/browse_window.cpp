#include "ui/shell/browse_window.h"

#include "ui/desktop/form.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dolvex {
namespace {

class RowsModel final : public QAbstractTableModel {
public:
    RowsModel(const Layout& layout, const Rows& rows)
        : m_fields(layout.fields())
        , m_rows(rows)
    {}

    int rowCount(const QModelIndex&) const override { return static_cast<int>(m_rows.size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(m_fields.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Value& value = m_rows[index.row()].values[index.column()];
        if (role == Qt::TextAlignmentRole)
            return int((value.isNumber() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        return value.holds<QByteArray>() ? QString("(%1 bytes)").arg(value.bytes().size()) : value.text();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
            return m_fields[section].name;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    const std::vector<Field>& m_fields;
    const Rows& m_rows;
};

} // namespace

void browse(Desktop& desktop, const QString& caption, const Layout& layout, const Rows& rows)
{
    RowsModel model(layout, rows);
    Form form(desktop);
    form.setObjectName("frmExaminar");
    form.setWindowTitle(caption);

    auto* view = new QTableView;
    view->setObjectName("filas");
    view->setModel(&model);
    view->setTabKeyNavigation(false);
    view->setMinimumSize(760, 380);
    view->horizontalHeader()->setResizeContentsPrecision(50);
    view->resizeColumnsToContents();
    auto* close = new QPushButton("&Cerrar");
    QObject::connect(close, &QPushButton::clicked, &form, &Form::requestClose);
    auto* leave = new QAction(&form); // a window that only shows is left as a browse is, by Esc
    leave->setShortcut(Qt::Key_Escape);
    QObject::connect(leave, &QAction::triggered, &form, &Form::requestClose);
    form.addAction(leave);

    auto* column = new QVBoxLayout(form.body());
    column->addWidget(view);
    column->addWidget(close, 0, Qt::AlignRight);
    desktop.exec(form);
}

} // namespace dolvex
