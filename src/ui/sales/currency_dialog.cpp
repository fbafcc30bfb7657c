/*
 * Shows the station's currencies in a list and switches the current one as soon as a row is
 * picked. The constructor already applies the currency whose number matches the settings, and a
 * change in the list applies another through choose(). The accept button only sets `accepted` and
 * closes; tipomoneda() passes that flag on.
 */
#include "ui/sales/currency_dialog.h"

#include "sales/sale_header.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/forms/base_form.h"
#include "ui/sales/till_controls.h"

#include <QHBoxLayout>

namespace dolvex {
namespace {

class CurrencyDialog final : public kzforma0 {
public:
    explicit CurrencyDialog(Context& context)
        : kzforma0(context, "Selección de Moneda")
        , m_currencies(station().fendro().query("SELECT * FROM tcambio ORDER BY recno"))
    {
        setObjectName("FRMMONEDA");
        growText(*this);
        setTitleButtons({});

        QStringList names;
        for (const Row& currency : m_currencies) {
            names.append(currency["desc_m"].text().trimmed());
            // Read after the append, so the size is the row's number counted from 1: a match on
            // the second currency gives 2. Without a match it stays 0, and choose() then does
            // nothing.
            if (currency["nmoneda"] == station().settings.cfg_nmoneda)
                m_chosen = names.size();
        }
        choose();

        auto* list = new kzcombo(context, ControlSource(m_chosen));
        list->setRows(names);
        list->setMinimumContentsLength(20);
        list->onChange = [this] { choose(); };
        kzcmdbutton* accept = newButton(context, {nullptr, "&Aceptar", "button_ok"}, [this] {
            accepted = true;
            Release();
        });
        setDefaultButton(accept);

        auto* layout = new QHBoxLayout(body());
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(list, 1);
        layout->addWidget(accept);
    }

    bool QueryUnload() override { return false; }

    bool accepted = false;

private:
    void choose()
    {
        if (m_chosen > 0)
            chooseCurrency(station().currency, m_currencies[m_chosen - 1], station().settings);
    }

    const Rows m_currencies;
    qint64 m_chosen = 0; ///< From 1.
};

} // namespace

bool tipomoneda(Context& context)
{
    CurrencyDialog dialog(context);
    context.desktop.exec(dialog);
    return dialog.accepted;
}

} // namespace dolvex
