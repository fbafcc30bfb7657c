#pragma once

#include "ui/framework/controls/bound_control.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

/// In a caption, "&" marks the access key.
namespace dolvex {

class kzcmdbutton : public QPushButton, public Control {
public:
    explicit kzcmdbutton(Context& context, const QString& caption = "Command1", Guard::Step action = {});

    /// Runs under the error handling of the button's form.
    Guard::Step onClick;
};

/// Its source may be a logical, a number or a "0"/"1" flag.
class kzchkbox : public Lockable<QCheckBox> {
public:
    explicit kzchkbox(Context& context, ControlSource source = {}, const QString& caption = "Check1");

protected:
    void display(const Value& value) override { setChecked(value.logical()); }
    std::optional<Value> entered() const override { return isChecked(); }
};

/// Buttons of which one is chosen. With a numeric source its value is that button's number, from 1; with
/// a text it is that button's caption.
class OptionGroup : public Bound<QWidget> {
public:
    QList<QAbstractButton*> buttons() const { return m_group.buttons(); }

protected:
    OptionGroup(Context& context, ControlSource source, const QList<QAbstractButton*>& buttons,
                Qt::Orientation orientation);

    void display(const Value& value) override;
    std::optional<Value> entered() const override;

private:
    QButtonGroup m_group;
};

class kzradiobutton : public OptionGroup {
public:
    explicit kzradiobutton(Context& context, ControlSource source = ControlSource::own(1),
                           const QStringList& captions = {"Option1", "Option2"},
                           Qt::Orientation orientation = Qt::Vertical);
};

/// How two conditions are joined: 1 with AND, 2 with OR.
class kzoptionyoquery : public OptionGroup {
public:
    explicit kzoptionyoquery(Context& context, ControlSource source = ControlSource::own(1));
};

/// The buttons that go with a picture; the form gives `Command1` its action.
class kzimgbuttons : public QWidget {
public:
    explicit kzimgbuttons(Context& context);

    kzcmdbutton* const Command1;
};

} // namespace dolvex
