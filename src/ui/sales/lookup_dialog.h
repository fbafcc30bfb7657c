#pragma once

#include "platform/tables/searched_texts.h"
#include "ui/framework/controls/grid.h"
#include "ui/framework/forms/base_form.h"

class QBoxLayout;

namespace dolvex {

/// What one catalogue's lookup differs in from another's.
struct Lookup {
    struct SearchField {
        const char* caption;
        const char* field;
    };

    const char* windowName;
    const char* caption;
    const char* table;
    const char* idField;
    Filter listed; ///< What every row of a result must pass.
    std::vector<SearchField> searchFields;
    std::vector<GridColumn> columns;
    std::function<QColor(const Row&)> background;
    int cancellingColumns; ///< In so many columns from the left, Enter leaves without a choice.
    const char* instructions;
    /// Captions of columns that read otherwise while the list shows nothing, by column.
    std::vector<std::pair<int, QString>> emptyListHeaders = {};
};

/// Searches a catalogue at every key, and hands back the row that was chosen.
///
/// The result `cBusProd` is the catalogue under a filter and not a copy, so a search reads only as far as
/// the first screen of rows. The searched field is also held in memory, which finds those rows by key.
class LookupDialog : public kzforma0 {
public:
    LookupDialog(Context& context, Lookup lookup);

    Navigation cmdGoTop() override;
    Navigation cmdPrev() override;
    Navigation cmdNextReg() override;
    Navigation cmdGoBottom() override;
    bool cmdNew() override { return true; }
    bool cmdDelete() override { return true; }

    void Activate() override;

    /// The id of the chosen row.
    std::optional<qint64> sRetVal;

protected:
    void Init() override;
    void Unload() override;
    void keyPressEvent(QKeyEvent* event) override;

    Table& result() const;
    /// By the search text; while there is none, by \a otherwise.
    void search(const Filter& otherwise);
    /// A derived dialog may add to it.
    QBoxLayout& searchRow() const { return *m_searchRow; }

    /// The filter that no row passes.
    static Filter nothing() { return {"0"}; }

private:
    void buildSearchRow();
    QLayout* newButtonRow();
    Navigation moveBy(const std::function<void(Table&)>& move);
    SearchedTexts& searchedTexts(const char* field);
    void captionColumns(bool listsNothing);

    const Lookup m_lookup;
    QString m_typed;
    qint64 m_searchField = 1;
    QBoxLayout* m_searchRow;
    TextBox* m_searchBox = nullptr;
    kzgrid* m_grid;
    /// By field, while the dialog is open.
    std::vector<SearchedTexts> m_searchedTexts;
};

} // namespace dolvex
