/*
 * Holds what the toolbars share: a frame sized by look, buttons whose presses run through the
 * desktop's guard, and access to them by name. addButton stores the member name as object name,
 * and click and setButtonEnabled search by it, so hot keys and refreshes depend on exact spelling,
 * case included.
 */
#include "ui/framework/toolbars/tool_bar.h"

#include "ui/desktop/looks.h"
#include "ui/framework/forms/base_form.h"
#include "ui/framework/toolbars/edit_toolbar.h"
#include "ui/framework/toolbars/explorer_toolbar.h"
#include "ui/framework/toolbars/record_toolbar.h"

#include <QToolButton>

namespace dolvex {

ToolBar::ToolBar(Context& context, const QString& caption, Skin skin)
    : QToolBar(caption)
    , m_context(context)
    , m_skin(skin)
{
    setFloatable(false); // a floating bar would be a second top-level window
    const int side = hasCommandButtons() ? 16 : skin == Skin::LargeImages ? 32 : 22;
    setIconSize({side, side});
    if (hasCommandButtons()) {
        setBackgroundRole(QPalette::Button);
        setAutoFillBackground(true);
    }
}

void ToolBar::dock()
{
    m_context.desktop.window().addToolBar(Qt::TopToolBarArea, this);
    show();
}

QToolButton* ToolBar::addButton(const QString& member, const QString& pictureName, const QString& tip,
                                Guard::Step action)
{
    // The tip is given as the action's text, which Qt also shows as tooltip when none is set.
    QAction* command = addAction(picture(pictureName), tip, this, [this, action = std::move(action)] {
        m_context.desktop.guard().run(action);
    });
    // The bar creates this widget when the action is added, so it cannot be asked for earlier.
    auto* button = qobject_cast<QToolButton*>(widgetForAction(command));
    button->setObjectName(member);
    button->setAutoRaise(!hasCommandButtons());
    return button;
}

void ToolBar::click(const QString& member) const
{
    if (auto* button = findChild<QToolButton*>(member))
        button->click();
}

void ToolBar::setButtonEnabled(const QString& member, bool enabled)
{
    // Set on the action, whose state the button follows; a state set on the button alone could be
    // overwritten at the action's next change.
    if (auto* button = findChild<QToolButton*>(member))
        button->defaultAction()->setEnabled(enabled);
}

BaseForm* ToolBar::markedForm() const
{
    // The cast gives null both without an active form and for one of another type.
    auto* form = dynamic_cast<BaseForm*>(m_context.desktop.activeForm());
    return form && form->ctoolbar ? form : nullptr;
}

kztoolbarcc3d::kztoolbarcc3d(Context& context)
    : ToolBar(context, "Toolbar1")
{}

void createToolbars(Context& context)
{
    const auto docked = [](auto* bar, const char* name) {
        bar->setObjectName(name);
        bar->dock();
        return bar;
    };
    context.otoolbaredit = docked(new kztoolbaredit3d(context), "otoolbaredit");
    context.otoolbar = docked(new kztoolbar3d(context), "otoolbar");
    context.oToolExplora = docked(new kztoolexp3d(context), "oToolExplora");
}

} // namespace dolvex
