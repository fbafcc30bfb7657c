/*
 * Captures a product code and a quantity in a small dialog and hands them back as an Item.
 * lcodigo() builds the dialog at the first call and runs the same one at each later call. Init()
 * resets the boxes, leaving the quantity box runs accept(), and accept() either fills `item` and
 * closes or sends the cashier back to the box. Escape closes without filling `item`, so an empty
 * answer means that the capture has ended.
 */
#include "ui/sales/code_entry_dialog.h"

#include "sales/catalogue.h"
#include "ui/desktop/looks.h"
#include "ui/sales/sale_dialog.h"
#include "ui/sales/till_controls.h"

#include <QGridLayout>

namespace dolvex {
namespace {

// A typed quantity shorter than this is not looked up as a code: 12345 passes as a quantity, while
// 123456 is refused if a product is found under it.
constexpr int digitsOfShortestBarCode = 6;

} // namespace

class CodeEntryDialog final : public SaleDialog {
public:
    explicit CodeEntryDialog(Context& context)
        : SaleDialog(context, "FRMLISTAPRECIOS", "Alta de Partida por Código o Nº de Parte")
        , m_codeBox(new kztextbox(context, ControlSource(m_code)))
        , m_quantityBox(
              new TextBox(context, ControlSource(m_quantity), {.mask = quantityMask, .strict = true}))
    {
        takesScans = true;
        m_codeBox->setToolTip("Escriba el código del producto o su Nº de Parte y oprima ENTER.");
        m_quantityBox->setToolTip("Escriba la cantidad y oprima ENTER.");
        // A null control value means that the text is no number. The flag keeps this for accept(),
        // which runs later, on leaving the box.
        m_quantityBox->onChange = [this] { m_isQuantityValid = !m_quantityBox->controlValue().isNull(); };
        m_quantityBox->onLeave = [this] { accept(); };

        const QFont large = scaledFont(body()->font(), 1.3);
        m_codeBox->setFont(large);
        m_quantityBox->setFont(large);
        m_quantityBox->setFixedWidth(QFontMetrics(large).horizontalAdvance("000000.0000"));

        auto* layout = new QGridLayout(body());
        layout->setVerticalSpacing(3);
        layout->addWidget(newCaption("Código"), 0, 0);
        layout->addWidget(m_codeBox, 1, 0);
        layout->addWidget(newCaption("Cantidad"), 0, 1);
        layout->addWidget(m_quantityBox, 1, 1);
        layout->addWidget(newCaption("ESC para terminar"), 2, 0);
    }

    bool QueryUnload() override { return true; }

    std::optional<Item> item;

protected:
    /// Nothing of the item before is left.
    void Init() override
    {
        item.reset();
        m_code.clear();
        m_quantity = 1;
        m_isQuantityValid = true;
        SaleDialog::Init();
    }

    /// Nothing of the sale is typed here, so there is nothing to save.
    void Unload() override {}

    /// Ends the capture, also over a quantity that is no number.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape)
            return SaleDialog::keyPressEvent(event);
        desktop().keyboard().clearQueue();
        desktop().dismiss(*this);
    }

private:
    /// The box itself refuses what is too long for a quantity, but some bar codes are short.
    bool isQuantityACode() const
    {
        const QString digits = m_quantity.toString();
        return digits.size() >= digitsOfShortestBarCode && findProduct(station().fendro(), digits);
    }

    void accept()
    {
        if (m_isQuantityValid && !isQuantityACode()) {
            // The code goes out trimmed but not looked up here, so the caller can receive one that
            // matches no product, or an empty one.
            item = Item{m_code.trimmed(), m_quantity};
            Release();
            return;
        }
        m_isQuantityValid = true;
        desktop().beep();
        desktop().notice("El número no es válido.");
        m_quantityBox->setFocus();
    }

    QString m_code;
    Decimal m_quantity = 1;
    TextBox* const m_codeBox;
    TextBox* const m_quantityBox;
    bool m_isQuantityValid = true; ///< A click elsewhere drops what is no number, which must not become 1.
};

CodeEntry::CodeEntry(Context& context)
    : m_context(context)
{}

CodeEntry::~CodeEntry() = default;

std::optional<Item> CodeEntry::lcodigo(QPoint corner)
{
    if (!m_dialog)
        m_dialog = std::make_unique<CodeEntryDialog>(m_context);
    CodeEntryDialog& dialog = *m_dialog;
    // Moves left by the dialog's own width so that its right edge meets the corner: for a corner
    // at x = 800 and a width of 300, the place is x = 500.
    dialog.placeAt(corner - QPoint(dialog.sizeHint().width(), 0));
    m_context.desktop.exec(dialog);
    // Moves the item out, so that the kept dialog holds none between two captures.
    return std::exchange(dialog.item, std::nullopt);
}

} // namespace dolvex
