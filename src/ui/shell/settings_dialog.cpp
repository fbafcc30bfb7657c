/*
 * Shows the station's settings in one dialog and saves them when Aceptar is pressed. The switches
 * come from three tables, which `addSwitches()` turns into check boxes bound straight to the live
 * `Settings`, so a tick reaches them before anything is saved. The payment form and the host go
 * through members of the dialog and reach the settings in `accept()`. On a station that only
 * prints, the controls that concern selling are greyed.
 */
#include "ui/shell/settings_dialog.h"

#include "base/text.h"
#include "station/settings.h"
#include "ui/desktop/form.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/controls/text_box.h"

#include <QFormLayout>

#include <span>

namespace dolvex {
namespace {

struct Switch {
    // `ForSelling` is enabled only where the station sells, `Always` everywhere; `Hidden` keeps
    // the box and its binding but takes the row off the screen.
    enum Use { ForSelling, Always, Hidden };

    // A pointer to a member, so that the tables can be constants and `addSwitches()` picks the
    // field out of the settings it works on.
    bool Settings::*variable;
    const char* caption;
    Use use = ForSelling;
    const char* tip = "";
};

constexpr Switch upperSwitches[] = {
    {&Settings::cfg_setconinternet, "Monitorear desde Punto de Venta Conexion con Internet"},
    {&Settings::cfg_preguntarxmoneda, "Preguntar por Tipo de Moneda de la Operación"},
    {&Settings::cfg_imprime, "Imprime Ticket de Venta"},
};
constexpr Switch middleSwitches[] = {
    {&Settings::cfg_lsalidaautomatica,
     "Salida Automática del Sistema en caso de no tener Conexion a Internet", Switch::Always},
    {&Settings::cfg_preciooferta, "Cargar producto con precio de oferta a Punto de Venta", Switch::Hidden,
     "Si el producto tiene precio de oferta y este precio esta activo se cargará el importe en el  Punto de Venta"},
    {&Settings::cfg_preciosiva, "Mostrar precios con IVA en lista de precios ", Switch::Hidden},
};
constexpr Switch lowerSwitches[] = {
    {&Settings::cfg_change, "Permitir cambiar cliente en Punto de Venta"},
    {&Settings::cfg_sustancia, "Permitir búsquedas por Sustancia Activa"},
    {&Settings::cfg_cargo, "Incluir cargo en precio de venta al registrar operaciones en la web"},
    {&Settings::cfg_imprime2, "Imprime 2 veces el ticket de venta", Switch::Always},
};

class SettingsDialog final : public Form {
public:
    explicit SettingsDialog(Context& context)
        : Form(context.desktop)
        , m_context(context)
        , m_settings(context.station.settings)
        , m_layout(new QFormLayout(body()))
    {
        setObjectName("config");
        setWindowTitle("Configuración General");
        setTitleButtons({});
        m_layout->setContentsMargins(18, 16, 18, 16);

        addPaymentForms();
        addSwitches(upperSwitches);
        m_layout->addRow(new kzline);
        addHost();
        addSwitches(middleSwitches);
        m_layout->addRow(new kzlabel("Caja:" + m_settings.cfg_serie));
        m_layout->addRow(new kzline);
        addSwitches(lowerSwitches);

        auto* button = new kzcmdbutton(context, "&Aceptar", [this] { accept(); });
        button->setIcon(picture("button_ok"));
        setDefaultButton(button);
        m_layout->addRow(button);
        m_layout->setAlignment(button, Qt::AlignRight);
    }

private:
    // Fills the names and `m_paymentForms` side by side, row for row, so that a chosen row can be
    // turned back into its `nfp`.
    void addPaymentForms()
    {
        QStringList names;
        for (const Row& form : m_context.station.fendro().query("SELECT * FROM forms_pago ORDER BY recno")) {
            names.append(form["form_pago"].text());
            m_paymentForms.push_back(form["nfp"].integer());
            // The name has just been appended, so the size of the list is the row counted from 1:
            // a match on the third form gives 3. Without a match the choice stays 0.
            if (form["nfp"] == m_settings.cfg_formadepago)
                m_chosenForm = names.size();
        }
        auto* list = new kzcombo(m_context, ControlSource(m_chosenForm));
        list->setRows(names);
        list->setEnabled(!m_settings.isPrintingOnly());
        m_layout->addRow(new kzlabel("Forma de Pago por Default en Punto de Venta"));
        m_layout->addRow(list);
    }

    /// After an offline login there is no database host yet.
    void addHost()
    {
        const QString& current = m_context.station.connection.dbHost;
        host = isBlank(current) ? m_settings.cfg_host : current;
        auto* box = new TextBox(m_context, ControlSource(host));
        box->setLocked(true);
        m_layout->addRow("Host", box);
    }

    void addSwitches(std::span<const Switch> switches)
    {
        for (const Switch& option : switches) {
            auto* box = new kzchkbox(m_context, ControlSource(m_settings.*option.variable), option.caption);
            box->setToolTip(option.tip);
            // On a station that only prints, `cfg_imprime2` can still be changed, while
            // `cfg_imprime` is greyed.
            box->setEnabled(option.use == Switch::Always || !m_settings.isPrintingOnly());
            m_layout->addRow(box);
            m_layout->setRowVisible(box, option.use != Switch::Hidden);
        }
    }

    void accept()
    {
        // Turns the row back into an `nfp`: row 3 reads index 2, and row 0, which means no choice,
        // is stored as 0.
        m_settings.cfg_formadepago = m_chosenForm > 0 ? m_paymentForms[m_chosenForm - 1] : 0;
        if (isBlank(host))
            return desktop().tell("Por favor indique Nombre o Ip del Host para establecer la Conexion",
                                  "Configuracion");
        // When the connection has a host, this is that host, so Aceptar stores it in place of the
        // earlier `cfg_host`.
        m_settings.cfg_host = host;
        saveSettings(m_context.station);
        Release();
    }

    Context& m_context;
    Settings& m_settings;
    QFormLayout* m_layout;
    std::vector<qint64> m_paymentForms;
    qint64 m_chosenForm = 0; ///< Its row in the list, from 1.
    QString host;
};

} // namespace

void config(Context& context)
{
    // Made anew for each call, so it starts from the settings and the host as they are now.
    SettingsDialog dialog(context);
    context.desktop.exec(dialog);
}

} // namespace dolvex
