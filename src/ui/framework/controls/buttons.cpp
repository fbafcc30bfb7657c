/*
 * Connects Qt's buttons to guarded actions and to bound values. A click on a check box or an
 * option goes through valueChosen(), which writes the source if the choice differs from what was
 * last shown. The signals used are those of clicks, so display() can set the buttons without
 * writing anything back.
 */
#include "ui/framework/controls/buttons.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QToolButton>

namespace dolvex {
namespace {

// The access key mark is no part of the stored value: "&Uno" is written and compared as "Uno".
QString plainCaption(const QAbstractButton& button)
{
    return button.text().remove('&');
}

// The buttons have no parent yet; the layout in OptionGroup's constructor gives them one.
QList<QAbstractButton*> newRadioButtons(const QStringList& captions)
{
    QList<QAbstractButton*> buttons;
    for (const QString& caption : captions)
        buttons.append(new QRadioButton(caption));
    return buttons;
}

QAbstractButton* newToggle(const QString& caption, const QString& tip)
{
    auto* button = new QToolButton;
    button->setText(caption);
    button->setToolTip(tip);
    button->setCheckable(true);
    return button;
}

} // namespace

kzcmdbutton::kzcmdbutton(Context& context, const QString& caption, Guard::Step action)
    : QPushButton(caption)
    , onClick(std::move(action))
{
    // onClick is looked up at each click, so a form may set or replace it after the button is
    // made.
    connect(this, &QPushButton::clicked, this, [this, &desktop = context.desktop] {
        if (onClick)
            desktop.perform(*this, onClick);
    });
}

kzchkbox::kzchkbox(Context& context, ControlSource source, const QString& caption)
    : Lockable(context, std::move(source))
{
    setText(caption);
    // display() and entered() can be called from here on, but not yet in the base class's
    // constructor, where they are still pure virtual.
    BoundControl::Refresh();
    connect(this, &QCheckBox::clicked, this, [this] { valueChosen(); });
}

OptionGroup::OptionGroup(Context& context, ControlSource source, const QList<QAbstractButton*>& buttons,
                         Qt::Orientation orientation)
    : Bound(context, std::move(source))
{
    auto* layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins({});
    for (QAbstractButton* button : buttons) {
        layout->addWidget(button);
        // The count already includes the button just added, so the numbers start at 1. The stretch
        // is a layout item too and therefore comes after the loop.
        m_group.addButton(button, layout->count());
    }
    layout->addStretch();
    BoundControl::Refresh();
    // A click has already moved the choice when this runs; a locked group puts it back from its
    // source.
    connect(&m_group, &QButtonGroup::idClicked, this, [this] { isLocked() ? Refresh() : valueChosen(); });
}

void OptionGroup::display(const Value& value)
{
    // The value's own type decides what is compared: 2 checks the second button, a text the button
    // with that caption. In a group of two, 3 leaves none checked.
    m_group.setExclusive(false); // or a value that names no button could not clear them all
    for (QAbstractButton* button : buttons())
        button->setChecked(value
                           == (value.isNumber() ? Value(m_group.id(button)) : Value(plainCaption(*button))));
    m_group.setExclusive(true);
}

std::optional<Value> OptionGroup::entered() const
{
    const QAbstractButton* chosen = m_group.checkedButton();
    if (!chosen)
        return std::nullopt;
    // Here the field's type decides, as there may be no earlier value to go by.
    return source().field().isNumeric() ? Value(m_group.checkedId()) : Value(plainCaption(*chosen));
}

kzradiobutton::kzradiobutton(Context& context, ControlSource source, const QStringList& captions,
                             Qt::Orientation orientation)
    : OptionGroup(context, std::move(source), newRadioButtons(captions), orientation)
{}

// The order of the toggles fixes the stored numbers: Y is 1 and O is 2.
kzoptionyoquery::kzoptionyoquery(Context& context, ControlSource source)
    : OptionGroup(
        context, std::move(source),
        {newToggle("Y", "Unión de condiciones con Y"), newToggle("O", "Unión de condiciones con O")},
        Qt::Horizontal)
{
    layout()->setSpacing(0);
}

kzimgbuttons::kzimgbuttons(Context& context)
    : Command1(new kzcmdbutton(context, "&Copiar"))
{
    Command1->setObjectName("Command1");
    Command1->setToolTip("Copia el contenido de la imagen actual a memoria.");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(Command1);
}

} // namespace dolvex
