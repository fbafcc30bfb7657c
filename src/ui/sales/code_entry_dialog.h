#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// What is to become a line of the sale.
struct Item {
    Value sCveAltaProd; ///< A typed code, or a product's id.
    Decimal nCveAltaProdCant = 1;
};

class CodeEntryDialog;

/// The code entry of one sale form. A scanner opens it once an item, so its dialog is made once and then
/// opened again, each time as a new one.
class CodeEntry {
public:
    explicit CodeEntry(Context& context);
    ~CodeEntry();
    Q_DISABLE_COPY_MOVE(CodeEntry)

    /// Asks for a code and a quantity; nothing when the cashier ends the capture. Until the dialog has been
    /// moved, it opens with its top right corner at \a corner of the form area.
    std::optional<Item> lcodigo(QPoint corner);

private:
    Context& m_context;
    std::unique_ptr<CodeEntryDialog> m_dialog;
};

} // namespace dolvex
