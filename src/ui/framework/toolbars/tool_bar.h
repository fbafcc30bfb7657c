#pragma once

#include "ui/framework/context.h"

#include <QToolBar>

class QToolButton;

namespace dolvex {

class BaseForm;

/// The looks in which a toolbar comes. Some bring rules of their own.
enum class Skin {
    Images,
    LargeImages,
    Buttons,
    ButtonsWithChange, ///< For the record toolbar alone.
};

/// A bar of picture buttons that act on whatever form is active. They never take the focus from it.
class ToolBar : public QToolBar {
public:
    /// Puts the bar at the top of the main window, which owns it from then on.
    void dock();
    /// Clicks the button of that name; nothing happens when the bar has none, or when it is disabled.
    void click(const QString& member) const;
    /// A button that the bar lacks is passed over.
    void setButtonEnabled(const QString& member, bool enabled);

protected:
    ToolBar(Context& context, const QString& caption, Skin skin = Skin::Images);

    Context& context() const { return m_context; }
    Skin skin() const { return m_skin; }
    bool hasCommandButtons() const { return m_skin == Skin::Buttons || m_skin == Skin::ButtonsWithChange; }
    QToolButton* addButton(const QString& member, const QString& pictureName, const QString& tip,
                           Guard::Step action);
    /// The active form, if it is one that carries `ctoolbar`.
    BaseForm* markedForm() const;

private:
    Context& m_context;
    const Skin m_skin;
};

template <typename Bar, Skin look>
class Skinned : public Bar {
public:
    explicit Skinned(Context& context)
        : Bar(context, look)
    {}
};

/// An empty bar.
class kztoolbarcc3d : public ToolBar {
public:
    explicit kztoolbarcc3d(Context& context);
};

/// Makes the edit toolbar, the record toolbar and the explorer, and docks them in that order.
void createToolbars(Context& context);

} // namespace dolvex
