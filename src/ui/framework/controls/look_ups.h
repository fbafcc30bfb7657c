#pragma once

#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/text_box.h"

/// Controls for the family's data-entry forms that take their values from a catalogue.
namespace dolvex {

/// Shows, key by key, the first row of a catalogue that begins with what is typed. Enter takes it.
class LookUpBox : public TextBox {
public:
    QString stabla;  ///< The catalogue.
    QString sindice; ///< The tag to seek by.
    QString campo;   ///< The field that is shown and taken.

protected:
    LookUpBox(Context& context, ControlSource source, int noticeWidth);

    /// Enter on a text that the catalogue lacks. The box holds that text by now.
    virtual void noMatch(const QString& text) = 0;
    /// Runs \a step on the catalogue, and leaves the selected table where it was.
    void inCatalogue(const std::function<void(Table&)>& step);

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString textAfter(const QKeyEvent& key) const;
    void lookUp(const QString& text, bool takes);

    const int m_noticeWidth;
};

class kztxtboxlocalizavar : public LookUpBox {
public:
    explicit kztxtboxlocalizavar(Context& context, ControlSource source = {});

protected:
    void noMatch(const QString& text) override;
};

/// Offers to add to the catalogue what it lacks.
class textboxlocaliza : public LookUpBox {
public:
    explicit textboxlocaliza(Context& context, ControlSource source = {});

protected:
    void noMatch(const QString& text) override;
};

/// Each choice makes the eleventh column of the form's `kzgrid1` offer the accounts of the current bank.
class kzcombocxc : public kzcombo {
public:
    using kzcombo::kzcombo;

protected:
    void InteractiveChange() override;
};

/// A memo's number, with a button that is still under construction. It starts hidden.
class ctrlmemos : public QWidget {
public:
    explicit ctrlmemos(Context& context, ControlSource source = {});
};

} // namespace dolvex
