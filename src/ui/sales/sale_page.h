#pragma once

#include "sales/till.h"
#include "ui/desktop/control.h"
#include "ui/framework/context.h"

#include <QWidget>

class QBoxLayout;
class QGridLayout;

namespace dolvex {

class AmountBox;
class ControlSource;
class kzcmdbutton;
class LinesGrid;
class TextBox;

/// The first page of the sale form: header, lines, buttons, totals and function keys of the current sale.
/// It only shows; what the cashier asks for is the form's to do.
class SalePage : public QWidget, public Control {
public:
    struct Actions {
        Guard::Step newSale;
        Guard::Step addByCode;
        Guard::Step addByCatalogue;
        Guard::Step deleteLine;
        Guard::Step splitPayment;
        Guard::Step print;
        Guard::Step chooseCustomer;
        Guard::Step lookUpCustomer;
        std::function<void(const QString& key)> takeCustomerKey;
        Guard::Step takeCash;
        Guard::Step editNotes;
        Guard::Step lineEdited;
        std::function<bool()> paymentLeft; ///< False when the cash is refused.
        /// @name Of controls that are never shown
        /// @{
        std::function<void(bool lCalculaIva)> switchTax;
        Guard::Step showCredit;
        Guard::Step applyDiscount;
        Guard::Step assignOrder;
        Guard::Step assignRemission;
        /// @}
    };

    SalePage(Context& context, Till till, Actions actions);

    /// Brings the sale's totals up to date first.
    void Refresh() override;
    /// The totals that are stored now are those of the lines, as a line's store has just made them: until
    /// something else changes the container, they are not summed again.
    void takeStoredTotals();
    void refreshCustomerKey();
    void clearCustomerKey();
    /// Disables what the user may not do to the current sale.
    void applyLock();

    LinesGrid& grid() const { return *m_grid; }
    void focusPayment();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* newBand();
    QWidget* newCustomerRow();
    QWidget* newColumn();
    void addButtons(QBoxLayout& column);
    void addButtonsForKeysOnly();
    /// Controls that no key or caption reaches, and that only a program presses.
    void addHiddenControls();
    void addAmounts(QBoxLayout& column);
    QWidget* newKeyStrip();
    TextBox* newReadout(ControlSource source, const char16_t* mask = nullptr);
    ControlSource saleField(const QString& name) const;
    void fitToFont();

    Context& m_context;
    const Till m_till;
    const Actions m_actions;
    QString m_number;
    QString m_branch;
    QString m_customerKey; ///< Not the field: a key that is typed but not taken must not stay in the sale.
    std::optional<std::pair<qint64, ChangeMark>> m_totalsTaken; ///< The sale, and the container's mark then.

    LinesGrid* const m_grid;
    QGridLayout* m_bandLayout = nullptr;
    QWidget* m_customerRow = nullptr; ///< Null on the older till.
    TextBox* m_customerKeyBox = nullptr;
    QWidget* m_cashier = nullptr;
    QWidget* m_column = nullptr;
    AmountBox* m_total = nullptr;
    AmountBox* m_payment = nullptr;
    kzcmdbutton* m_print = nullptr;
    QList<QWidget*> m_lockable;
    bool m_isNarrow = false;
};

} // namespace dolvex
