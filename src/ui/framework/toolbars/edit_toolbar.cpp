/*
 * Each button queues Ctrl plus the letter of its command on the desktop's keyboard, so the bar has
 * no cut, copy, paste or undo code of its own. One table serves the constructor, which makes the
 * buttons, and Refresh, which finds them again by member name to enable or disable them.
 */
#include "ui/framework/toolbars/edit_toolbar.h"

#include "ui/framework/form_utilities.h"

namespace dolvex {
namespace {

struct Naming {
    const char* member;
    const char* tip;
};

struct EditCommand {
    Qt::Key letter;
    const char* picture;
    Naming image;
    Naming button;
};

constexpr EditCommand commands[] = {
    {Qt::Key_X, "tb_mcortar", {"cmdCut", "Cortar CTRL+X"}, {"cmdcut", "Cortar"}},
    {Qt::Key_C, "tb_copiar", {"cmdCopy", "Copiar CTRL+C"}, {"cmdCopy", "Copiar"}},
    {Qt::Key_V, "tb_pegar", {"cmdPaste", "Pegar CTRL+V"}, {"cmdPaste", "Pegar"}},
    {Qt::Key_Z, "tb_undo", {"Image1", "Desahacer CTRL+Z"}, {"cmdUndo", "Deshacer"}},
};

} // namespace

EditToolBar::EditToolBar(Context& context, Skin skin)
    : ToolBar(context, skin == Skin::LargeImages ? "Barra de herramientas de edicion" : "Edición", skin)
{
    for (const EditCommand& command : commands) {
        if (command.letter == Qt::Key_Z)
            addSeparator();
        // Refresh must choose between the two names in the same way, since a name the bar lacks is
        // passed over without a sign: Key_X is "cmdCut" in one case and "cmdcut" in the other.
        const Naming& naming = hasCommandButtons() ? command.button : command.image;
        addButton(naming.member, command.picture, naming.tip,
                  [&context, &command] { context.desktop.keyboard().queue(Qt::CTRL | command.letter); });
    }
    Refresh();
}

void EditToolBar::Refresh()
{
    for (const EditCommand& command : commands)
        setButtonEnabled(hasCommandButtons() ? command.button.member : command.image.member,
                         !FormIsObject(context().desktop));
}

} // namespace dolvex
