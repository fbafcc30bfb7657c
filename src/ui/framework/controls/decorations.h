#pragma once

#include "ui/framework/controls/edit_box.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/controls/text_box.h"

/// Controls with a bevel or a shadow. When first shown, each adds plain pieces to its parent, named after
/// itself; the pieces then follow the control wherever its layout puts it.
namespace dolvex {

/// "red,green,blue"
QColor colorFromText(const QString& components);

/// Adds the two strips of a drop shadow, "name_1" and "name_2" with \a separator for the "_".
void addDropShadow(QWidget& control, const QString& separator, int offset, const QColor& color);

/// Runs Init() before the control is first shown, when it has its name, its parent and its properties.
template <typename Widget>
class Decorated : public Widget {
public:
    using Widget::Widget;

    /// Adds nothing when the decoration is there already.
    virtual void Init() = 0;

protected:
    void showEvent(QShowEvent* event) override
    {
        Init();
        Widget::showEvent(event);
    }
};

template <typename Widget>
class Shadowed : public Decorated<Widget> {
public:
    using Decorated<Widget>::Decorated;

    void Init() override { addDropShadow(*this, separator(), nOffset, colorFromText(cShadowColor)); }

    int nOffset = 7;
    QString cShadowColor = "128,128,128";

private:
    static QString separator() { return std::is_same_v<Widget, kzshape> ? "__" : "_"; }
};

using shadowbox = Shadowed<kzshape>;
using shadoweditbox = Shadowed<kzeditbox>;
using shadowtextbox = Shadowed<TextBox>;

class shadowlabel : public Decorated<kzlabel> {
public:
    explicit shadowlabel(const QString& caption = "ShadowLabel");

    void Init() override;
    /// The shadow takes the label's caption.
    void Refresh() override;
    void Refresh(const QString& caption);

    int nOffset = 2;
    QString cShadowColor = "128,128,128";
    bool lIsInit = true;
};

/// A raised or sunken box.
class box3d : public Decorated<kzshape> {
public:
    void Init() override;

    int borderWidth = 3;
    bool lRaised = true;
    bool lShowOutline = true;
};

} // namespace dolvex
