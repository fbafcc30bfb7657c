#pragma once

#include "ui/framework/toolbars/tool_bar.h"

namespace dolvex {

/// Presses the keys of cut, copy, paste and undo for the control that has the focus.
class EditToolBar : public ToolBar {
protected:
    EditToolBar(Context& context, Skin skin);
};

using kztoolbaredit3d = Skinned<EditToolBar, Skin::Images>;
using kztoolbareditweb = Skinned<EditToolBar, Skin::LargeImages>;
using kztoolbaredit = Skinned<EditToolBar, Skin::Buttons>;

} // namespace dolvex
