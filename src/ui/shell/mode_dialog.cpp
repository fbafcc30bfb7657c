/*
 * Asks for the working mode of a station and returns the answer. `accept()` fills `chosen`, while
 * `cancel()` leaves it empty and sets `lSalir`; both then close the dialog, and `sel_frm()` hands
 * `chosen` on.
 */
#include "ui/shell/mode_dialog.h"

#include "ui/shell/banner_dialog.h"

#include <QFormLayout>

namespace dolvex {
namespace {

constexpr char caption[] = "Zenthora Punto de Venta";

class ModeDialog final : public BannerDialog {
public:
    explicit ModeDialog(Context& context)
        : BannerDialog(context, "Configuración General", "banner_estacion")
    {
        auto* options = new kzradiobutton(context, ControlSource(tipo_operacion),
                                          {"Modulo de Impresión", "Punto de Venta e Impresión"});
        options->setObjectName("Optiongroup1");
        fields().addRow(options);
        setDefaultButton(addButton("Kzcmdbutton1", "&Aceptar", "button_ok", [this] { accept(); }));
        addButton("Kzcmdbutton2", "&Cancelar", "button_cancel", [this] { cancel(); });
    }

    std::optional<WorkingMode> chosen;

private:
    void accept()
    {
        // The options are numbered from 1 in the order of their captions: 1 is printing only, the
        // preset choice, and 2 is selling as well. Only selling asks for confirmation, and a no
        // leaves the dialog open with `chosen` still empty.
        const bool sells = tipo_operacion == 2;
        if (sells
            && !desktop().confirm(
                "Este equipo trabajará como Punto de Venta, y esa modalidad no se puede cambiar "
                "después.\r¿Desea continuar?",
                caption, Answer::No))
            return;
        chosen = sells ? WorkingMode::PointOfSale : WorkingMode::PrintingOnly;
        Release();
    }

    void cancel()
    {
        desktop().tell(
            "A T E N C I O N: Usted a elegido Cancelar la Configuración Inicial del Sistema,\r"
            " para Ingresar nuevamente al Sistema deberá de Indicar la modalidad de Trabajo del Sistema "
            "en este Equipo.",
            caption);
        station().run.lSalir = true;
        Release();
    }

    qint64 tipo_operacion = 1; ///< The number of the chosen option.
};

} // namespace

std::optional<WorkingMode> sel_frm(Context& context)
{
    // A local object, so `chosen` can still be read once the dialog has closed.
    ModeDialog dialog(context);
    context.desktop.exec(dialog);
    return dialog.chosen;
}

} // namespace dolvex
