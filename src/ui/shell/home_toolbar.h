#pragma once

#include "ui/framework/toolbars/tool_bar.h"

namespace dolvex {

/// The home panel of earlier versions: a bar of pictures that does not look at the station's mode.
class botones2 final : public ToolBar {
public:
    explicit botones2(Context& context);

private:
    void monitorConnection();

    QAction* m_monitor;
};

} // namespace dolvex
