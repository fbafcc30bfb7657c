#pragma once

#include "ui/framework/toolbars/tool_bar.h"

namespace dolvex {

/// Presses the keys of cut, copy, paste and undo for the control that has the focus.
class kztoolbaredit3d : public ToolBar {
public:
    explicit kztoolbaredit3d(Context& context);
};

} // namespace dolvex
