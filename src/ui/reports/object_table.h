#pragma once

#include "platform/reports/definition.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace dolvex {

/// The objects of a definition as a table, one to a row.
class ObjectTable final : public QAbstractTableModel {
public:
    const ReportDefinition& definition() const { return m_definition; }
    void setDefinition(ReportDefinition definition);

    /// Adds a label under the object of \a row, in its band, and answers the new row.
    int addObject(int row);
    void removeObject(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// A value that the column cannot take leaves the cell as it was.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    ReportDefinition m_definition;
};

/// Edits the columns of an ObjectTable that have a list of choices in a drop-down list.
class ChoiceDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace dolvex
