/*
 * Looks typed text up in a catalogue table and puts what it finds into the entry control. On a
 * key, LookUpBox works out the text the box is about to hold, seeks it through inCatalogue() and
 * shows the result as a desktop notice. Enter also stores the result, and a text without a match
 * goes on to the subclass's noMatch(). The names stabla, sindice and campo have to be set before
 * the first key, since they are read at each lookup. The remaining controls offer bank accounts in
 * a grid column and lay out a memo number.
 */
#include "ui/framework/controls/look_ups.h"

#include "base/text.h"
#include "ui/desktop/form.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/grid.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/forms/construction_notice.h"

#include <QHBoxLayout>

namespace dolvex {

LookUpBox::LookUpBox(Context& context, ControlSource source, int noticeWidth)
    : TextBox(context, std::move(source), text_box_kinds::general)
    , m_noticeWidth(noticeWidth)
{}

void LookUpBox::keyPressEvent(QKeyEvent* event)
{
    // The lookup precedes the base class's handling of the key, so the box still holds its old
    // text and textAfter() has to work out the new one.
    perform(
        [&] { lookUp(textAfter(*event), event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter); });
    TextBox::keyPressEvent(event);
}

void LookUpBox::focusOutEvent(QFocusEvent* event)
{
    context().desktop.clearNotice();
    TextBox::focusOutEvent(event);
}

QString LookUpBox::textAfter(const QKeyEvent& key) const
{
    const QString typed = key.text().left(1);
    // Enter gives "\r" and an arrow key gives no text at all; both sort before "0", so the text is
    // looked up as it stands.
    if (typed < "0" || typed > "z")
        return text().trimmed();
    // A typed character replaces the selection: with "CIA" selected at the end of "GARCIA", Z
    // looks up "GARZ".
    const QString kept = hasSelectedText() ? text().remove(selectionStart(), selectionLength()) : text();
    return (kept + (typesCapitals() ? typed.toUpper() : typed)).trimmed();
}

void LookUpBox::inCatalogue(const std::function<void(Table&)>& step)
{
    // Coming back to a row stores its changes, so the selected table is only saved when it has to move.
    Station& station = context().station;
    Table& catalogue = station.areas.use(stabla);
    if (&catalogue == station.areas.selected())
        station.stack.preservingArea([&] { step(catalogue); });
    else
        step(catalogue);
}

void LookUpBox::lookUp(const QString& text, bool takes)
{
    // Every key begins with the empty text: Enter in an empty box would take the catalogue's first row.
    std::optional<Value> found;
    inCatalogue([&](Table& catalogue) {
        catalogue.setOrder(sindice);
        if (!text.isEmpty() && catalogue.seek(text, Seek::Beginning))
            found = catalogue.get(campo);
    });
    context().desktop.notice(QString(m_noticeWidth, ' ') + '\r' + QString(40, ' ') + found.value_or("").text()
                             + '\r');
    // Only Enter on an unlocked box goes further; for other keys the notice is the whole result.
    if (!takes || isLocked())
        return;
    // Enter in an empty box stores the empty text and skips noMatch(), so textboxlocaliza never
    // offers to add a blank row.
    setControlValue(found.value_or(text));
    if (!found && !text.isEmpty())
        noMatch(text);
}

kztxtboxlocalizavar::kztxtboxlocalizavar(Context& context, ControlSource source)
    : LookUpBox(context, std::move(source), 60)
{}

void kztxtboxlocalizavar::noMatch(const QString&)
{
    context().desktop.tell("No se encontró ningún registro que coincida.", "Localizar Datos");
}

textboxlocaliza::textboxlocaliza(Context& context, ControlSource source)
    : LookUpBox(context, std::move(source), 160)
{
    setToolTip("Teclee el texto a localizar y oprima <ENTER>");
}

void textboxlocaliza::noMatch(const QString& text)
{
    if (!context().desktop.confirm("¿Desea agregar el nuevo registro al catálogo?",
                                   "Agregar un nuevo Registro"))
        return;
    // The new row is given a value for campo alone.
    inCatalogue([&](Table& catalogue) {
        catalogue.append({{campo, text}});
        catalogue.commit();
    });
}

void kzcombocxc::InteractiveChange()
{
    constexpr int accountColumn = 10;
    QStringList accounts;
    // Reads cta1 to cta9 from the bancos table; blank ones are not filtered out, so the list has
    // nine rows whatever the bank.
    for (int number = 1; number <= 9; ++number)
        accounts.append(context().station.areas.use("bancos").get("cta" + QString::number(number)).text());
    // Holds its own copy of the accounts, so it does not depend on this method's locals if the
    // grid calls it later.
    const auto newAccountList = [&context = context(), accounts](const ControlSource& cell) {
        auto* list = new kzcombo(context, cell.asText());
        QFont small = list->font();
        small.setPointSize(8);
        list->setFont(small);
        list->setObjectName("Combo1b");
        list->setRows(accounts);
        return list;
    };

    for (QWidget* member : Form::of(this)->findChildren<QWidget*>()) {
        auto* grid = dynamic_cast<kzgrid*>(member);
        // Columns count from 0, so a grid needs at least eleven of them to have an index 10.
        if (!grid || !sameName(grid->objectName(), u"kzgrid1") || grid->page().columnCount() <= accountColumn)
            continue;
        grid->setColumnControl(accountColumn, newAccountList, CellsShown::Current);
        grid->setColumnLook(accountColumn, "En la Cuenta", 150);
        grid->Refresh();
    }
}

ctrlmemos::ctrlmemos(Context& context, ControlSource source)
{
    auto* button = new kzcmdbutton(context, "...", [&context] { construc(context); });
    button->setToolTip("Selecciona un cliente del catálogo");
    button->setFixedWidth(2 * fontMetrics().height());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new kzlabel("Memo"));
    layout->addWidget(new kztextboxcerosizq(context, std::move(source)), 1);
    layout->addWidget(button);
    // After an explicit hide(), showing the parent does not bring this control up; it needs its
    // own show().
    hide();
}

} // namespace dolvex
