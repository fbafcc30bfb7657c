#include "ui/framework/toolbars/edit_toolbar.h"

namespace dolvex {

kztoolbaredit3d::kztoolbaredit3d(Context& context)
    : ToolBar(context, "Edición")
{
    const auto pressing = [&keyboard = context.desktop.keyboard()](Qt::Key letter) {
        return [&keyboard, letter] { keyboard.queue(Qt::CTRL | letter); };
    };
    addButton("cmdCut", "tb_mcortar", "Cortar CTRL+X", pressing(Qt::Key_X));
    addButton("cmdCopy", "tb_copiar", "Copiar CTRL+C", pressing(Qt::Key_C));
    addButton("cmdPaste", "tb_pegar", "Pegar CTRL+V", pressing(Qt::Key_V));
    addSeparator();
    addButton("Image1", "tb_undo", "Desahacer CTRL+Z", pressing(Qt::Key_Z));
}

} // namespace dolvex
