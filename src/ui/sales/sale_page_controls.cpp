// The controls of the sale page.

#include "ui/sales/header_dialogs.h"
#include "ui/sales/sale_page.h"
#include "ui/sales/till_controls.h"

#include <QGridLayout>

namespace dolvex {
namespace {

// One entry of the key strip. The member is the object name given to the button when it is made,
// and newKeyStrip finds the button by it, so a renamed button must be renamed here too.
struct KeyName {
    const char* key;
    const char* caption;
    const char* member = nullptr; ///< The button that it presses; none for the new sale.
};

/// What the page says on each till.
struct Wording {
    // By position, in the order in which addButtons reads them: add by code, add by catalogue,
    // delete the line, split the payment.
    std::array<const char*, 4> buttons;
    const char* total;
    const char* payment;
    const char* change;
    const char* shortfall; ///< Instead of the change, when the payment is short.
    const char* changeTip;
    const char16_t* paymentMask;
    std::vector<KeyName> keys;
};

// Both tables are built at the first call and live until the program ends, so callers may keep the
// reference. A till other than Current gets the older wording.
const Wording& wordingOf(Till till)
{
    // A member listed here must name a button that exists on this till. F8, F9 and F10 rely on the
    // buttons that addButtonsForKeysOnly makes, and those are made for the current till alone.
    static const Wording current{
        .buttons = {"&Nueva", "Agr&egar por catálogo", "&Quitar partida", "&Formas de Pago"},
        .total = "TOTAL",
        .payment = "P A G O",
        .change = "CAMBIO",
        .shortfall = "FALTA",
        .changeTip = "Cambio a regresar al cliente",
        .paymentMask = paymentMask,
        .keys = {{"F2", "Nva.Venta"},
                 {"F3", "Alta por Código", "Kzcmdbutton15"},
                 {"F4", "Alta por Catálogo", "Kzcmdbutton4"},
                 {"F5", "Quitar", "Kzcmdbutton5"},
                 {"F6", "Forma de Pago", "Kzcmdbutton2"},
                 {"F8", "Cliente", "Kzcmdbutton3"},
                 {"F9", "Pago", "Kzcmdbutton7"},
                 {"F10", "Notas", "Kzcmdbutton17"}}};
    // F7 presses the print button from here. The current till has no such entry, and its F7
    // caption is one of the hidden controls.
    static const Wording older{.buttons = {"&N", "A", "&Q", ""},
                               .total = "Total a Pagar",
                               .payment = "Pago",
                               .change = "Cambio",
                               .shortfall = "Falta",
                               .changeTip = "Importe Total",
                               .paymentMask = moneyMask,
                               .keys = {{"F2", "Nueva Venta"},
                                        {"F3", "Agregar por Código", "Kzcmdbutton15"},
                                        {"F4", "Agregar por Catálogo", "Kzcmdbutton4"},
                                        {"F5", "Quitar", "Kzcmdbutton5"},
                                        {"F6", "Forma de Pago", "Kzcmdbutton2"},
                                        {"F7", "Imprimir", "Kzcmdbutton14"}}};
    return till == Till::Current ? current : older;
}

/// \a boxes side by side under \a caption.
QWidget* captioned(const QString& caption, std::initializer_list<std::pair<QWidget*, int>> boxes)
{
    // The group has no parent yet, so the caller has to place it or give it one. The boxes become
    // its children as they join the row, and the number beside a box is its share of the row's
    // width: {number, 3} and {date, 2} split it three to two.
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

// Binds to a column of the sales table: saleField("total") is the source "cot1.total".
ControlSource SalePage::saleField(const QString& name) const
{
    return {m_context.station.areas, "cot1." + name};
}

/// A box that is only read, and looks like plain text.
TextBox* SalePage::newReadout(ControlSource source, const char16_t* mask)
{
    auto* box = new TextBox(m_context, std::move(source), {.mask = mask});
    box->setLocked(true);
    // Locking stops typing, and this keeps clicks and Tab from putting the cursor in a box that
    // cannot be edited.
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    // The width comes from the stretch of the layout, not from the box's own size hint, so
    // readouts do not hold the page wide.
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
    // Made here but placed last, in column 3 of the band on both tills.
    m_cashier = captioned("Atiende", {{newReadout(saleField("srh")), 1}});

    auto* band = new kzshape;
    band->setBackgroundRole(QPalette::Base);
    m_bandLayout = new QGridLayout(band);
    m_bandLayout->setContentsMargins(8, 4, 0, 4);
    m_bandLayout->addWidget(captioned("Nº", {{number, 3}, {newReadout(saleField("fcot1")), 2}}), 0, 0);
    TextBox* branch = newReadout(ControlSource(m_branch));
    if (m_till == Till::Current) {
        // Only this till gets a customer row. m_customerRow and m_customerKeyBox stay null on the
        // older one, so code that uses them has to test for that.
        m_customerRow = newCustomerRow();
        m_bandLayout->addWidget(captioned("Sucursal", {{branch, 1}, {newReadout(saleField("turno")), 1}}), 0,
                                1);
        m_bandLayout->addWidget(m_customerRow, 0, 2);
    } else {
        m_bandLayout->addWidget(captioned("Sucursal", {{branch, 1}}), 0, 1);
    }
    m_bandLayout->addWidget(m_cashier, 0, 3);
    // Columns 0 to 2 share the spare width as 6 : 5 : 10, which gives the customer 10 parts of 21.
    // The cashier's column 3 keeps the default stretch of 0.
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
    // Without cfg_change the key box can be read but not typed in, and it gets no onLeave, so
    // leaving it takes no customer.
    key->setLocked(!m_context.station.settings.cfg_change);
    // The action gets a copy of the key, so what it was given stays the same even if the field is
    // cleared while it runs.
    if (!key->isLocked())
        key->onLeave = [this] { m_actions.takeCustomerKey(QString(m_customerKey)); };

    TextBox* name = newReadout(saleField("empresa"));
    name->setToolTip("Nombre del Cliente");
    makeBold(*name);
    kzcmdbutton* catalogue = newButton(
        m_context, {nullptr, "", "tb_busca", "Selecciona un cliente del catálogo"}, m_actions.lookUpCustomer);
    // A click on this button leaves the focus where it is, so the click itself does not count as
    // leaving the key box.
    catalogue->setFocusPolicy(Qt::NoFocus);
    return captioned("Cliente", {{key, 1}, {catalogue, 0}, {name, 3}});
}

// The column at the right

QWidget* SalePage::newColumn()
{
    // Builds the column from top to bottom: line buttons, a stretch that pushes the rest down, the
    // amounts, and the print button last. The column has no parent until the caller places it, and
    // newKeyStrip can find its buttons only after that.
    m_column = new QWidget;
    auto* layout = new QVBoxLayout(m_column);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    addButtons(*layout);
    // These are the targets of F8, F9 and F10. They take no room in the column.
    if (m_till == Till::Current)
        addButtonsForKeysOnly();
    layout->addStretch();
    addAmounts(*layout);

    const char* tip = "Registra la venta e Imprime la remisión ALT + I";
    // cfg_imprime changes only the caption and the picture. Both faces keep the name Kzcmdbutton14
    // and run the same action, so the F7 entry of the older till finds the button either way.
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

// The first caption reads as "new", but its button adds a line by code and is the one F3 presses.
// A new sale is started by F2, which has its own action and no button here.
void SalePage::addButtons(QBoxLayout& column)
{
    const std::array<const char*, 4>& captions = wordingOf(m_till).buttons;
    const std::pair<ButtonFace, Guard::Step> buttons[] = {
        {{"Kzcmdbutton15", captions[0], "venta_codigo", "Agrega una partida por código ALT+N"},
         m_actions.addByCode},
        {{"Kzcmdbutton4", captions[1], "venta_catalogo", "Agrega una partida"}, m_actions.addByCatalogue},
        {{"Kzcmdbutton5", captions[2], "venta_quitar", "Elimina la partida seleccionada"},
         m_actions.deleteLine},
        {{"Kzcmdbutton2", captions[3], "venta_formas"}, m_actions.splitPayment},
    };
    for (const auto& [face, action] : buttons) {
        // Kept in m_lockable for the locking of the sale. newKeyStrip looks the buttons up in this
        // list to lock their key captions as well, so they must be in it before the strip is
        // built.
        m_lockable.append(newButton(m_context, face, action));
        column.addWidget(m_lockable.last());
    }
}

void SalePage::addButtonsForKeysOnly()
{
    const std::pair<ButtonFace, Guard::Step> forKeysOnly[] = {
        {{"Kzcmdbutton3", "Cliente"}, m_actions.chooseCustomer},
        {{"Kzcmdbutton7", "PAGO", nullptr, "Importe de pago del cliente"}, m_actions.takeCash},
        {{"Kzcmdbutton17", "&P"}, m_actions.editNotes},
    };
    for (const auto& [face, action] : forKeysOnly) {
        kzcmdbutton* button = newButton(m_context, face, action);
        // findChild searches the page's descendants, hidden ones included, so the parent is what
        // lets the key strip reach the button. Without the explicit hide it would appear together
        // with the page.
        button->setParent(this);
        button->hide();
    }
}

void SalePage::addHiddenControls()
{
    // These have no object name, so no entry of the key strip can find them.
    const std::pair<ButtonFace, Guard::Step> hidden[] = {
        {{nullptr, "Con IVA"}, [this] { m_actions.switchTax(true); }},
        {{nullptr, "Sin IVA"}, [this] { m_actions.switchTax(false); }},
        {{nullptr, "Crédito", nullptr, "Control de Créditos y Cobranza"}, m_actions.showCredit},
        {{nullptr, "%- Aplicar Descuento", nullptr, "Descuentos y Bonificaciones"}, m_actions.applyDiscount},
        {{nullptr, "...", nullptr, "Asigna Nº pedido y  calcula pendientes de surtir"},
         m_actions.assignOrder},
        {{nullptr, "...", nullptr, "Asigna Nº de remisión y Afecta Inventarios"}, m_actions.assignRemission},
    };
    QList<QWidget*> controls;
    for (const auto& [face, action] : hidden)
        controls.append(newButton(m_context, face, action));
    controls.append(captioned("Remisión Nº", {{newReadout(saleField("remision")), 1}}));
    for (const char* caption : {"I.S.", "I.A."})
        controls.append(captioned(caption, {{newReadout(saleField("suntuario"), moneyMask), 1}}));
    if (m_till == Till::Current)
        controls.append(new KeyCaption(m_context, "F7", "Imprimir"));
    for (QWidget* control : std::as_const(controls)) {
        // Belonging to the page gives these controls an owner that deletes them. They join no
        // layout, and hiding them explicitly keeps them from appearing when the page is shown.
        control->setParent(this);
        control->hide();
    }
}

void SalePage::addAmounts(QBoxLayout& column)
{
    // Adds a row with a faint caption at the left and the box filling the rest.
    const auto addPart = [&](const QString& caption, TextBox* box, const QString& tip) {
        box->setToolTip(tip);
        auto* row = new QHBoxLayout;
        row->addWidget(newCaption(caption));
        row->addWidget(box, 1);
        column.addLayout(row);
    };
    if (m_till == Till::Current) {
        addPart("Subtotal", newReadout(saleField("subtotal"), moneyMask), "Importe sin IVA");
        addPart("IVA ", newReadout(saleField("iva"), u"$$$,$$$,$$$.$$$$"), "Importe del IVA");
    }

    const Wording& wording = wordingOf(m_till);
    m_total = new AmountBox(m_context, saleField("total"), 3.6);
    m_total->setToolTip("Importe Total");
    m_total->showAsTotal();
    m_payment = new AmountBox(m_context, saleField("pago"), 1.8, wording.paymentMask);
    // The box gets the action itself, whose result tells whether the cash was accepted.
    m_payment->onLeave = m_actions.paymentLeft;
    auto* change = new AmountBox(m_context, saleField("cambio"), 1.8);
    change->setToolTip(wording.changeTip);

    const std::pair<const char*, AmountBox*> amounts[] = {
        {wording.total, m_total}, {wording.payment, m_payment}, {wording.change, change}};
    // Puts a bold caption above its box. The change also receives its own label, because it swaps
    // the text between "change" and "shortfall" with the sign of the amount, and that label exists
    // only once its turn in the loop has come.
    for (const auto& [caption, box] : amounts) {
        kzlabel* label = newCaption(caption);
        makeBold(*label);
        column.addSpacing(4);
        column.addWidget(label);
        column.addWidget(box);
        if (box == change)
            change->showShortfall(*label, wording.shortfall);
    }
}

// Call this after the buttons are made and have become descendants of the page. The lookup happens
// once, while the strip is built, and the pointers found are used at each later click.
QWidget* SalePage::newKeyStrip()
{
    auto* strip = new QWidget;
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins({});
    for (const auto& [key, caption, member] : wordingOf(m_till).keys) {
        // The new sale has no button, so its caption runs the action directly. It comes first, and
        // the stretch put before each other caption spreads those over the width.
        if (!member) {
            layout->addWidget(new KeyCaption(m_context, key, caption, m_actions.newSale));
            continue;
        }
        auto* button = findChild<QPushButton*>(member);
        // A click goes through the form's own press, as a request to press that button, instead of
        // calling the action directly.
        auto* label = new KeyCaption(m_context, key, caption, [button] { Form::of(button)->press(*button); });
        layout->addStretch();
        layout->addWidget(label);
        // The caption of a lockable button is locked along with it, otherwise a click on the strip
        // would still look possible on a locked sale.
        if (m_lockable.contains(button))
            m_lockable.append(label);
    }
    return strip;
}

} // namespace dolvex
