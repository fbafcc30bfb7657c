#pragma once

#include "ui/desktop/form.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/controls/text_box.h"

/// What the till's forms are put together from, so that they all look alike.
namespace dolvex {

inline constexpr char16_t moneyMask[] = u"$$$,$$$,$$$.$$";
inline constexpr char16_t quantityMask[] = u"9999999.9999";

/// The backgrounds of rows.
namespace tint {
inline constexpr QColor yellow(255, 255, 204);
inline constexpr QColor green(175, 243, 215);
inline constexpr QColor red(244, 210, 210);
inline constexpr QColor grey(221, 221, 221);
} // namespace tint

/// An amount in large figures, which shrink as far as they must to fit.
class AmountBox : public TextBox {
public:
    /// \a scale is the size of the figures over that of the text around them.
    AmountBox(Context& context, ControlSource source, qreal scale, const char16_t* mask = moneyMask);

    /// Read-only, in light figures on a dark ground.
    void showAsTotal();
    /// For the change: a negative one is what the payment lacks, and is shown as that, under
    /// \a shortfallCaption and in red.
    void showShortfall(QLabel& caption, const QString& shortfallCaption);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void display(const Value& value) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont largestFont() const;
    void fitFigures();

    const qreal m_scale;
    QPointer<QLabel> m_caption;
    QString m_changeCaption;
    QString m_shortfallCaption;
};

/// A function key and what it does. A click on either runs \a action, if there is one.
class KeyCaption : public QWidget {
public:
    KeyCaption(Context& context, const QString& key, const QString& caption, Guard::Step action = {});

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Desktop& m_desktop;
    Guard::Step m_action;
};

struct ButtonFace {
    const char* member; ///< Null where no function key looks for it.
    const char* caption;
    const char* picture = nullptr;
    const char* tip = "";
};

kzcmdbutton* newButton(Context& context, const ButtonFace& face, Guard::Step action);
/// A caption that stands back behind the value that it names.
kzlabel* newCaption(const QString& text);
void makeBold(QWidget& widget);
/// The forms are drawn for a small screen. With \a room to spare their text grows, and does not just spread.
void growText(Form& form, QSize room);
/// The same for a dialog, by the room that the sale form has.
void growText(Form& dialog);

} // namespace dolvex
