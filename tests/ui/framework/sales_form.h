#pragma once

#include "station/schemas.h"
#include "support/desktop_test.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/forms/tabbed_form.h"

#include <QFormLayout>
#include <QTabWidget>

namespace dolvex {

/// A plain data-entry form over the sale headers.
template <typename Base>
class SalesForm : public Base {
public:
    explicit SalesForm(Context& context)
        : Base(context, "Ventas", {"cot1"})
    {
        this->ctoolbar = true;
        QWidget* page = this->body();
        if constexpr (requires { &Base::recordPage; })
            page = this->recordPage();
        auto* layout = new QFormLayout(page);
        layout->addRow("Cliente", name);
        layout->addRow("Total", total);
    }

    TextBox* const name = new kztextbox(this->context(), this->field("cot1.empresa"));
    TextBox* const total = new kztextboxmoneda(this->context(), this->field("cot1.total"));
};

/// Three sales, and a second station that sees the same container.
class WithSales : public DesktopTest {
protected:
    WithSales()
    {
        otherStation.execute(
            "INSERT INTO cot1 (empresa, total, fcot1) VALUES "
            "('ANA', '10.004', '2024-01-31'), ('BETO', 20, ''), ('CELIA', 30, '2024-03-15')");
    }

    /// What is stored, as the other station reads it.
    QString stored(const QString& field = "empresa")
    {
        return otherStation.scalar("SELECT group_concat(" + field + ") FROM cot1").text();
    }
    Table& sales() { return station.areas.use("cot1"); }
    /// A leave rule for the total: a negative one is refused, with a message, and the stored one kept.
    bool refusesNegatives()
    {
        if (sales().get("total").decimal() >= 0)
            return true;
        sales().set("total", sales().storedValue("total"));
        desktop.tell("Sin negativos.", "");
        return false;
    }

    Container otherStation{station.fendro().path(), fendroSchema(), impatient};
};

} // namespace dolvex
