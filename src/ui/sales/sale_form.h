#pragma once

#include "sales/sale_header.h"
#include "ui/framework/forms/tabbed_form.h"
#include "ui/reports/output.h"
#include "ui/sales/code_entry_dialog.h"
#include "ui/sales/sale_page.h"

namespace dolvex {

struct SaleOpening {
    std::optional<qint64> sCveProd; ///< A product to start the first sale with.
    std::optional<qint64> nNumCot1; ///< A sale to look at.
    bool sCXC = false;              ///< Asks for the sale's receivables, to which nobody here has the right.
    bool desdeconta = false;        ///< Only to look: the form starts no sale and moves to no other.
};

/// The cashier's screen, `frmCotiza`. Its sale is the current row of `cot1`.
///
/// Whatever it shows is stored: a line goes to the disk with the sale's totals before it is painted.
class SaleForm : public kzformtab {
public:
    SaleForm(Context& context, Till till, const SaleOpening& opening);

    /// Starts a sale, and its capture. The sale before stays as it is, open or not. False when what was
    /// typed into it is refused: the cashier then stays on it.
    bool cmdNew() override;
    bool cmdDelete() override;
    Navigation cmdMoveRecno() override;
    Navigation cmdGoTop() override;
    Navigation cmdPrev() override;
    Navigation cmdNextReg() override;
    Navigation cmdGoBottom() override;
    /// False also when what was typed is refused: the cashier stays on the sale.
    bool save() override;

    void Activate() override;
    /// Stores the pending edits of line and header, and shows the sale as it is stored.
    void Refresh() override;
    bool Release() override;

    /// Closes the current sale, uploads it when the station is online, prints or shows its ticket, and starts
    /// the next. On a sale that is closed already it only tries the upload again and repeats the ticket.
    void repoform(Output sTipoRepo);

    /// Past its end when a search has found no sale.
    Table& sale() const { return station().areas.use("cot1"); }

protected:
    void Init() override;
    void Destroy() override;
    void Unload() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void openOnSale(qint64 numcot1);
    /// Selects `cot1` for a record command; false when the form is only for looking.
    bool mayNavigate();
    /// False when the older till's currency dialog was refused: the new sale then waits, without a capture.
    bool startSale();
    bool keepHeaderEdits();
    void settleEdits();
    /// Puts the first page in front, with every edit stored. False when there is no sale to act on, or an
    /// edit was refused.
    bool showSale();

    /// @name What the cashier asks for
    /// @{
    SalePage::Actions pageActions();
    bool fixCurrency();
    void queueCodeEntry();
    void addByCode();
    void addByCatalogue();
    void takeItem(const Item& item);
    void splitPayment();
    void print();
    bool confirmCustomerChange();
    void lookUpCustomer();
    /// False when the customer's sales are restricted, and the sale keeps the customer it had.
    bool takeCustomer(const Value& nCveCliente);
    void takeCash();
    /// Says so when the sale names no customer.
    bool namesCustomer();
    void showDialog(QPointer<Form>& dialog, std::unique_ptr<Form> (*make)(Context&));
    /// @}

    /// @name What the hidden controls of the first page do
    /// @{
    void switchTax(bool lCalculaIva);
    void showCredit();
    void applyDiscount();
    void assignOrderNumber();
    void assignRemission();
    /// Says so when the sale has no line yet.
    bool hasLine(const QString& refusal);
    /// @}

    const Till m_till;
    const SaleOpening m_opening;
    const bool m_viewOnly;
    SalePage* m_page = nullptr;
    CodeEntry m_codeEntry;
    KeptTotals m_totals;
    QPointer<Form> m_notes;
    QPointer<Form> m_customerKey;
};

/// Opens the cashier's screen, and returns when it has been closed.
void pventa(Context& context, const SaleOpening& opening = {});
/// The same screen as earlier versions had it.
void pventa2(Context& context, const SaleOpening& opening = {});

} // namespace dolvex
