#pragma once

#include "station/station.h"
#include "ui/desktop/desktop.h"

namespace dolvex {

class kzprogress;
class ToolBar;

/// What every form and control is built in.
struct Context {
    Desktop& desktop;
    Station& station;

    /// Null until the start-up has made them; the main window owns them.
    ToolBar* otoolbar = nullptr;
    ToolBar* otoolbaredit = nullptr;
    ToolBar* oToolExplora = nullptr;
    kzprogress* oprogreso = nullptr;
    QWidget* oMenuP = nullptr; ///< The home panel.
    Form* oBusca = nullptr;    ///< The search dialog, while it is open.
};

} // namespace dolvex
