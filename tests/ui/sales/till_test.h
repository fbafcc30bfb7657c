#pragma once

#include "station/schemas.h"
#include "support/desktop_test.h"
#include "support/shop.h"
#include "ui/framework/controls/grid.h"
#include "ui/framework/controls/grid_view.h"
#include "ui/sales/sale_form.h"

#include <QLineEdit>
#include <QTableView>

namespace dolvex {

/// A cashier at the sale form of the small shop. What is stored is read as another station would.
class TillTest : public DesktopTest {
protected:
    TillTest() { openShop(station); }

    /// Products "Artículo 101" and on, whose codes are their numbers, enough for a grid of several screens.
    void addArticles(int last)
    {
        station.fendro().execute(R"(
            WITH RECURSIVE n(i) AS (SELECT 101 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
            INSERT INTO productos (nprod, descrip, numparte, nmoneda, porciva, costo, publico, lactivo1, lvigente)
            SELECT i, 'Artículo ' || i, 'P-' || i, 1, 16, '5', (10 + i) || '.25', '1', 1 FROM n)",
                                 {last});
    }

    /// The code dialog is then waiting for the first scan.
    void open(const SaleOpening& opening = {})
    {
        user.run([this, opening] { pventa(context, opening); });
    }
    /// Opens the form, captures one of each, and ends the capture.
    void sell(const QStringList& codes)
    {
        open();
        for (const QString& code : codes)
            user.type(code + "\n\n");
        user.type("\x1b");
    }

    /// As the function key that is bound to the member.
    void press(const QString& member)
    {
        auto* button = desktop.activeForm()->findChild<QAbstractButton*>(member);
        ASSERT_TRUE(button);
        user.run([this, button] { desktop.activeForm()->press(*button); });
    }
    QString activeCaption() const { return desktop.activeForm() ? desktop.activeForm()->windowTitle() : ""; }

    template <typename Widget = QLineEdit>
    Widget* withTip(const QString& tip) const
    {
        for (Widget* candidate : desktop.activeForm()->findChildren<Widget*>()) {
            if (candidate->toolTip().startsWith(tip))
                return candidate;
        }
        return nullptr;
    }
    QString shownTotal() const { return withTip("Importe Total")->text(); }

    /// The one that the active form shows.
    QTableView& view() const
    {
        const auto views = desktop.activeForm()->findChildren<QTableView*>();
        return **std::ranges::find_if(views, &QWidget::isVisible);
    }
    const kzgrid& lines() const { return *desktop.findWindow("frmCotiza")->findChild<kzgrid*>("kzGrid2"); }
    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return view().model()->index(row, column).data(role);
    }
    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < view().model()->rowCount(); ++row)
            texts.append(cell(row, index).toString());
        return texts;
    }
    void clickCell(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        user.click(view().viewport(), view().visualRect(view().model()->index(row, column)).center(), button);
    }

    /// The values of a query in one text; rows are parted by "|".
    QString stored(const QString& sql)
    {
        QStringList rows;
        for (const Row& row : otherStation.query(sql)) {
            QStringList values;
            for (const Value& value : row.values)
                values.append(value.text());
            rows.append(values.join(' '));
        }
        return rows.join('|');
    }
    QString storedLines() { return stored("SELECT claveprod, cantprod FROM datcot1"); }

    Container otherStation{station.fendro().path(), fendroSchema(), impatient};
};

} // namespace dolvex
