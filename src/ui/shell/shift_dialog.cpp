/*
 * Lets the user pick or type the current shift in a modal form. The choices come from the turnos
 * table in recno order, and the combo takes cfg_turno as its control source. The Cerrar button
 * hands the station to saveShift and then releases the form, which ends the exec call in turno.
 */
#include "ui/shell/shift_dialog.h"

#include "station/settings.h"
#include "ui/desktop/form.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/labels.h"

#include <QBoxLayout>

namespace dolvex {
namespace {

class ShiftDialog final : public Form {
public:
    explicit ShiftDialog(Context& context)
        : Form(context.desktop)
    {
        setObjectName("FrmTurno");
        setWindowTitle("Turno Actual");
        setTitleButtons({});

        Station& station = context.station;
        QStringList names;
        for (const Row& shift : station.fendro().query("SELECT turno FROM turnos ORDER BY recno"))
            names.append(shift["turno"].text());
        auto* list = new kzcombo(context, ControlSource(station.settings.cfg_turno));
        // Editable, so a shift that has no row in turnos can still be typed.
        list->setEditable(true);
        list->setRows(names);
        list->setMinimumContentsLength(26);

        auto* close = new kzcmdbutton(context, "&Cerrar", [this, &station] {
            // Saved before Release, while the form and its combo still stand.
            saveShift(station);
            Release();
        });
        close->setIcon(picture("button_ok"));
        setDefaultButton(close);

        auto* layout = new QVBoxLayout(body());
        layout->setContentsMargins(18, 16, 18, 16);
        layout->addWidget(new kzlabel("Selección de Turno:"));
        layout->addWidget(list);
        layout->addSpacing(8);
        layout->addWidget(close, 0, Qt::AlignRight);
    }
};

} // namespace

void turno(Context& context)
{
    ShiftDialog dialog(context);
    context.desktop.exec(dialog);
}

} // namespace dolvex
