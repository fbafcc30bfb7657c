/*
 * Ties Qt's combo box, list and spin box to a ControlSource: display() turns the source's value
 * into a selection or a number, entered() turns the widget's state back into a value, and the
 * change signals lead to valueChosen(). Qt counts rows from 0 and numeric sources from 1, so both
 * directions shift by one, and 0 stands for no row. Refilling a list blocks its signals and then
 * refreshes, so the source decides which row is chosen.
 */
#include "ui/framework/controls/choices.h"

#include "ui/framework/forms/base_form.h"

#include <QLineEdit>

namespace dolvex {

// kzcombo

kzcombo::kzcombo(Context& context, ControlSource source)
    : Lockable(context, std::move(source))
{
    setInsertPolicy(NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(AdjustToContents);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { valueChosen(); });
    connect(this, &QComboBox::editTextChanged, this, [this] { valueChosen(); });
    BoundControl::Refresh();
}

void kzcombo::setRows(const QStringList& rows)
{
    // clear() and addItems() change the current index, which would reach valueChosen() as if the
    // user had chosen. The blocker lasts through Refresh() too.
    const QSignalBlocker notTheUsersChange(this);
    clear();
    addItems(rows);
    Refresh();
}

void kzcombo::setLocked(bool locked)
{
    BoundControl::setLocked(locked);
    if (lineEdit())
        lineEdit()->setReadOnly(locked);
}

void kzcombo::display(const Value& value)
{
    if (source().field().isNumeric())
        return setCurrentIndex(static_cast<int>(value.integer()) - 1);
    if (currentText().trimmed() == value.text().trimmed()) // a blank that has just been typed must stay
        return;
    // A text outside the list gives index -1; setEditText() then still shows it if the box is
    // editable, and does nothing otherwise.
    setCurrentIndex(findText(value.text()));
    setEditText(value.text());
}

std::optional<Value> kzcombo::entered() const
{
    return source().field().isNumeric() ? Value(currentIndex() + 1) : Value(currentText());
}

kzcomboindices::kzcomboindices(Context& context, const QStringList& aDescripciones, QStringList aIndices)
    : kzcombo(context, ControlSource::own(0))
    , m_indices(std::move(aIndices))
{
    setRows(aDescripciones);
}

void kzcomboindices::InteractiveChange()
{
    // The index is -1 when nothing is chosen, and there may be fewer tags than descriptions.
    if (currentIndex() < 0 || currentIndex() >= m_indices.size())
        return;
    IndiceSeleccionado = m_indices[currentIndex()];
    context().station.areas.current().setOrder(IndiceSeleccionado);
    refreshControls(*parentWidget());
    if (onLeave)
        onLeave();
    if (auto* form = dynamic_cast<BaseForm*>(Form::of(this)); form && form->indiceactual)
        form->indiceactual = IndiceSeleccionado;
}

void kzcomboqry::InteractiveChange()
{
    if (auto* form = dynamic_cast<QueryForm*>(Form::of(this))) {
        // Set before the call, so that Requery() can tell which cell has changed.
        form->sCampoActual = source().name();
        form->Requery(controlValue());
    }
}

// kzlistbox

kzlistbox::kzlistbox(Context& context, ControlSource source)
    : Lockable(context, std::move(source))
{
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { valueChosen(); });
    BoundControl::Refresh();
}

void kzlistbox::setRows(const QStringList& rows)
{
    const QSignalBlocker notTheUsersChange(this);
    clear();
    addItems(rows);
    Refresh();
}

void kzlistbox::display(const Value& value)
{
    if (source().field().isNumeric())
        return setCurrentRow(static_cast<int>(value.integer()) - 1);
    if (entered() != value)
        setCurrentItem(findItems(value.text(), Qt::MatchExactly).value(0));
}

std::optional<Value> kzlistbox::entered() const
{
    const QListWidgetItem* chosen = selectedItems().value(0);
    // Without a selection, chosen is null, row() gives -1 and the value is 0.
    if (source().field().isNumeric())
        return row(chosen) + 1;
    return chosen ? chosen->text() : QString();
}

bool kzlistbox::viewportEvent(QEvent* event)
{
    // A drag selects rows as well, so a locked list also swallows mouse moves; the wheel goes
    // through, to let it scroll.
    const bool chooses = refuses(*event) || (isLocked() && event->type() == QEvent::MouseMove);
    return (chooses && event->type() != QEvent::Wheel) || QListWidget::viewportEvent(event);
}

// kzspinner

kzspinner::kzspinner(Context& context, ControlSource source, int lowest, int highest)
    : Bound(context, std::move(source))
{
    // The range must precede Refresh(), because setValue() clamps: within Qt's default of 0 to 99,
    // a 250 would become 99. The signal is connected last, so that showing the first value is no
    // choice.
    setRange(lowest, highest);
    setAlignment(Qt::AlignRight);
    setKeyboardTracking(false);
    setCorrectionMode(CorrectToNearestValue);
    BoundControl::Refresh();
    connect(this, &QSpinBox::valueChanged, this, [this] { valueChosen(); });
}

void kzspinner::setLocked(bool locked)
{
    BoundControl::setLocked(locked);
    setReadOnly(locked);
}

void kzspinner::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    selectAll(); // typing replaces the number
}

/// Qt would refuse the digit that takes a number above the highest, and keep the digits before it.
QValidator::State kzspinner::validate(QString& input, int& cursor) const
{
    // With a maximum of 50, "75" is accepted here and valueFromText() makes it 50; "500" is longer
    // than the maximum and goes to Qt's own check.
    const bool isAbove = input.toInt() > maximum() && input.size() <= textFromValue(maximum()).size();
    return isAbove ? QValidator::Acceptable : QSpinBox::validate(input, cursor);
}

int kzspinner::valueFromText(const QString& text) const
{
    return std::clamp(text.toInt(), minimum(), maximum());
}

} // namespace dolvex
