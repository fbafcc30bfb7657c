#pragma once

#include "ui/framework/controls/bound_control.h"
#include "ui/framework/controls/text_entry.h"

#include <QLineEdit>

namespace dolvex {

/// How one class of the text-box family differs from a plain box.
struct TextBoxKind {
    enum class Codes {
        Free,     ///< A character field takes any text.
        Usual,    ///< No more than its width, in capitals unless the installation has CFG_DESDEQUERMATO.
        Capitals, ///< No more than its width, always in capitals.
    };
    enum class Calendar { None, FromField, FromToday };

    const char16_t* mask = nullptr; ///< For a numeric source.
    /// A number that does not fit is refused whole, on leaving, and not key by key. Otherwise the first
    /// digits of a bar code would pass for a quantity, and "1O0" for 10.
    bool strict = false;
    /// What is typed is taken even where it reads as what the box showed: a price shown to the cent may stand
    /// for more decimals, which typing it must drop.
    bool typedIsValue = false;
    Codes codes = Codes::Free;
    bool leadingZeros = false;
    Calendar calendar = Calendar::None; ///< Opened by a double click.
    bool editMenu = true;
    const char* tip = "";
};

/// A one-line box for a text, a number or a date, as its source's type says.
///
/// Made for fast typing: entering the box selects its text, so that typing replaces the value; a key that
/// would not fit is refused with a beep; Enter moves on, but not from half a date.
class TextBox : public Bound<QLineEdit> {
public:
    TextBox(Context& context, ControlSource source, const TextBoxKind& kind = {});

    void setCapitals(bool capitals) { m_entry.capitals = capitals; }
    void setLocked(bool locked) override;
    /// Says what is wrong when the typing is no value: a key that depends on it would otherwise seem dead.
    bool flush() override { return mayLeave() && Bound::flush(); }

    QSize sizeHint() const override;

protected:
    bool typesCapitals() const { return m_entry.capitals; }

    void display(const Value& value) override;
    std::optional<Value> entered() const override;
    bool isEdited() const override { return text() != m_displayed || (m_kind.typedIsValue && isModified()); }
    /// With the value selected, for it to be typed again.
    void takeFocusBack() override;

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class Validator;

    /// Whether what is typed into the box as it is entered takes the place of its value.
    bool replacesValue() const { return m_entry.field.isNumeric() || m_entry.field.type == FieldType::Date; }
    bool keepsSelectionFor(const QDropEvent& drag) const;
    bool mayLeave();
    void pickDate();

    const TextBoxKind m_kind;
    TextEntry m_entry;
    QString m_displayed;
    bool m_typing = false; ///< The box has the focus, or has lent it to a menu or a message.
    bool m_enteredByClick = false;
};

template <const TextBoxKind& kind>
class TextBoxOfKind : public TextBox {
public:
    explicit TextBoxOfKind(Context& context, ControlSource source = {})
        : TextBox(context, std::move(source), kind)
    {}
};

namespace text_box_kinds {

using Codes = TextBoxKind::Codes;
using Calendar = TextBoxKind::Calendar;

inline constexpr TextBoxKind general{.codes = Codes::Usual};
inline constexpr TextBoxKind zeroFilled{.codes = Codes::Usual, .leadingZeros = true};
inline constexpr TextBoxKind date{.calendar = Calendar::FromField, .tip = "Fecha de captura"};
inline constexpr TextBoxKind today{.calendar = Calendar::FromToday, .editMenu = false};
inline constexpr TextBoxKind dateTime{
    .calendar = Calendar::FromField, .editMenu = false, .tip = "Fecha y hora"};
inline constexpr TextBoxKind whole{.mask = u"###,###,###", .codes = Codes::Capitals};
inline constexpr TextBoxKind money2{.mask = u"$$$,$$$,$$$.$$"};
inline constexpr TextBoxKind money3{.mask = u"$$$,$$$,$$$.$$$"};
inline constexpr TextBoxKind money4{.mask = u"$$$,$$$,$$$.$$$$"};
inline constexpr TextBoxKind money8{.mask = u"$$$,$$$,$$$.$$$$$$$$"};
inline constexpr TextBoxKind number2{.mask = u"###,###,###.##"};
inline constexpr TextBoxKind number4{.mask = u"##,###.####"};
inline constexpr TextBoxKind number6{.mask = u"###,###,###.######"};

} // namespace text_box_kinds

using kztextbox = TextBoxOfKind<text_box_kinds::general>;
using kztextboxcerosizq = TextBoxOfKind<text_box_kinds::zeroFilled>;
using kztextboxdate = TextBoxOfKind<text_box_kinds::date>;
using kzdate = TextBoxOfKind<text_box_kinds::today>;
using kztextboxdatetime = TextBoxOfKind<text_box_kinds::dateTime>;
using kztextboxentero = TextBoxOfKind<text_box_kinds::whole>;
using kztextboxmoneda = TextBoxOfKind<text_box_kinds::money2>;
using kztextboxmoneda3 = TextBoxOfKind<text_box_kinds::money3>;
using kztextboxmoneda44 = TextBoxOfKind<text_box_kinds::money4>;
using kztextboxmoneda4 = TextBoxOfKind<text_box_kinds::money8>;
using kztextboxnumdec = TextBoxOfKind<text_box_kinds::number2>;
using kztextboxnumdec4 = TextBoxOfKind<text_box_kinds::number4>;
using kztextboxnumdec6 = TextBoxOfKind<text_box_kinds::number6>;

} // namespace dolvex
