/*
 * Runs a one-line box bound to a field, with one TextEntry, built by entryFor(), as the rule for
 * showing, admitting and reading its text. A value comes in through display(), which keeps the
 * text in m_displayed, and goes out through entered(); between the two the validator judges each
 * edit. Whatever differs from m_displayed counts as typed. m_typing chooses between the plain form
 * for editing and the masked one, so the focus handlers must set it before they call Refresh().
 */
#include "ui/framework/controls/text_box.h"

#include "base/text.h"
#include "ui/framework/forms/calendar.h"
#include "ui/framework/menus.h"

#include <QMimeData>
#include <QValidator>

namespace dolvex {
namespace {

TextEntry entryFor(const ControlSource& source, const TextBoxKind& kind, const Settings& settings)
{
    TextEntry entry{.field = source.field(), .strict = kind.strict};
    // Whatever type the source reports, even when the box was made without one, this kind works as
    // a date.
    if (kind.calendar == TextBoxKind::Calendar::FromToday)
        entry.field.type = FieldType::Date;
    // A mask is dropped for a field that is not numeric. A kztextboxentero on a character field
    // therefore follows its codes setting instead: capitals, and no more than the field's width.
    if (kind.mask && entry.field.isNumeric())
        entry.mask = NumberMask(kind.mask);
    if (kind.codes != TextBoxKind::Codes::Free && entry.field.type == FieldType::Character) {
        entry.longest = entry.field.width;
        entry.capitals = kind.codes == TextBoxKind::Codes::Capitals || !settings.CFG_DESDEQUERMATO;
    }
    return entry;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Answers Acceptable or Invalid and never Intermediate, so half a date passes here. Holding it
// back is the task of mayLeave().
class TextBox::Validator final : public QValidator {
public:
    explicit Validator(TextBox& box)
        : QValidator(&box)
        , m_box(box)
    {}

    State validate(QString& input, int& cursor) const override
    {
        // What display() sets must pass untouched, though it may carry the mask's characters or be
        // longer than typing allows.
        if (input == m_box.m_displayed)
            return Acceptable;
        const std::optional<QString> admitted = m_box.m_entry.admitted(input);
        if (!admitted)
            return shortensOverlongValue(input) ? Acceptable : Invalid;
        // The cursor moves along with the characters put in before it: "20241" becomes "2024.1",
        // and the cursor goes from 5 to 6.
        cursor += static_cast<int>(admitted->size() - input.size());
        input = *admitted;
        return Acceptable;
    }

private:
    /// A stored value that never fitted must still be open to correction.
    bool shortensOverlongValue(const QString& input) const
    {
        const TextEntry& entry = m_box.m_entry;
        // With longest at 5 and eight characters shown, other texts of six or seven still pass, so
        // the value can be cut down key by key, while nine are refused.
        return !entry.admitted(m_box.m_displayed) && input.size() < m_box.m_displayed.size()
               && entry.read(input);
    }

    const TextBox& m_box;
};

TextBox::TextBox(Context& context, ControlSource source, const TextBoxKind& kind)
    : Bound(context, std::move(source))
    , m_kind(kind)
    , m_entry(entryFor(this->source(), kind, context.station.settings))
{
    setToolTip(kind.tip);
    setValidator(new Validator(*this));
    if (m_entry.field.isNumeric())
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A line edit claims spare width by default. A box for a short field of known type leaves it
    // to its neighbours.
    if (m_entry.field.type != FieldType::Any && m_entry.field.type != FieldType::Memo
        && m_entry.field.width < 30)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(this, &QLineEdit::inputRejected, this, [&desktop = context.desktop] { desktop.beep(); });
    // Qt sends textEdited for typing but not for setText(), so showing a value does not set off
    // onChange. The test runs at each edit, which lets onChange be assigned after construction.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (onChange)
            this->context().desktop.defer(*this, onChange);
    });

