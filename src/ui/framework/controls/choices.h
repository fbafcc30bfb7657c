#pragma once

#include "ui/framework/controls/bound_control.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

/// Controls that choose among values. With a numeric source a list's value is the number of its chosen row,
/// from 1; with any other it is that row's text.
namespace dolvex {

/// A drop-down list. setEditable(true) lets a text be typed that is not in it.
class kzcombo : public Lockable<QComboBox> {
public:
    explicit kzcombo(Context& context, ControlSource source = {});

    void setRows(const QStringList& rows);
    void setLocked(bool locked) override;

protected:
    void display(const Value& value) override;
    std::optional<Value> entered() const override;
};

/// Chooses the order of the selected table.
class kzcomboindices : public kzcombo {
public:
    /// The tags are in the order of their descriptions.
    kzcomboindices(Context& context, const QStringList& aDescripciones, QStringList aIndices);

    QString IndiceSeleccionado;

protected:
    void InteractiveChange() override;

private:
    QStringList m_indices;
};

/// What a form must offer to hold a kzcomboqry.
class QueryForm {
public:
    virtual ~QueryForm() = default;
    virtual void Requery(const Value& chosen) = 0;

    QString sCampoActual; ///< The source of the cell that was changed last.
};

/// A cell of a filter row: each choice makes its form filter again.
class kzcomboqry : public kzcombo {
public:
    using kzcombo::kzcombo;

protected:
    void InteractiveChange() override;
};

class kzlistbox : public Lockable<QListWidget> {
public:
    explicit kzlistbox(Context& context, ControlSource source = {});

    void setRows(const QStringList& rows);

protected:
    void display(const Value& value) override;
    std::optional<Value> entered() const override;
    bool viewportEvent(QEvent* event) override;
};

class kzspinner : public Bound<QSpinBox> {
public:
    /// A number that is typed or stepped beyond the bounds becomes the nearest of them.
    kzspinner(Context& context, ControlSource source, int lowest, int highest);

    void setLocked(bool locked) override;

protected:
    void display(const Value& value) override { setValue(static_cast<int>(value.integer())); }
    std::optional<Value> entered() const override { return valueFromText(cleanText()); }
    void focusInEvent(QFocusEvent* event) override;
    QValidator::State validate(QString& input, int& cursor) const override;
    int valueFromText(const QString& text) const override;
};

} // namespace dolvex
