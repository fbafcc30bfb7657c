/*
 * Types, clicks and drops into bound controls and compares three things: the text shown, the value
 * in the current cot1 record and what is finally stored. A test builds its control with place or
 * bound, which swaps it into the one Bench form together with a following button, so leaving the
 * control is as easy as Enter, Tab or a click. Values normally reach the record as the box is
 * left, after the box's own check and the form's onLeave. Settings, clock and tables come from the
 * fixture's station, and the calendar tests go through a second form opened from a date box.
 */
#include "sales_form.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/decorations.h"
#include "ui/framework/controls/month_picker.h"
#include "ui/framework/controls/page_frame.h"
#include "ui/framework/forms/calendar.h"
#include "ui/framework/menus.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QTabBar>

namespace dolvex {
namespace {

// The form that holds the control under test. It also notes each Requery, so a test can see which
// choice set one off and how often.
class Bench : public kzform, public QueryForm {
public:
    explicit Bench(Context& context)
        : kzform(context, "Controles", {"cot1"})
    {
        // Has to exist before place is used, which adds its widgets to this layout.
        new QVBoxLayout(body());
        resize(400, 500);
    }

    void Requery(const Value& chosen) override { requeries.push_back(chosen); }

    Values requeries;
};

// Keeps one form open for the length of a test and changes the control on it.
class Controls : public WithSales {
protected:
    /// Puts the control on the form with the focus, and a button behind it to move on to.
    template <typename Widget>
    Widget& place(Widget* control)
    {
        user.run([&] {
            // Deletes the control and the button of the call before, so references to them are
            // dead from here on. Direct children suffice, since theirs go with them.
            qDeleteAll(form.body()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
            next = new kzcmdbutton(context, "&Seguir");
            // The control goes in first, which makes the button the next stop for Enter and Tab.
            for (QWidget* added : std::initializer_list<QWidget*>{control, next}) {
                form.body()->layout()->addWidget(added);
                // A widget added to a form that is already visible stays hidden until it is shown.
                added->show();
            }
            control->setFocus();
        });
        return *control;
    }
    // Builds a control of the given type on a cot1 field and places it.
    template <typename Widget>
    Widget& bound(const QString& name)
    {
        return place(new Widget(context, field(name)));
    }
    ControlSource field(const QString& name) { return {station.areas, "cot1." + name}; }

    Bench& form = show<Bench>();
    // Null until the first call of place, and replaced by each later one.
    kzcmdbutton* next = nullptr;
};

TEST_F(Controls, TypingReplacesTheValueAndTheMaskRefusesWhatDoesNotFit)
{
    // Enter leaves the box, so the value is read after it was written and the text after it was
    // formatted.
    const auto check = [&](TextBox& box, const QString& typed, const Value& written, const QString& shown) {
        SCOPED_TRACE(qPrintable(typed));
        user.type(typed + '\n');
        EXPECT_TRUE(next->hasFocus());
        EXPECT_EQ(box.source().read(), written);
        EXPECT_EQ(box.text(), shown);
    };
    // Leaving without typing must not write the shown, rounded text back: the field keeps 10.004
    // under "$10.00".
    check(bound<kztextboxmoneda>("total"), "", 10.004_dec, "$10.00");
    // The letter is refused and so is the third decimal, while the digits around them go in.
    check(bound<kztextboxmoneda>("total"), "-12a34.567", -1234.56_dec, "-$1,234.56");
    check(bound<kztextboxmoneda4>("total"), ".123456789", 0.12345678_dec, "$0.12345678");
    // The mask has room for five whole digits, so 6 and 7 are refused and the decimal point still
    // finds its place.
    check(bound<kztextboxnumdec4>("total"), "1234567.1", 12345.1_dec, "12,345.1000");
    check(bound<kztextboxentero>("nrh"), "1200.", 1200, "1,200");
    // Capitals come from a setting that is switched off further down. The field takes six
    // characters, so the rest is refused.
    check(bound<kztextbox>("remision"), "añil-789", "AÑIL-7", "AÑIL-7");
    // Stored without zeros, so the next check shows that merely passing through the box pads the
    // value.
    sales().set("remision", "123");
    check(bound<kztextboxcerosizq>("remision"), "", "000123", "000123");
    check(bound<kztextboxcerosizq>("remision"), " 45 ", "000045", "000045");
    // A blank entry stays empty and does not become 000000.
    check(bound<kztextboxcerosizq>("remision"), " ", "", "");
    check(bound<kztextboxdate>("fcot1"), "20240229x", QDate(2024, 2, 29), "2024.02.29");
    // Month and day may be typed with one digit and other separators.
    check(bound<kztextboxdate>("fcot1"), "2025/1/5", QDate(2025, 1, 5), "2025.01.05");
    // Without a field behind it the box has no mask, and the text stays as typed.
    check(place(new kztextboxmoneda(context)), "libre 1.234", "libre 1.234", "libre 1.234");

    station.settings.CFG_DESDEQUERMATO = false;
    check(bound<kztextbox>("remision"), "abc", "abc", "abc");
    // The setting does not govern this type, which still gives capitals.
    check(bound<kztextboxentero>("remision"), "def", "DEF", "DEF");
}

TEST_F(Controls, HalfADateGoesNowhere)
{
    const TextBox& box = bound<kztextboxdate>("fcot1");
    form.ctoolbar = true;
    // 2023 was no leap year, so the day does not exist and Enter must not leave the box.
    user.type("20230229\n");
    EXPECT_TRUE(box.hasFocus());
    EXPECT_TRUE(notice().contains("AAAA.MM.DD"));
    user.press(Qt::CTRL | Qt::Key_S);
    // The key bound to Ctrl+S must not move the table while the box holds a date that cannot be
    // written.
    EXPECT_EQ(sales().recno(), 1);

    // A click does leave the box; the text falls back to the stored date and the record stays
    // unchanged.
    user.click(next);
    EXPECT_EQ(box.text(), "2024.01.31");
    EXPECT_FALSE(sales().hasChanges());
}

TEST_F(Controls, ABoxIsLeftBeforeTheButtonActsAndAMessageDoesNotLeaveIt)
{
    TextBox& box = bound<kztextboxmoneda>("pago");
    QStringList events;
    // Reads the field and not the box, so the entry proves that the value was written before
    // onLeave ran.
    box.onLeave = [&] { events.append("left " + sales().get("pago").text()); };
    next->onClick = [&] { events.append("clicked"); };

    user.type("5");
    user.run([&] { desktop.tell("Aviso", ""); });
    // Enter answers the message and the 0 goes on in the box, making 50. Had the message left the
    // box, there would be an extra "left 5".
    user.type("\n0");
    user.press(Qt::ALT | Qt::Key_S);
    user.click(&box);
    user.type("7");
    user.click(next);
    // Both ways of pressing the button, by its key and by a click, leave the box first.
    EXPECT_THAT(events, ElementsAre("left 50", "clicked", "left 7", "clicked"));
}

/// What was typed may be refused as the box is left, by the box's own rule or by one that the form gives it.
/// The user then stays in the box, and what left it does not go on. A key is refused before the box is left,
/// and what was typed stays to be mended; a click has moved the focus by then, and the box comes back with
/// the value that it kept.
TEST_F(Controls, ARefusalAsTheBoxIsLeftStopsTheKeyOrTheClickThatLeftIt)
{
    desktop.keyboard().bind(Qt::Key_F6,
                            [this] { form.press(*next); }); // as the station binds its function keys
    struct Refusal {
        const char* rule;
        const char* typed;
        const char* message; ///< Or a notice.
        // True where the box's own check refuses, which shows a notice; the form's rule asks
        // through a message that has to be answered.
        bool beforeTheBoxIsLeft;
    };
    struct Way {
        const char* name;
        std::function<void()> leave;
        // Set for the clicks, where the focus has moved before the rule is applied.
        bool movesTheFocusFirst = false;
    };
    for (const Refusal& refusal : {Refusal{"the box's own", "7x", "El número no es válido.", true},
                                   {"the form's", "-7", "Sin negativos.", false}}) {
        for (const Way& way : {Way{"a key bound to the button", [&] { user.press(Qt::Key_F6); }},
                               {"the button's own key", [&] { user.press(Qt::ALT | Qt::Key_S); }},
                               {"a click on the button", [&] { user.click(next); }, true},
                               {"a click let go of after the rule has begun",
                                [&] {
                                    // Press and release come apart, so the release arrives when
                                    // the message of the rule may already be up.
                                    user.mouseDown(next);
                                    user.mouseUp(next);
                                },
                                true}}) {
            SCOPED_TRACE(std::string(refusal.rule) + ", " + way.name);
            // A strict mask lets unfitting text be typed and judges it as the box is left, unlike
            // the boxes that refuse single keys. A new box per turn starts again from the stored
            // value.
            auto& box = place(new TextBox(context, field("total"), {.mask = u"$$$$.$$", .strict = true}));
            box.onLeave = [this] { return refusesNegatives(); };
            bool clicked = false;
            next->onClick = [&] { clicked = true; };

            user.type(refusal.typed);
            way.leave();
            if (refusal.beforeTheBoxIsLeft) {
                EXPECT_EQ(notice(), refusal.message);
            } else {
                ASSERT_TRUE(user.answers(refusal.message));
            }
            EXPECT_FALSE(clicked);
            EXPECT_TRUE(box.hasFocus());
            // What was typed survives in one case, the box's own rule met by a key. With "7x" and
            // F6 the selection is "7x"; with a click, or with the form's rule, it is "10.00".
            const bool mended = refusal.beforeTheBoxIsLeft && !way.movesTheFocusFirst;
            EXPECT_EQ(box.selectedText(), mended ? refusal.typed : "10.00");
            // Not even the rounding of the shown text may have reached the field.
            EXPECT_EQ(sales().get("total"), 10.004_dec);
        }
    }
}

/// Text dropped on a box is typed into it: the box is entered as by a click, the text goes where keys would
/// put it, and it is checked as the box is left. Where the box cannot be entered, nothing is taken.
TEST_F(Controls, ADropIsTypedIntoTheBoxThatItEnters)
{
    // Strict, so that the drop can bring in text that is refused later.
    auto& box = place(new TextBox(context, field("total"), {.mask = u"$$$$.$$", .strict = true}));
    // Takes the focus out of the box, so the drop has to enter it.
    user.click(next);
    user.turnToAnotherProgram(); // from which the text comes
    user.drop(&box, "99 ab");
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.text(), "99 ab") << "over the value, as after a click";
    user.click(next);
    EXPECT_EQ(notice(), "El número no es válido.");
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.selectedText(), "10.00");

