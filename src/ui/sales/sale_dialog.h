#pragma once

#include "ui/framework/forms/entry_form.h"
#include "ui/sales/till_controls.h"

namespace dolvex {

/// A dialog over the sale that is current in the sale form. It has no rows of its own to add, delete or
/// move between.
class SaleDialog : public kzforma {
public:
    Navigation cmdGoTop() override { return FILE_OK; }
    Navigation cmdPrev() override { return FILE_OK; }
    Navigation cmdNextReg() override { return FILE_OK; }
    Navigation cmdGoBottom() override { return FILE_OK; }
    bool cmdNew() override { return true; }
    bool cmdDelete() override { return true; }

    void Activate() override { Refresh(); }

protected:
    SaleDialog(Context& context, const QString& name, const QString& caption)
        : kzforma(context, caption)
    {
        setObjectName(name);
        growText(*this);
    }
};

} // namespace dolvex
