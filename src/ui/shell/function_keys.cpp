#include "ui/shell/function_keys.h"

#include "ui/framework/form_utilities.h"
#include "ui/framework/forms/base_form.h"

namespace dolvex {
namespace {

constexpr Qt::Key newRecordKey = Qt::Key_F2;

constexpr std::pair<Qt::Key, const char*> buttonKeys[] = {
    {Qt::Key_F1, "Kzcmdbutton1"},
    {Qt::Key_F3, "Pageframe1.Page1.Kzcmdbutton15"},
    {Qt::Key_F4, "Pageframe1.Page1.Kzcmdbutton4"},
    {Qt::Key_F5, "Pageframe1.Page1.Kzcmdbutton5"},
    {Qt::Key_F6, "Pageframe1.Page1.Kzcmdbutton2"},
    {Qt::Key_F7, "Kzcmdbutton4"},
    {Qt::Key_F8, "Pageframe1.Page1.Kzcmdbutton3"},
    {Qt::Key_F9, "Pageframe1.Page1.Kzcmdbutton7"},
    {Qt::Key_F10, "Pageframe1.Page1.Kzcmdbutton17"},
};

void pressMember(Desktop& desktop, const char* member)
{
    Form* form = desktop.activeForm();
    if (auto* button = form ? qobject_cast<QAbstractButton*>(findMember(*form, member)) : nullptr)
        form->perform([&] { form->press(*button); });
}

void startNewRecord(Desktop& desktop)
{
    if (auto* form = dynamic_cast<BaseForm*>(desktop.activeForm())) {
        form->perform([form] {
            if (form->settleControls())
                form->cmdNew();
        });
    }
}

} // namespace

void bindFunctionKeys(Desktop& desktop)
{
    desktop.keyboard().bind(newRecordKey, [&desktop] { startNewRecord(desktop); });
    for (const auto& key : buttonKeys)
        desktop.keyboard().bind(key.first, [&desktop, &key] { pressMember(desktop, key.second); });
}

void unbindFunctionKeys(Desktop& desktop)
{
    desktop.keyboard().unbind(newRecordKey);
    for (const auto& [key, member] : buttonKeys)
        desktop.keyboard().unbind(key);
}

} // namespace dolvex
