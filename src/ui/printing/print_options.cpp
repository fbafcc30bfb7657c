/*
 * Offers one small menu in two guises: a modal dialog that stays open beneath the form it starts,
 * and a modeless form that closes first. Both get their buttons from addOptions and differ there
 * only in a picture and in the makeWay step. The document and cheque buttons run that step and
 * then call tipoimp or tipoimp2.
 */
#include "ui/printing/print_options.h"

#include "printing/cheques.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/forms/entry_form.h"
#include "ui/printing/print_forms.h"

#include <QStatusBar>
#include <QVBoxLayout>

namespace dolvex {
namespace {

/// \a makeWay runs just before a button opens its form.
void addOptions(Context& context, Form& form, const char* documentsPicture, const Guard::Step& makeWay)
{
    auto* layout = new QVBoxLayout(form.body());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    const auto add = [&](const char* name, const char* caption, const char* pictureName, Guard::Step action) {
        auto* button = new kzcmdbutton(context, caption, std::move(action));
        button->setObjectName(name);
        button->setIcon(picture(pictureName));
        button->setIconSize({32, 32});
        // The blue frame shows the focus; the style would also box the caption in.
        button->setStyleSheet(
            "QPushButton { text-align: left; padding: 10px 40px 10px 14px; outline: none }");
        layout->addWidget(button);
    };
    // makeWay is captured by value because the buttons run it long after addOptions has returned.
    add("cmdDocumentos", "&Facturas, Remisiones....", documentsPicture, [&context, makeWay] {
        makeWay();
        tipoimp(context);
    });
    add("cmdCheques", "C&heques", "cheque", [&context, makeWay] {
        // The cheque form fills its list of banks in its constructor, so the refresh has to come
        // before tipoimp2.
        refreshBanks(context.station);
        makeWay();
        tipoimp2(context);
    });
    add("cmdCerrar", "&Cerrar", "tb_close2", [&form] { form.Release(); });
}

/// It has no table, no remembered position and no place in the window menu.
class OptionsDialog final : public kzform {
public:
    explicit OptionsDialog(Context& context)
        : kzform(context, "Opciones....")
    {
        setObjectName("Kzform12");
        // The empty step leaves this dialog open under the form.
        addOptions(context, *this, "documentos", [] {});
    }

protected:
    // The empty bodies keep the work that the base class does at these two points from running for
    // this menu.
    void Init() override {}
    void Destroy() override {}
    void Unload() override { desktop().window().statusBar()->clearMessage(); }
};

} // namespace

void tipoimp4(Context& context)
{
    OptionsDialog dialog(context);
    context.desktop.exec(dialog);
}

void tipoimp3(Context& context)
{
    auto form = std::make_unique<Form>(context.desktop);
    form->setObjectName("form1");
    form->setWindowTitle("Opciones de Impresión");
    form->AutoCenter = true;
    // The raw pointer is taken before the form is moved into show. It points at the form that
    // holds the buttons, so it is valid whenever one of them is pressed.
    addOptions(context, *form, "imprimir", [closing = form.get()] { closing->Release(); });
    context.desktop.show(std::move(form));
}

} // namespace dolvex
