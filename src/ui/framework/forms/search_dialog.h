#pragma once

#include "ui/framework/field_matching.h"
#include "ui/framework/forms/base_form.h"

#include <array>

class QGridLayout;

namespace dolvex {

class kzcombo;
class TextBox;

/// Finds the rows of the selected table that meet one or two conditions on its captioned fields. It is
/// modeless, and follows the data-entry form from which the user comes to it.
class kzbusca : public kzforma0 {
public:
    explicit kzbusca(Context& context);

    void Activate() override;
    void ActualizaFormas();

    QStringList aCampos;      ///< "alias.field"
    QStringList aDescrips;    ///< Their captions.
    QString aTipos;           ///< Their type letters.
    QString sAliasActual;     ///< The table of the last search for a first match.
    bool lEncontrado = false; ///< The last search found a row, so it can go on.

protected:
    void Init() override;
    void Destroy() override;
    void showEvent(QShowEvent* event) override;

private:
    struct ConditionRow {
        kzcombo* fields;
        kzcombo* operators;
        TextBox* value;
    };
    /// As the first search found it. Only the value is read anew by each search.
    struct Condition {
        QString field;
        QChar type;
        int operation;
        const TextBox* value;
    };
    struct Search {
        std::vector<Condition> conditions;
        bool needsAll = true;
        bool keepsCase = false;
    };

    ConditionRow addConditionRow(QGridLayout& layout, int number);
    QLayout* newButtons();
    QString selectedAlias() const;
    void listFields();
    void findFirst();
    void findNext();
    void scan(ScanFrom start);

    std::array<ConditionRow, 2> m_rows{};
    qint64 m_join = 1;
    bool m_keepsCase = false;
    QString m_listedAlias;
    Search m_search;
};

} // namespace dolvex
