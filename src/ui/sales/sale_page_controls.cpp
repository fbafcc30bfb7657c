// The controls of the sale page.

#include "ui/sales/header_dialogs.h"
#include "ui/sales/sale_page.h"
#include "ui/sales/till_controls.h"

#include <QGridLayout>

namespace dolvex {
namespace {

/// \a boxes side by side under \a caption.
QWidget* captioned(const QString& caption, std::initializer_list<std::pair<QWidget*, int>> boxes)
{
    auto* group = new QWidget;
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    kzlabel* label = newCaption(caption);
    label->setIndent(2); // as far as a box indents its text
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    layout->addLayout(row, 1);
    for (const auto& [box, stretch] : boxes)
        row->addWidget(box, stretch);
    return group;
}

} // namespace

ControlSource SalePage::saleField(const QString& name) const
{
    return {m_context.station.areas, "cot1." + name};
}

/// A box that is only read, and looks like plain text.
TextBox* SalePage::newReadout(ControlSource source, const char16_t* mask)
{
    auto* box = new TextBox(m_context, std::move(source), {.mask = mask});
    box->setLocked(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    box->setPalette(colours);
    return box;
}

// The header

QWidget* SalePage::newBand()
{
    TextBox* number = newReadout(ControlSource(m_number));
    makeBold(*number);
    m_cashier = captioned("Atiende", {{newReadout(saleField("srh")), 1}});
    m_customerRow = newCustomerRow();

    auto* band = new kzshape;
    band->setBackgroundRole(QPalette::Base);
    m_bandLayout = new QGridLayout(band);
    m_bandLayout->setContentsMargins(8, 4, 0, 4);
    m_bandLayout->addWidget(captioned("Nº", {{number, 3}, {newReadout(saleField("fcot1")), 2}}), 0, 0);
    m_bandLayout->addWidget(captioned("Sucursal", {{newReadout(ControlSource(m_branch)), 1},
                                                   {newReadout(saleField("turno")), 1}}),
                            0, 1);
    m_bandLayout->addWidget(m_customerRow, 0, 2);
    m_bandLayout->addWidget(m_cashier, 0, 3);
    for (const auto& [column, stretch] : {std::pair(0, 6), {1, 5}, {2, 10}})
        m_bandLayout->setColumnStretch(column, stretch);
    return band;
}

QWidget* SalePage::newCustomerRow()
{
    auto* key = new TextBox(m_context, ControlSource(m_customerKey));
    m_customerKeyBox = key;
    key->setToolTip("Teclee el Nº o la referencia para localizar rápido al Cliente.");
    key->setCapitals(true);
    key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Leaving it asks a question, so Enter and Tab must not lead through it.
    key->setFocusPolicy(Qt::ClickFocus);
    key->setLocked(!m_context.station.settings.cfg_change);
    if (!key->isLocked())
        key->onLeave = [this] { m_actions.takeCustomerKey(QString(m_customerKey)); };

    TextBox* name = newReadout(saleField("empresa"));
    name->setToolTip("Nombre del Cliente");
    makeBold(*name);
    kzcmdbutton* catalogue = newButton(
        m_context, {nullptr, "", "tb_busca", "Selecciona un cliente del catálogo"}, m_actions.lookUpCustomer);
    catalogue->setFocusPolicy(Qt::NoFocus);
    return captioned("Cliente", {{key, 1}, {catalogue, 0}, {name, 3}});
}

// The column at the right

QWidget* SalePage::newColumn()
{
    m_column = new QWidget;
    auto* layout = new QVBoxLayout(m_column);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    addButtons(*layout);
    layout->addStretch();
    addAmounts(*layout);

    const char* tip = "Registra la venta e Imprime la remisión ALT + I";
    m_print = newButton(m_context,
                        m_context.station.settings.cfg_imprime
                            ? ButtonFace{"Kzcmdbutton14", "&Imprimir", "venta_imprimir", tip}
                            : ButtonFace{"Kzcmdbutton14", "Enviar", "venta_enviar", tip},
                        m_actions.print);
    makeBold(*m_print);
    layout->addSpacing(6);
    layout->addWidget(m_print);
    return m_column;
}

void SalePage::addButtons(QBoxLayout& column)
{
    const std::pair<ButtonFace, Guard::Step> buttons[] = {
        {{"Kzcmdbutton15", "&Nueva", "venta_codigo", "Agrega una partida por código ALT+N"},
         m_actions.addByCode},
        {{"Kzcmdbutton4", "Agr&egar por catálogo", "venta_catalogo", "Agrega una partida"},
         m_actions.addByCatalogue},
        {{"Kzcmdbutton5", "&Quitar partida", "venta_quitar", "Elimina la partida seleccionada"},
         m_actions.deleteLine},
        {{"Kzcmdbutton2", "&Formas de Pago", "venta_formas"}, m_actions.splitPayment},
    };
    for (const auto& [face, action] : buttons) {
        m_lockable.append(newButton(m_context, face, action));
        column.addWidget(m_lockable.last());
    }

    const std::pair<ButtonFace, Guard::Step> forKeysOnly[] = {
        {{"Kzcmdbutton3", "Cliente"}, m_actions.chooseCustomer},
        {{"Kzcmdbutton7", "PAGO", nullptr, "Importe de pago del cliente"}, m_actions.takeCash},
        {{"Kzcmdbutton17", "&P"}, m_actions.editNotes},
    };
    for (const auto& [face, action] : forKeysOnly) {
        kzcmdbutton* button = newButton(m_context, face, action);
        button->setParent(this);
        button->hide();
    }
}

void SalePage::addAmounts(QBoxLayout& column)
{
    const auto addPart = [&](const QString& caption, TextBox* box, const QString& tip) {
        box->setToolTip(tip);
        auto* row = new QHBoxLayout;
        row->addWidget(newCaption(caption));
        row->addWidget(box, 1);
        column.addLayout(row);
    };
    addPart("Subtotal", newReadout(saleField("subtotal"), moneyMask), "Importe sin IVA");
    addPart("IVA ", newReadout(saleField("iva"), u"$$$,$$$,$$$.$$$$"), "Importe del IVA");

    m_total = new AmountBox(m_context, saleField("total"), 3.6);
    m_total->setToolTip("Importe Total");
    m_total->showAsTotal();
    m_payment = new AmountBox(m_context, saleField("pago"), 1.8, paymentMask);
    m_payment->onLeave = m_actions.paymentLeft;
    auto* change = new AmountBox(m_context, saleField("cambio"), 1.8);
    change->setToolTip("Cambio a regresar al cliente");

    const std::pair<const char*, AmountBox*> amounts[] = {
        {"TOTAL", m_total}, {"P A G O", m_payment}, {"CAMBIO", change}};
    for (const auto& [caption, box] : amounts) {
        kzlabel* label = newCaption(caption);
        makeBold(*label);
        column.addSpacing(4);
        column.addWidget(label);
        column.addWidget(box);
    }
}

QWidget* SalePage::newKeyStrip()
{
    auto* strip = new QWidget;
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins({});
    layout->addWidget(new KeyCaption(m_context, "F2", "Nva.Venta", m_actions.newSale));

    constexpr std::array<const char*, 3> keys[] = {
        {"F3", "Alta por Código", "Kzcmdbutton15"}, {"F4", "Alta por Catálogo", "Kzcmdbutton4"},
        {"F5", "Quitar", "Kzcmdbutton5"},           {"F6", "Forma de Pago", "Kzcmdbutton2"},
        {"F8", "Cliente", "Kzcmdbutton3"},          {"F9", "Pago", "Kzcmdbutton7"},
        {"F10", "Notas", "Kzcmdbutton17"},
    };
    for (const auto& [key, caption, member] : keys) {
        auto* button = findChild<QPushButton*>(member);
        auto* label = new KeyCaption(m_context, key, caption, [button] { Form::of(button)->press(*button); });
        layout->addStretch();
        layout->addWidget(label);
        if (m_lockable.contains(button))
            m_lockable.append(label);
    }
    return strip;
}

} // namespace dolvex