    // Written before the Refresh() below, which then shows it. Today's date thus replaces what the
    // source held.
    if (kind.calendar == TextBoxKind::Calendar::FromToday)
        this->source().write(context.station.clock.today());
    BoundControl::Refresh();
}

void TextBox::setLocked(bool locked)
{
    BoundControl::setLocked(locked);
    // The other methods ask isReadOnly() whether the box is locked, so the two states must change
    // together.
    setReadOnly(locked);
}

QSize TextBox::sizeHint() const
{
    // Two characters are added as a margin: a character field of width 8 gets room for ten "H",
    // one of width 50 is cut to 36 and gets 38. A width of 0 keeps Qt's own hint.
    QSize size = QLineEdit::sizeHint();
    const Field& field = m_entry.field;
    const int characters = field.isNumeric()               ? 14
                           : field.type == FieldType::Date ? 10
                                                           : std::min(field.width, 36);
    if (characters > 0)
        size.setWidth(fontMetrics().horizontalAdvance(
            QString(characters + 2, field.type == FieldType::Character ? 'H' : '0')));
    return size;
}

void TextBox::display(const Value& value)
{
    // Recorded before setText(), because the validator compares against it while the text is being
    // set. A read-only box keeps the masked form even with the focus.
    m_displayed = m_typing && !isReadOnly() ? m_entry.editable(value) : m_entry.shown(value);
    setModified(false); // nothing is typed over what is shown now
    // Returning here spares the cursor, the selection and the undo history, which setText() would
    // reset.
    if (text() == m_displayed)
        return;
    setText(m_displayed);
    if (m_typing)
        selectAll();
    else
        setCursorPosition(0);
}

std::optional<Value> TextBox::entered() const
{
    // A blank code is not filled, so an emptied box does not turn into a row of zeros.
    if (m_kind.leadingZeros && m_entry.longest > 0 && !isBlank(text()))
        return zeroFilled(text().trimmed(), m_entry.longest);
    return m_entry.read(text());
}

bool TextBox::mayLeave()
{
    // An untouched box can be left even if its stored value would not read. Plain text always
    // reads, so what fails below is a number or a date.
    if (!isEdited() || entered())
        return true;
    context().desktop.beep();
    context().desktop.notice(m_entry.field.isNumeric() ? "El número no es válido."
                                                       : "La fecha no es válida. Escríbala como AAAA.MM.DD.");
    selectAll();
    return false;
}

void TextBox::takeFocusBack()
{
    BoundControl::takeFocusBack();
    if (hasFocus())
        selectAll();
}

bool TextBox::event(QEvent* event)
{
    // Tab must be caught here, since QWidget::event() uses it to move the focus before
    // keyPressEvent() would see it. Returning true consumes the key, and the focus stays.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((isEnter(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab) && !mayLeave())
            return true;
    }
    return QLineEdit::event(event);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // m_typing was still true if the focus had only been lent to a menu or a message. Text typed
    // before that is not stored yet, and the Refresh() below would overwrite it.
    if (std::exchange(m_typing, true) && isEdited())
        return;
    m_enteredByClick = event->reason() == Qt::MouseFocusReason;
    perform([this] { Refresh(); });
    if (event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    const bool lent = event->reason() == Qt::PopupFocusReason
                      || event->reason() == Qt::ActiveWindowFocusReason
                      || event->reason() == Qt::MenuBarFocusReason;
    m_typing = lent;
    // Done before Bound::focusOutEvent(), so that the base class already finds the filled code in
    // the box.
    if (m_kind.leadingZeros && !lent && !isReadOnly() && !context().desktop.isMovingFocus())
        setText(entered().value_or(text()).text()); // also for a stored code that was not typed over
    Bound::focusOutEvent(event);
    // Brings back the masked form. Text that still counts as edited was not taken, and stays for
    // correction.
    if (!lent && !isEdited())
        perform([this] { Refresh(); });
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->keyCombination() == (Qt::CTRL | Qt::Key_R) && !isReadOnly())
        return redo();
    // event() has let Enter through only after mayLeave(), so the text reads as a value by now.
    if (isEnter(event->key()))
        perform([this] { flush(); });

