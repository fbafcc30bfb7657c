/*
 * The shared pieces of the till's pages and dialogs: amount boxes whose figures shrink to fit,
 * clickable key captions, and helpers that make buttons, captions and larger text. An amount box
 * refits its figures when a value is displayed, when the user types and when it is resized. Key
 * captions hand their action to the desktop to run later.
 */
#include "ui/sales/till_controls.h"

#include "ui/desktop/looks.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMdiArea>

namespace dolvex {
namespace {

constexpr QColor totalGround(0x22, 0x32, 0x46);
constexpr QColor shortfallFigures(0xb0, 0x1c, 0x1c);
constexpr int amountMargins = 16;

} // namespace

AmountBox::AmountBox(Context& context, ControlSource source, qreal scale, const char16_t* mask)
    : TextBox(context, std::move(source), {.mask = mask, .strict = true})
    , m_scale(scale)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTextMargins(3, 0, 3, 0);
    // textEdited reports typing only; values set by the program are fitted in display.
    connect(this, &QLineEdit::textEdited, this, &AmountBox::fitFigures);
}

void AmountBox::showAsTotal()
{
    setLocked(true);
    setFocusPolicy(Qt::ClickFocus);
    setFrame(false);
    QPalette colours = palette();
    // Selection colours equal the normal ones, so selected figures look no different.
    for (const QPalette::ColorRole ground : {QPalette::Base, QPalette::Highlight})
        colours.setColor(ground, totalGround);
    for (const QPalette::ColorRole figures : {QPalette::Text, QPalette::HighlightedText})
        colours.setColor(figures, Qt::white);
    setPalette(colours);
}

QFont AmountBox::largestFont() const
{
    // Starts from the parent's font, not the box's own, which fitFigures changes: otherwise each
    // fit would scale the last one. A parent at 13 pixels and a scale of 3.6 give 47.
    QFont large = parentWidget() ? parentWidget()->font() : QFont();
    large.setPixelSize(qRound(QFontInfo(large).pixelSize() * m_scale));
    large.setBold(true);
    return large;
}

QSize AmountBox::sizeHint() const
{
    const QFontMetrics large(largestFont());
    return {large.horizontalAdvance("$00,000.00") + amountMargins, large.height() + amountMargins / 2};
}

void AmountBox::showShortfall(QLabel& caption, const QString& shortfallCaption)
{
    // Only the pointer is kept, so the label must live as long as the box displays values. Its
    // present text becomes the caption for a change that is not negative.
    m_caption = &caption;
    m_changeCaption = caption.text();
    m_shortfallCaption = shortfallCaption;
}

void AmountBox::display(const Value& value)
{
    // Also while the box has the cursor, which a Tab past the payment gives it. The box is not edited for it:
    // what it shows then reads back as what it showed at its refresh.
    const bool isShortfall = m_caption && !value.isNull() && value.decimal() < 0;
    // A change of -35.50 is shown as 35.50 in red under the shortfall caption. The next value that
    // is not negative brings back the first caption and the default text colour.
    TextBox::display(isShortfall ? Value(-value.decimal()) : value);
    if (m_caption) {
        m_caption->setText(isShortfall ? m_shortfallCaption : m_changeCaption);
        QPalette colours = palette();
        colours.setColor(QPalette::Text, isShortfall ? shortfallFigures : QPalette().color(QPalette::Text));
        setPalette(colours);
    }
    fitFigures();
}

void AmountBox::resizeEvent(QResizeEvent* event)
{
    TextBox::resizeEvent(event);
    fitFigures();
}

void AmountBox::fitFigures()
{
    constexpr int smallest = 8;
    QFont fitting = largestFont();
    const int room = width() - amountMargins;
    // In a box 216 wide the room is 200; figures of 40 pixels that need 250 shrink to 40 * 200 /
    // 250 = 32. A box narrower than its margins has negative room, where an empty text also gets
    // here: hence the divisor of at least 1 and the lower limit of 8.
    if (const int needed = QFontMetrics(fitting).horizontalAdvance(text()); needed > room)
        fitting.setPixelSize(std::max(fitting.pixelSize() * room / std::max(needed, 1), smallest));
    if (fitting != font())
        setFont(fitting);
}

KeyCaption::KeyCaption(Context& context, const QString& key, const QString& caption, Guard::Step action)
    : m_desktop(context.desktop)
    , m_action(std::move(action))
{
    auto* keyLabel = new kzlabelinverso(key);
    keyLabel->setWordWrap(false);
    makeBold(*keyLabel);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(keyLabel, 0, Qt::AlignVCenter);
    layout->addWidget(new kzlabel(caption));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (m_action)
        setCursor(Qt::PointingHandCursor);
}

void KeyCaption::mousePressEvent(QMouseEvent* event)
{
    // Deferred, so that the action does not run inside the mouse event of this widget.
    if (m_action && event->button() == Qt::LeftButton)
        m_desktop.defer(*this, m_action);
}

kzcmdbutton* newButton(Context& context, const ButtonFace& face, Guard::Step action)
{
    auto* button = new kzcmdbutton(context, face.caption, std::move(action));
    // This is the name by which the key strip finds the button.
    button->setObjectName(face.member);
    button->setToolTip(face.tip);
    if (face.picture)
        button->setIcon(picture(face.picture));
    return button;
}

kzlabel* newCaption(const QString& text)
{
    auto* caption = new kzlabel(text);
    QPalette colours = caption->palette();
    QColor faint = colours.color(QPalette::WindowText);
    faint.setAlphaF(0.65F);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        colours.setColor(role, faint);
    caption->setPalette(colours);
    return caption;
}

void makeBold(QWidget& widget)
{
    QFont bold; // nothing else is set, so the size still follows the form's
    bold.setBold(true);
    widget.setFont(bold);
}

void growText(Form& form, QSize room)
{
    // The tighter direction decides: 1920 by 800 gives 1.5 and 1.25, so text grows by 1.25.
    // Smaller rooms never shrink it below the application's size. Starting from that font keeps
    // repeated calls from adding up.
    const qreal spare = std::min(room.width() / 1280.0, room.height() / 640.0);
    QFont text;
    text.setPointSizeF(QFontInfo(QApplication::font()).pointSizeF() * std::clamp(spare, 1.0, 1.5));
    form.body()->setFont(text);
}

void growText(Form& dialog)
{
    // The older sale form keeps its designed size, and its dialogs their text.
    const Form* sale = dialog.desktop().findWindow("frmCotiza");
    growText(dialog, sale ? sale->size() : dialog.desktop().window().formArea().size());
}

} // namespace dolvex
