#pragma once

#include "sales/sale_line.h"
#include "sales/till.h"
#include "ui/framework/controls/grid.h"

namespace dolvex {

/// The lines of the sale that is current in `cot1`, editable as far as the user's rights go.
class LinesGrid : public kzgrid {
public:
    /// \a onEdited is to call storeEdit() and show the new totals.
    LinesGrid(Context& context, Till till, const Guard::Step& onEdited);

    void Refresh() override;
    /// Whether something typed into the current line waits for storeEdit().
    bool hasEdit() const { return m_retyped || lines().hasChanges(); }
    /// Passes what was typed into the current line through its rules, and stores it with the sale's totals.
    /// What the rules take back is stored as it was.
    void storeEdit();
    /// After asking.
    void deleteCurrentLine();
    /// Takes the filter off `datcot1`, which the rest of the program expects whole.
    void unlink();
    /// Leaves only the serial numbers and batches open to typing, which the close of the sale still needs.
    void lockAmounts(bool locked);

    Table& lines() const { return m_station.areas.use("datcot1"); }

private:
    void offerPrices(QPoint place);

    Station& m_station;
    Desktop& m_desktop;
    const Till m_till;
    bool m_amountsLocked = false;
    /// The amount just typed into its cell, whose rule is to run though the value may be the one stored.
    Decimal SaleLine::*m_retyped = nullptr;
    bool m_takenBack = false; ///< By the rules of the edit stored last.
};

} // namespace dolvex