    // Put right before the box sees it: a correction by the validator would cost the undo history.
    QString typed = m_entry.capitals ? event->text().toUpper() : event->text();
    if (m_entry.field.isNumeric() && event->keyCombination() == (Qt::KeypadModifier | Qt::Key_Comma))
        typed = '.';
    QKeyEvent corrected(event->type(), event->key(), event->modifiers(), typed, event->isAutoRepeat());
    QLineEdit::keyPressEvent(&corrected);
    // Qt offers an ignored key to the parent widget. Without this, a key that the line edit left
    // alone, such as Enter, would end here.
    event->setAccepted(corrected.isAccepted());
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    // Qt gives the focus before it delivers the click, so focusInEvent() has already selected the
    // value; passing the click on would undo that. The exchange stands first so that the flag is
    // cleared for text boxes too, and a second click places the cursor as usual.
    if (!std::exchange(m_enteredByClick, false) || !replacesValue())
        QLineEdit::mousePressEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool holdsDate = m_entry.field.type == FieldType::Date || m_entry.field.type == FieldType::DateTime;
    if (m_kind.calendar == TextBoxKind::Calendar::None || !holdsDate)
        return QLineEdit::mouseDoubleClickEvent(event);
    context().desktop.defer(*this, [this] { pickDate(); });
}

void TextBox::pickDate()
{
    if (isReadOnly())
        return context().desktop.tell("El campo es \"Solo Lectura\".", "Campo de Fecha");

    // The calendar starts from the source and not from the text, so a date just typed has to be
    // stored first.
    flush();
    const Value held = source().read();
    const bool fromField = m_kind.calendar == TextBoxKind::Calendar::FromField;
    const QDate start = fromField && !held.isEmpty() ? held.date() : context().station.clock.today();
    const QDate chosen = cale0(context(), start).value_or(QDate());
    // Choosing the day on which the calendar opened changes nothing, except for an empty field:
    // there the start was only today's date, and choosing it is a real answer.
    if (!chosen.isValid() || (chosen == start && !(fromField && held.isEmpty())))
        return;
    // A date with a time keeps its time: 2024.03.05 14:30 with the 9th chosen becomes 2024.03.09
    // 14:30.
    setControlValue(held.holds<QDateTime>() ? Value(QDateTime(chosen, held.dateTime().time()))
                                            : Value(chosen));
}

/// Qt would move the cursor along with the drag, and lose the selection that the text is to go over.
bool TextBox::keepsSelectionFor(const QDropEvent& drag) const
{
    return hasFocus() && hasSelectedText() && !isReadOnly() && drag.mimeData()->hasText();
}

void TextBox::dragEnterEvent(QDragEnterEvent* event)
{
    keepsSelectionFor(*event) ? event->acceptProposedAction() : QLineEdit::dragEnterEvent(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event)
{
    keepsSelectionFor(*event) ? event->acceptProposedAction() : QLineEdit::dragMoveEvent(event);
}

/// Where typed text would go: over the selection, and so over the value of a box for a number or a date that
/// the drop enters, while a text box that it enters takes it where it is dropped, as a click puts the cursor
/// there. The validator has its say as for keys.
void TextBox::dropEvent(QDropEvent* event)
{
    // Read before enterForDrop(), after which the box may have the focus in either case.
    const bool wasEntered = hasFocus();
    if (!event->mimeData()->hasText() || !enterForDrop())
        return event->ignore();
    if (!wasEntered && !replacesValue())
        deselect();
    if (!hasSelectedText())
        return QLineEdit::dropEvent(event);
    insert(event->mimeData()->text());
    event->acceptProposedAction();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_kind.editMenu)
        return;
    selectAll();
    meme(*this, event->globalPos());
}

} // namespace dolvex
