#pragma once

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/forms/base_form.h"

class QBoxLayout;
class QFormLayout;

namespace dolvex {

/// The look of the dialogs that stand between the start and the home panel: in the middle of the window,
/// without a title bar, under the product's banner. They keep no position and leave Caps Lock alone.
class BannerDialog : public kzforma0 {
protected:
    BannerDialog(Context& context, const QString& title, const QString& pictureName);

    QFormLayout& fields() const { return *m_fields; }
    /// A box that takes any text as it is typed.
    TextBox* addBox(const QString& member, const QString& label, ControlSource source = {});
    kzcmdbutton* addButton(const QString& member, const QString& caption, const QString& pictureName,
                           Guard::Step action);

    void Init() override {}
    void Destroy() override {}

private:
    QFormLayout* m_fields;
    QBoxLayout* m_buttons;
};

} // namespace dolvex
