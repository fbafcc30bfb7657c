/*
 * Builds one button for each of 27 letters, all leading to busca(), which seeks in the selected
 * table and then refreshes the controls around the bar. The bar needs a parent widget by the time
 * a button is pressed.
 */
#include "ui/framework/controls/alphabet_bar.h"

#include "base/text.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/form_utilities.h"
#include "ui/framework/forms/base_form.h"

#include <QLayout>

namespace dolvex {

kzbotonesabc::kzbotonesabc(Context& context)
    : m_context(context)
{
    layout()->setSpacing(0);
    setCenterButtons(true);
    for (int number = 1; const QChar letter : QString("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ")) {
        auto* button = new kzcmdbutton(context, letter, [this, letter] { busca(letter); });
        button->setFixedWidth(fontMetrics().horizontalAdvance('W') + 12);
        // A is Command1, Ñ is Command15 and Z is Command27.
        addButton(named(button, "Command" + QString::number(number++)), ActionRole);
    }
}

void kzbotonesabc::busca(const QString& sLetra)
{
    Table& table = m_context.station.areas.current();
    // The order must be set before the seek, which uses it.
    if (!isBlank(indice)) {
        table.setOrder(indice.trimmed());
        if (auto* form = dynamic_cast<BaseForm*>(Form::of(this)); form && form->indiceactual)
            form->indiceactual = indice.trimmed();
    }
    if (!table.order().isEmpty())
        table.seek(sLetra, Seek::Near);

    refreshControls(*parentWidget());
    // Where both grids exist, grid1 is left with the focus.
    for (const char* name : {"kzgrid1", "grid1"}) {
        if (QWidget* grid = findMember(*parentWidget(), name))
            grid->setFocus();
    }
}

} // namespace dolvex