    // The refusal left the old value selected, so the drop replaces it and is not added to it.
    user.drop(&box, "45");
    EXPECT_EQ(box.text(), "45") << "over the selection";
    user.type("\t");
    EXPECT_EQ(sales().get("total"), 45);
    EXPECT_EQ(box.text(), "$45.00");

    // Left open on purpose: the drop below must find the box out of reach.
    user.run([this] { desktop.tell("Aviso", ""); });
    user.drop(&box, "12");
    ASSERT_TRUE(user.answers("Aviso"));
    EXPECT_EQ(box.text(), "$45.00") << "under a message";

    auto& name = bound<kztextbox>("empresa");
    user.click(next);
    user.drop(&name, "x");
    EXPECT_EQ(name.text(), "ANAX") << "where it is dropped, past the end";

    // The memo follows the same path, and its text is in the field once the button has been
    // clicked.
    auto& notes = place(new kzeditbox(context, field("notas")));
    user.click(next);
    user.drop(&notes, "SIN BOLSA");
    user.click(next);
    EXPECT_EQ(sales().get("notas"), "SIN BOLSA");
}

TEST_F(Controls, TheEditMenuAndTheEditToolbarWorkOnTheBox)
{
    TextBox& box = bound<kztextbox>("empresa");
    const auto chooseFromMenu = [&](const QString& letter) {
        // The right click opens the box's menu, and the letter is the access key of the entry.
        user.click(&box, {}, Qt::RightButton);
        user.type(letter);
    };
    chooseFromMenu("t");
    EXPECT_EQ(std::pair(box.text(), QApplication::clipboard()->text()), std::pair(QString(), QString("ANA")));

    // The X stands before the caret, so the pasted "ANA" follows it.
    user.type("x");
    user.click(widget("otoolbaredit.cmdPaste"));
    EXPECT_EQ(box.text(), "XANA");
    // Deleting empties the box but leaves the clipboard alone, unlike the cut above.
    chooseFromMenu("b");
    EXPECT_EQ(std::pair(box.text(), QApplication::clipboard()->text()), std::pair(QString(), QString("ANA")));
    // This button undoes the deletion.
    user.click(widget("otoolbaredit.Image1"));
    EXPECT_EQ(box.text(), "XANA");

    box.setLocked(true);
    chooseFromMenu("b");
    EXPECT_EQ(box.text(), "XANA");
}

/// On a till nobody may own X's clipboard, which then offers no format at all; Qt 6.4 fails on that in a
/// memo.
TEST_F(Controls, AMemoTakesWhatTheClipboardHoldsAndNothingFromAnEmptyOne)
{
    kzeditbox& notes = bound<kzeditbox>("notas");
    user.type("uno");
    // An object without any format stands for a clipboard that nobody owns. The clipboard takes
    // ownership of it.
    QApplication::clipboard()->setMimeData(new QMimeData);
    user.click(&notes, {}, Qt::RightButton);
    user.type("a"); // Pegar
    user.press(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(notes.toPlainText(), "uno");

    QApplication::clipboard()->setText("dos");
    user.click(&notes, {}, Qt::RightButton);
    user.type("a");
    // The pasted text takes the place of "uno".
    EXPECT_EQ(notes.toPlainText(), "dos");
}

TEST_F(Controls, WhatIsTypedStaysThroughAMenuClosedByEsc)
{
    desktop.menus().bar().addMenu("&Iniciar")->addAction("&Nuevo usuario");
    const TextBox& box = bound<kztextbox>("empresa");
    user.type("75");
    user.press(Qt::ALT | Qt::Key_I);
    user.press(Qt::Key_Escape);
    EXPECT_TRUE(box.hasFocus());
    // Entering a box anew would make the first key replace its text. The digits are added to "75",
    // so the menu did not count as leaving.
    user.type("01");
    EXPECT_EQ(box.text(), "7501");
    user.type("\n");
    // Written at Enter, as if the menu had not been opened.
    EXPECT_EQ(box.source().read(), "7501");
}

/// A locked box shows its value and a readout its figure. Either can be copied, and changed by no way at all.
TEST_F(Controls, ALockedBoxOrAReadoutTakesNothingYetItsTextCanBeCopied)
{
    // Line boxes have a text property and memos a plainText one. An invalid variant from the first
    // tells that it is a memo.
    const auto textOf = [](const QWidget& control) {
        const QVariant line = control.property("text");
        return line.isValid() ? line.toString() : control.property("plainText").toString();
    };
    // Sends the drag events straight to the widget, so it is the control's own refusal that is
    // tested and not that of the code around it.
    const auto drop = [&](QWidget& control) {
        QMimeData dragged;
        dragged.setText("admin");
        const QPointF middle = QRectF(control.rect()).center();
        QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QDropEvent dropped(middle, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        // A control that passes its focus to an inner widget has to be tried there.
        QWidget* target = control.focusProxy() ? control.focusProxy() : &control;
        QCoreApplication::sendEvent(target, &enter);
        QCoreApplication::sendEvent(target, &dropped);
    };

    struct Case {
        const char* name;
        // A function and not a widget, because place deletes the control before: each has to be
        // built when its turn comes.
        std::function<QWidget*()> make;
        const char* shown;
    };
    const Case cases[] = {
        {"a box locked while it is typed in", [&] { return &bound<kztextbox>("empresa"); }, "X"},
        {"a readout",
         [&] {
             auto* total = new kztextboxmoneda(context, field("total"));
             // Locked before it is placed, as a readout is; the other two are locked after typing.
             total->setLocked(true);
             return &place(total);
         },
         "$10.00"},
        {"an edit box", [&] { return &bound<kzeditbox>("notas"); }, "x"},
    };
    for (const Case& locked : cases) {
        SCOPED_TRACE(locked.name);
        QWidget& control = *locked.make();
        // The letter has to go in before the lock, or the ways that undo would have nothing to
        // work on and would prove nothing.
        if (control.hasFocus())
            user.type("x"); // something to undo
        dynamic_cast<BoundControl&>(control).setLocked(true);

        const auto fromMenu = [&](const char* letter) {
            // The letter is copied because the returned function runs after this call is over. The
            // control may be a reference, as it lives for the whole turn.
            return [&, letter] {
                user.click(&control, {}, Qt::RightButton);
                user.type(letter);
            };
        };
        const auto fromReportMenu = [&](QKeyCombination key) {
            return [&, key] {
                // The report menu is put over the current one for a single key and then taken away
                // again. The focus is set back to the control because the menu's entries act on
                // what has it.
                user.run([&] {
                    desktop.menus().push();
                    mver(desktop);
                    control.setFocus();
                });
                user.press(key);
                user.run([&] { desktop.menus().pop(); });
            };
        };
        // Each way on its own: a cut and a paste would mend each other.
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"a dead key's letter", [&] { user.compose("Ú"); }},
            {"Ctrl+V", [&] { user.press(Qt::CTRL | Qt::Key_V); }},
            {"Ctrl+R", [&] { user.press(Qt::CTRL | Qt::Key_R); }},
            {"a drop", [&] { user.run([&] { drop(control); }); }},
            {"Cortar", fromMenu("t")},
            {"Pegar", fromMenu("a")},
            {"Borrar", fromMenu("b")},
            {"Deshacer", fromMenu("d")},
            {"Pegar of the report menu", fromReportMenu(Qt::CTRL | Qt::Key_V)},
            {"Cortar of the report menu", fromReportMenu(Qt::CTRL | Qt::Key_X)},
            {"Deshacer of the report menu", fromReportMenu(Qt::CTRL | Qt::Key_Z)},
        };
        for (const auto& [way, change] : ways) {
            // Renewed for every way, since an earlier one may have changed it, and a paste of the
            // text already shown would go unnoticed.
            QApplication::clipboard()->setText("admin");
            change();
            EXPECT_EQ(textOf(control), locked.shown) << way;
        }

        // After all the refusals, copying still has to work.
        user.click(&control, {}, Qt::RightButton);
        user.type("c");
        EXPECT_EQ(QApplication::clipboard()->text(), locked.shown) << "Copiar";
    }
    // The letters typed before the locks must not have reached the table either.
    EXPECT_EQ(stored("empresa"), "ANA,BETO,CELIA");
}

TEST_F(Controls, TheReportMenuRunsWhatTheFocusOffers)
{
    const kzeditbox& notes = bound<kzeditbox>("notas");
    user.type("uno\ndos");
    desktop.menus().push();
    mver(desktop);

    user.press(Qt::ALT | Qt::Key_E);
    // Gathers the entries that are greyed out for a memo, without the access key mark and cut to
    // six characters.
    QStringList disabled;
    for (const QAction* bar : QApplication::activePopupWidget()->actions()) {
        if (!bar->isEnabled())
            disabled.append(bar->text().remove('&').left(6));
    }
    EXPECT_THAT(disabled,
                ElementsAre("Pegado", "Buscar", "Buscar", "Reempl", "Insert", "Objeto", "Víncul", "Propie"));
    user.type("s");
    EXPECT_TRUE(notes.textCursor().hasSelection());

    // Closes the form from the menu with the text still unsaved, which has to store it. The two
    // commas in the expected value stand for the empty notes of the other records.
    user.press(Qt::ALT | Qt::Key_A);
    user.type("c");
    EXPECT_THAT(desktop.forms(), IsEmpty());
    EXPECT_EQ(stored("notas"), "uno\ndos,,");
}

// None of the controls is left by Enter or Tab. The next place deletes each one, so what it did
// not write at once, or through writebuffer, would be lost.
TEST_F(Controls, ChoicesAreWrittenAsTheyAreMade)
{
    bound<kzchkbox>("lcon_m");
    user.type(" ");
    // This group stores the caption without its mark, REMOTA, whereas the next one stores a
    // position.
    place(new kzradiobutton(context, field("turno"), {"&LOCAL", "&REMOTA"}));
    user.press(Qt::ALT | Qt::Key_R);
    // Positions count from one, so the button at index 1 writes 2; the third row of the list box
    // likewise writes 3.
    user.click(bound<kzoptionyoquery>("nseg").buttons()[1]);
    bound<kzlistbox>("nturno").setRows({"a", "b", "c"});
    user.type("c");
    place(new kzspinner(context, field("nrh"), 0, 50));
    // Above the upper limit, so 50 is written.
    user.type("99");
    // A typed number is still in the spinner at this point and has to be flushed before the
    // control goes.
    EXPECT_TRUE(form.writebuffer());
    kzcombo& typed = bound<kzcombo>("srh");
    // Lets in a text that is not among the rows.
    typed.setEditable(true);
    user.type("De Noche");
    bound<kzcomboqry>("desc_m").setRows({"Pesos", "Dólares"});
    user.type("d");

    sales().commit();
    // Read through another station, which sees the values because they were committed.
    EXPECT_THAT(
        otherStation.query("SELECT lcon_m, turno, nseg, nturno, nrh, srh, desc_m FROM cot1")[0].values,
        ElementsAre("1", "REMOTA", 2, 3, 50, "De Noche", "Dólares"));
    EXPECT_THAT(form.requeries, ElementsAre("Dólares"));
    EXPECT_EQ(form.sCampoActual, "cot1.desc_m");
}

TEST_F(Controls, TheIndexChooserOrdersTheSelectedTable)
{
    // Neither of the two offered indexes, so the chooser has to start without a choice.
    form.indiceactual = "cotserv2";
    const auto& chooser =
        place(new kzcomboindices(context, {"Nº de Control", "Fecha"}, {"ncot1", "COTSERV3"}));
    EXPECT_EQ(chooser.currentIndex(), -1);
    user.type("f");
    // The choice both orders the table and updates the form's variable.
    EXPECT_EQ(std::pair(sales().order(), *form.indiceactual),
              std::pair(QString("COTSERV3"), QString("COTSERV3")));
}

TEST_F(Controls, TheMonthPickerGivesTheMonthsFirstAndLastDay)
{
    kzmes& month = place(new kzmes(context));
    EXPECT_EQ(month.fechafin, QDate(2024, 3, 31));
    month.findChild<QComboBox*>()->setFocus();
    // One step up from March, in a leap year, so the last day has to follow to the 29th.
    user.press(Qt::Key_Up);
    EXPECT_EQ(std::pair(month.fechaini, month.fechafin), std::pair(QDate(2024, 2, 1), QDate(2024, 2, 29)));
    // Tab moves to the year. February stays chosen and its last day shrinks to the 28th.
    user.type("\t2023\t");
    EXPECT_EQ(month.fechafin, QDate(2023, 2, 28));
}

TEST_F(Controls, APageFrameMarksAndRefreshesThePageThatIsClicked)
{
    kzpageframe& frame = place(new kzpageframe(context));
    auto* name = new kztextbox(context, field("empresa"));
    name->setParent(frame.widget(1));
    // Moves the record after the box was filled, so the box shows an old name until its page is
    // refreshed.
    sales().skip();

    // Page 0 comes first, so the second click has to take the mark away from it as well as set it.
    for (const int page : {0, 1})
        user.click(frame.tabBar(), frame.tabBar()->tabRect(page).center());
    EXPECT_EQ(name->text(), "BETO");
    EXPECT_NE(frame.tabBar()->tabTextColor(0), QColor(Qt::blue));
    EXPECT_EQ(frame.tabBar()->tabTextColor(1), QColor(Qt::blue));
}

TEST_F(Controls, DecorationsAreBuiltOnceAndFollowTheirControl)
{
    QWidget& canvas = place(new QWidget);
    const auto piece = [&](const char* name) { return canvas.findChild<QWidget*>(name); };
    // Name, parent and geometry come before Init, because the pieces take their names and places
    // from the control.
    const auto put = [&](auto* control, const char* name, QRect geometry) {
        control->setObjectName(name);
        control->setParent(&canvas);
        control->setGeometry(geometry);
        control->show();
        control->Init();
        return control;
    };

    const box3d* box = put(new box3d, "Box", {10, 10, 100, 50});
    // Init widens the frame by a pixel on the left, top and right: 10,10 with 100 by 50 becomes
    // 9,9 with 102 by 51.
    EXPECT_EQ(box->geometry(), QRect(9, 9, 102, 51));
    EXPECT_EQ(piece("Box_2")->geometry(), QRect(107, 10, 4, 50));
    EXPECT_EQ(piece("Box_43")->geometry(), QRect(12, 56, 96, 1));
    EXPECT_EQ(piece("Box_1")->palette().color(QPalette::Window), QColor(Qt::white));

    auto* shape = new shadowbox;
    // Has to be set before Init, when the pieces are built.
    shape->cShadowColor = "0,0,128";
    put(shape, "Shape", {10, 80, 40, 20})->move(20, 90);
    // Moved after Init, so the shadow has to follow: 20 + 7 gives 27, and 90 plus the height of 20
    // gives 110.
    EXPECT_EQ(piece("Shape__1")->geometry(), QRect(27, 110, 40, 7));
    EXPECT_EQ(piece("Shape__2")->palette().color(QPalette::Window), QColor(0, 0, 128));

    put(new shadowlabel("Etapa"), "Title", {10, 150, 80, 20})->Refresh("Etapa Final");
    EXPECT_EQ(canvas.findChild<QLabel*>("Title_1")->text(), "Etapa Final");
    // Three controls, eight pieces of the box, two of the shape and one of the label make 14. A
    // second set of pieces would raise the count.
    EXPECT_EQ(canvas.children().size(), 3 + 8 + 2 + 1);
}

class Calendar : public Controls {
protected:
    // Throws when another form is active, so a calendar that failed to open ends the test here.
    kzCalendario& calendar() { return dynamic_cast<kzCalendario&>(*desktop.activeForm()); }
    // Clicks the first cell with exactly this number, so 1 does not hit 10. A day that is not
    // shown is passed over in silence.
    void clickDay(int day)
    {
        for (QLabel* cell : calendar().findChildren<QLabel*>()) {
            if (cell->text() == QString::number(day))
                return user.click(cell);
        }
    }
    void retype(const QString& spinner, const QString& number)
    {
        // Entered as by Tab, so that the number typed replaces the old one; the tab after it
        // leaves the spinner.
        widget("kzCalendario." + spinner)->setFocus(Qt::TabFocusReason);
        user.type(number + '\t');
    }
};

TEST_F(Calendar, WritesOnlyADayThatExistsAndDiffers)
{
    TextBox& box = bound<kztextboxdate>("fcot1");
    user.doubleClick(&box);
    // Accepts the day that the field already holds, which must not count as a change.
    user.type("\n");
    user.doubleClick(&box);
    clickDay(5);
    // A day was chosen but cancelled.
    user.click(widget("kzCalendario.button_cancel"));
    user.doubleClick(&box);
    user.press(Qt::Key_Up); // the 31st of February
    user.type("\n");
    EXPECT_FALSE(sales().hasChanges());

    user.doubleClick(&box);
    user.press(Qt::Key_Up);
    // Picking a day of the shown month makes the date valid, and now it is written.
    clickDay(29);
    user.type("\n");
    EXPECT_EQ(box.text(), "2024.02.29");
    EXPECT_EQ(sales().get("fcot1"), QDate(2024, 2, 29));
}

TEST_F(Calendar, AnEmptyFieldGetsTodayAndAReadOnlyOneNothing)
{
    // The date of this record is empty.
    sales().go(2);
    TextBox& box = bound<kztextboxdate>("fcot1");
    box.setLocked(true);
    user.doubleClick(&box);
    EXPECT_TRUE(user.answers("El campo es \"Solo Lectura\"."));

    box.setLocked(false);
    user.doubleClick(&box);
    // With no date to start from, the calendar offers today by the station's clock.
    user.type("\n");
    EXPECT_EQ(sales().get("fcot1"), clock.today());

    kzdate& unbound = place(new kzdate(context));
    user.doubleClick(&unbound);
    clickDay(1);
    user.type("\n");
    // Without a field, the day chosen is kept as the control's own value.
    EXPECT_EQ(unbound.controlValue(), QDate(2024, 3, 1));
}

TEST_F(Calendar, FollowsTheGregorianRulesWithinItsYears)
{
    user.run([&] { cale0(context, QDate(2022, 10, 9)); });
    // The array has one cell per day of a week that starts on Sunday, with 0 for the empty ones. 1
    // October 2022 was a Saturday, so the 1 is at index 6 and the 31 at 6 + 30 = 36.
    EXPECT_EQ(std::tuple(calendar().aCalendario[5], calendar().aCalendario[6], calendar().aCalendario[36]),
              std::tuple(0, 1, 31));

    retype("Mes", "2");
    // 2000 is divisible by 400 and a leap year, 2100 is not. Years out of range are brought to the
    // nearest limit: 12 becomes 1583 and 9999 becomes 2999.
    for (const auto& [typed, year, days] :
         {std::tuple("2000", 2000, 29), {"2100", 2100, 28}, {"12", 1583, 28}, {"9999", 2999, 28}}) {
        retype("Año", typed);
        EXPECT_EQ(calendar().Año, year);
        // The empty cells are 0, so the largest number is the length of the month.
        EXPECT_EQ(std::ranges::max(calendar().aCalendario), days);
    }
}

} // namespace
} // namespace dolvex
