#pragma once

#include "ui/framework/toolbars/tool_bar.h"

namespace dolvex {

/// Presses the keys of cut, copy, paste and undo for the control that has the focus.
class EditToolBar : public ToolBar {
public:
    /// The buttons serve only while no form is active. A bar is refreshed when it is made: the one of
    /// start-up before any form is open.
    void Refresh();

protected:
    EditToolBar(Context& context, Skin skin);
};

using kztoolbaredit3d = Skinned<EditToolBar, Skin::Images>;
using kztoolbareditweb = Skinned<EditToolBar, Skin::LargeImages>;
using kztoolbaredit = Skinned<EditToolBar, Skin::Buttons>;

} // namespace dolvex
