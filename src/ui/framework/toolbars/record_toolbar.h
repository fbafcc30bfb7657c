#pragma once

#include "ui/framework/toolbars/tool_bar.h"

namespace dolvex {

/// Moves through the active form's table, adds, deletes, reverts and saves its rows, and closes the form.
/// Making one binds the hot keys of its buttons for the rest of the run.
class RecordToolBar : public ToolBar {
public:
    /// These take the explorer along.
    void disablemovs() { setMovementsEnabled(false); }
    void enablemovs() { setMovementsEnabled(true); }

protected:
    RecordToolBar(Context& context, Skin skin);

private:
    struct Command;

    void addCommand(const QString& member);
    void run(const Command& command);
    void closeActiveForm();
    void setMovementsEnabled(bool enabled);
};

using kztoolbar3d = Skinned<RecordToolBar, Skin::Images>;
using kztoolbarweb = Skinned<RecordToolBar, Skin::LargeImages>;
using kztoolbar = Skinned<RecordToolBar, Skin::Buttons>;
using kztoolbars = Skinned<RecordToolBar, Skin::ButtonsWithChange>;

/// Each clicks one button of `otoolbar`, if there is such a bar and it has that button.
void hkPrimero(Context& context);   ///< CTRL+P
void hkAnterior(Context& context);  ///< CTRL+A
void hkSiguiente(Context& context); ///< CTRL+S
void hkUltimo(Context& context);    ///< CTRL+U
void hkEliminar(Context& context);  ///< CTRL+E
void hkNuevo(Context& context);     ///< CTRL+N
void hkDeshacer(Context& context);  ///< CTRL+D
void hkGuardar(Context& context);   ///< CTRL+G
void hkSalir(Context& context);     ///< CTRL+K
void hkModificar(Context& context); ///< CTRL+M

} // namespace dolvex
