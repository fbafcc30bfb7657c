/*
 * Drives the desktop as a user would, by keys, clicks and composed letters, and checks which form
 * or menu receives them and in what order. Probe forms write their life events into the fixture's
 * diary, so a test can compare the whole sequence. Code that blocks, such as a modal form or a
 * question, is started through user.run, which gives control back to the test while the program
 * still waits inside it; later input or a Release lets it go on. The keyboard's queue holds the
 * program's own keys, which go ahead of those the user typed.
 */
#include "support/desktop_test.h"

#include <QAbstractProxyModel>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <set>

namespace dolvex {
namespace {

/// A box and a button, and a diary of what happens to the form.
class Probe : public Form {
public:
    Probe(Context& context, const QString& name, QStringList& diary)
        : Form(context.desktop)
        , m_diary(diary)
    {
        // The name serves twice, as the prefix of the diary entries and as what findWindow looks
        // for.
        setObjectName(name);
        setWindowTitle(name);
        auto* layout = new QVBoxLayout(body());
        // Both controls were created without a parent; adding them to the body's layout makes the
        // body own them.
        layout->addWidget(box);
        layout->addWidget(button);
    }

    void Activate() override { note("Activate"); }

    QLineEdit* const box = new QLineEdit;
    // The access key makes Alt+N press the button, on which the capture cycle below relies.
    QPushButton* const button = new QPushButton("&Nueva");

protected:
    void Init() override { note("Init"); }
    void Destroy() override { note("Destroy"); }
    void Unload() override { note("Unload"); }

private:
    void note(const QString& event) { m_diary.append(objectName() + '.' + event); }

    // A reference, so the list has to outlive the form.
    QStringList& m_diary;
};

class Desktops : public DesktopTest {
protected:
    /// Opens a modal probe, which the program then waits for.
    Probe& exec(const QString& name)
    {
        // The form lives on the stack of the lambda, so the pointer is good until the form is
        // released and exec returns inside it. After that the returned reference must not be used.
        Probe* opened = nullptr;
        // The name is copied because the lambda is still running when this method has returned.
        // The pointer may be captured by reference because it is written before exec blocks.
        user.run([this, name, &opened] {
            Probe form(context, name, diary);
            opened = &form;
            desktop.exec(form);
            // Written when the opener goes on, which places that moment among the form's own
            // events.
            diary.append("after " + name);
        });
        return *opened;
    }

    QStringList diary;
};

TEST_F(Desktops, TheFormUnderAModalOneIsActiveAgainBeforeItsOpenerGoesOn)
{
    Probe& under = show<Probe>("under", diary);
    // The tab moves the focus to the button. The last check can then tell a restored focus from
    // one that was merely set on the first control.
    user.type("kept\t");
    Probe& dialog = exec("Dialog");
    // Names are matched without regard to case.
    EXPECT_EQ(desktop.findWindow("DIALOG"), &dialog);

    user.run([&] { dialog.Release(); });
    // The order of the last two entries is the point: the form below is active before the code
    // after exec runs.
    EXPECT_THAT(diary, ElementsAre("under.Init", "under.Activate", "Dialog.Init", "Dialog.Activate",
                                   "Dialog.Destroy", "Dialog.Unload", "under.Activate", "after Dialog"));
    EXPECT_EQ(desktop.findWindow("Dialog"), nullptr);
    EXPECT_TRUE(under.button->hasFocus());
}

TEST_F(Desktops, AModalFormBlocksWhatWasThereBeforeButNotToolbarsOrLaterForms)
{
    QMenu* menu = desktop.menus().bar().addMenu("&Iniciar");
    Probe& under = show<Probe>("under", diary);
    under.placeAt({0, 0});
    Probe& modal = exec("modal");

    // A click, a change of form and a menu key all have to fail, after which the letter lands in
    // the modal form's box.
    user.click(under.box);
    user.press(Qt::CTRL | Qt::Key_Tab);
    user.press(Qt::ALT | Qt::Key_I);
    user.type("x");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(std::pair(under.box->text(), modal.box->text()), std::pair(QString(), QString("x")));

    // Opened after the modal form and therefore not blocked by it; the clicks below go back and
    // forth between the two.
    Probe& notes = show<Probe>("notes", diary);
    notes.placeAt({700, 0});
    user.click(modal.box);
    EXPECT_EQ(diary.last(), "modal.Activate");
    user.click(notes.box);
    EXPECT_EQ(desktop.activeForm(), &notes);

    // The toolbar and the key close one form each, which takes away notes and modal and leaves the
    // form that was blocked.
    user.click(widget("otoolbar.cmdClose"));
    user.press(Qt::CTRL | Qt::Key_K);
    EXPECT_THAT(desktop.forms(), ElementsAre(&under));
    // The same key that did nothing under the modal form now opens the menu.
    user.press(Qt::ALT | Qt::Key_I);
    EXPECT_TRUE(menu->isVisible());
}

/// An Alt key is an access key or nothing. AltGr is no Alt key: X reports it as the group switch.
TEST_F(Desktops, AnAltKeyThatNothingTakesTypesNothingWhereAltGrTypes)
{
    QMenu* menu = desktop.menus().bar().addMenu("&Iniciar");
    QAction* newUser = menu->addAction("&Nuevo usuario");
    Probe& form = show<Probe>("form", diary);
    user.click(form.box);
    // None of these is an access key here, so none may put a letter or digit in the box.
    for (const QKeyCombination key :
         {Qt::ALT | Qt::Key_X, Qt::ALT | Qt::SHIFT | Qt::Key_X, Qt::ALT | Qt::Key_7})
        user.press(key);
    user.press(Qt::GroupSwitchModifier | Qt::Key_At);
    EXPECT_EQ(form.box->text(), "@");

    QSignalSpy chosen(newUser, &QAction::triggered);
    user.press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(menu->isVisible());
    user.press(Qt::ALT | Qt::Key_N);
    EXPECT_EQ(chosen.count(), 1) << "an open menu takes Alt with the access key of a bar";

    // One of Qt's own dialogs gets its keys past the desktop.
    QDialog system(&desktop.window());
    auto* name = new QLineEdit(&system);
    system.setModal(true);
    system.show();
    // QTest sends the keys straight to the widget. Of the three, the Alt key must type nothing,
    // which leaves "@x".
    QTest::keyClick(name, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(name, Qt::Key_At, Qt::GroupSwitchModifier);
    QTest::keyClick(name, Qt::Key_X);
    EXPECT_EQ(name->text(), "@x");
}

/// Esc closes a menu and gives the keys back to the box: a scan that follows must arrive whole.
TEST_F(Desktops, EscFromAMenuGivesTheKeysBackToTheBox)
{
    QMenuBar& bar = desktop.menus().bar();
    QMenu* menu = bar.addMenu("&Iniciar");
    QSignalSpy chosen(menu->addAction("&Nuevo usuario"), &QAction::triggered);
    QMenu* backups = bar.addMenu("R&espaldos");
    backups->addAction("&Importar");
    Probe& form = show<Probe>("form", diary);
    user.click(form.box);
    user.type("75");
    user.press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(menu->isVisible());
    user.press(Qt::Key_Escape);
    // The e is the access key of Respaldos. If the bar still held the keyboard after Esc, it would
    // open that menu and the box would miss the letter.
    user.type("01e");
    EXPECT_EQ(QApplication::focusWidget(), form.box);
    EXPECT_EQ(form.box->text(), "7501e");
    // Enter must not reopen the menu or choose its entry.
    user.type("\n");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(chosen.count(), 0);

    // Inside an open menu the keys are the menu's.
    user.press(Qt::ALT | Qt::Key_I);
    // Right goes on to the neighbouring menu and Left comes back, so Enter chooses from Iniciar
    // again.
    user.press(Qt::Key_Right);
    EXPECT_TRUE(backups->isVisible());
    user.press(Qt::Key_Left);
    user.type("\n");
    EXPECT_EQ(chosen.count(), 1);
}

TEST_F(Desktops, AMenuThatAModalFormPushesIsLiveAndTheEarlierOneComesBack)
{
    QMenuBar& bar = desktop.menus().bar();
    QAction* main = bar.addMenu("&Iniciar")->menuAction();
    // While the modal form waits, the bar that was there before is disabled.
    exec("modal");
    desktop.menus().push();
    bar.addMenu("&Archivo");
    // The pushed menu belongs to the modal form's time and has to be usable.
    EXPECT_TRUE(bar.isEnabled());

    desktop.menus().pop();
    EXPECT_THAT(bar.actions(), ElementsAre(main));
    // With the earlier menu its blocked state comes back too, since the modal form is still open.
    EXPECT_FALSE(bar.isEnabled());
}

/// The capture cycle of a till: Enter closes the dialog and queues the key that opens it again.
TEST_F(Desktops, KeysTypedWhileOneFormClosesAndTheNextOpensAllArriveInOrder)
{
    Probe& till = show<Probe>("till", diary);
    QStringList captured;
    // Holds the frame address of each opening. If every dialog were opened from inside the one
    // before, a hundred codes would leave about a hundred addresses here.
    std::set<const void*> stackDepths;
    QObject::connect(till.button, &QPushButton::clicked, [&] {
        till.perform([&] {
            Probe dialog(context, "code", diary);
            stackDepths.insert(__builtin_frame_address(0));
            QObject::connect(dialog.box, &QLineEdit::returnPressed, [&] {
                captured.append(dialog.box->text());
                // Queued before the release, so it goes ahead of the codes still waiting and opens
                // the next dialog first. Otherwise their digits would fall into the till's box,
                // which is checked to be empty.
                desktop.keyboard().queue(Qt::ALT | Qt::Key_N);
                dialog.Release();
            });
            desktop.exec(dialog);
        });
    });

    QStringList codes;
    for (int code = 0; code < 100; ++code)
        codes.append(QString("75010%1").arg(code));
    user.press(Qt::ALT | Qt::Key_N);
    // The text is typed in one go, faster than the dialogs open. Enter after the last code opens
    // one more dialog, which stays empty.
    user.type(codes.join('\n') + '\n');

    EXPECT_EQ(captured, codes);
    EXPECT_EQ(till.box->text(), "");
    EXPECT_LE(stackDepths.size(), 2) << "the cycle deepens the call stack";
}

/// What the user does arrives in the order that it was done, even when some keys still wait for their turn:
/// a click must not press Aceptar before the password typed ahead of it has arrived.
TEST_F(Desktops, AClickOrAComposedLetterComesAfterTheKeysTypedBeforeIt)
{
    Probe& form = show<Probe>("form", diary);
    QStringList pressedOn;
    // Notes what the box held at the moment of the click, not at the end.
    QObject::connect(form.button, &QPushButton::clicked, [&] { pressedOn.append(form.box->text()); });
    // As a form does that opens the next one: the program's own keys go before those typed.
    desktop.keyboard().bind(Qt::Key_F2, [&] { desktop.keyboard().queueText("75"); });
    user.click(form.box);
    // The burst keeps the events together, so keys are still waiting when the letter and the click
    // come in.
    user.inOneBurst([&] {
        user.press(Qt::Key_F2);
        user.type("01");
        user.compose("é");
        user.click(form.button);
    });
    // The 75 that F2 queued comes before the 01 typed after F2, then the composed letter, then the
    // click.
    EXPECT_EQ(pressedOn, QStringList{"7501é"});

    user.click(form.box);
    user.press(Qt::Key_Home);
    // From the start of the box, Right has to pass the 7 before the letter arrives. A letter that
    // overtook the key would give "ü7501é".
    user.composeBehind(Qt::Key_Right, "ü");
    EXPECT_EQ(form.box->text(), "7ü501é");
}

/// While the capture goes on behind a message, what was typed before it came up waits for its answer.
TEST_F(Desktops, ALetterComposedAheadOfAMessageArrivesAfterItWithTheKeysAroundIt)
{
    Probe& form = show<Probe>("form", diary);
    form.takesScans = true;
    // F2 leads to the message through a queued F4, so a, é and b are already on their way when it
    // comes up.
    desktop.keyboard().bind(Qt::Key_F2, [&] { desktop.keyboard().queue(Qt::Key_F4); });
    desktop.keyboard().bind(Qt::Key_F4, [&] {
        // Queued by the program before the message, so it ends up ahead of the user's letters in
        // the box.
        desktop.keyboard().queueText("x");
        desktop.tell("Producto NO vigente", "Aviso");
    });
    user.click(form.box);
    user.inOneBurst([&] {
        user.press(Qt::Key_F2);
        user.type("a");
        user.compose("é");
        user.type("b");
    });
    EXPECT_TRUE(user.answers("NO vigente"));
    EXPECT_EQ(form.box->text(), "xaéb");
}

TEST_F(Desktops, QueuedKeysGoBeforeTypedOnesAndWaitForAMessage)
{
    Probe& form = show<Probe>("form", diary);
    // Starts with a value that a question with Yes and No does not give, so an unanswered one
    // would show.
    Answer answer = Answer::Cancel;
    desktop.keyboard().bind(Qt::Key_Q, [&] {
        desktop.keyboard().queueText("dropped");
        // Empties the queue of what the line before put in; "dropped" must not turn up in the box.
        desktop.keyboard().clearQueue();
        // Its N would answer the question if queued keys reached it. They wait instead, and go
        // into the box afterwards.
        desktop.keyboard().queueText("No");
        answer = desktop.ask({"¿Seguro?", "", Icon::Question, Buttons::YesNo});
    });

    // The a is typed before the question, s answers it with Yes, then the queued "No" arrives and
    // last the b, which gives "aNob".
    user.type("aqsb");
    EXPECT_EQ(answer, Answer::Yes);
    EXPECT_EQ(form.box->text(), "aNob");
}

TEST_F(Desktops, AMessageTakesTheKeyboardAndTheMouseToItself)
{
    Probe& form = show<Probe>("form", diary);
    form.placeAt({0, 0});
    // Enter takes the preferred button. In the second row the digit does nothing and the tab moves
    // to the other button. Esc gives Cancel where that button exists; in the last row neither a
    // nor Esc answers, and o does.
    const std::tuple<Buttons, std::optional<Answer>, const char*, Answer> cases[] = {
        {Buttons::YesNo, Answer::No, "\n", Answer::No},
        {Buttons::YesNo, Answer::No, "7\t\n", Answer::Yes},
        {Buttons::YesNoCancel, {}, "\x1b", Answer::Cancel},
        {Buttons::AbortRetryIgnore, {}, "a\x1bo", Answer::Ignore},
    };
    for (const auto& [buttons, preferred, keys, expected] : cases) {
        // Belongs to this turn and is written when the question ends, so the keys have to answer
        // it before the turn is over.
        std::optional<Answer> answer;
        user.run([&] { answer = desktop.ask({"<b>texto", "", Icon::None, buttons, preferred}); });
        // Tries to close the form, by key and by toolbar, and to enter its box, all while the
        // question is open.
        user.press(Qt::CTRL | Qt::Key_K);
        user.click(widget("otoolbar.cmdClose"));
        user.click(form.box);
        user.type(keys);
        EXPECT_EQ(answer, expected);
    }
    // No Destroy and no second Activate: nothing reached the form through the four questions.
    EXPECT_THAT(diary, ElementsAre("form.Init", "form.Activate"));
    EXPECT_TRUE(form.box->hasFocus());
}

TEST_F(Desktops, ANoticeShowsWithoutRunningTheEventLoopAndGoesWithTheNextKey)
{
    user.run([&] {
        bool fired = false;
        QTimer timer;
        timer.callOnTimeout([&] { fired = true; });
        // With an interval of 0 the timer would fire at the first look into the event loop, so it
        // gives away both notice and cancelRequested.
        timer.start(0);
        desktop.notice("Sincronizando...");
        EXPECT_FALSE(desktop.cancelRequested());
        EXPECT_FALSE(fired);
    });
    EXPECT_EQ(notice(), "Sincronizando...");
    user.type("x");
    EXPECT_EQ(notice(), "");
}

TEST_F(Desktops, AbortingAnErrorEndsTheProgramThroughEveryOpenForm)
{
    exec("first");
    Probe& second = exec("second");
    // Drops the entries from opening, so that the check below sees only what the end of the
    // program adds.
    diary.clear();
    user.run(
        [&] { second.perform([] { throw RuntimeError(ErrorNumber::DiskFull, "El disco está lleno."); }); });

    // Retry runs the action again, which throws again; hence a second message to answer.
    EXPECT_TRUE(user.answers("El disco está lleno.", Answer::Retry));
    EXPECT_TRUE(user.answers("El disco está lleno.", Answer::Abort));
    EXPECT_TRUE(user.hasProgramEnded());
    // The forms go without Destroy or Unload, and the code after either exec is not reached.
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_THAT(desktop.forms(), IsEmpty());
}

TEST_F(Desktops, AFormOpensLargeEnoughForItsControls)
{
    // The probe sets no size of its own, so the height has to come from its contents.
    const Probe& form = exec("form");
    EXPECT_GE(form.body()->height(), form.body()->sizeHint().height());
}

TEST_F(Desktops, AFormThatFailsToStartIsNotShown)
{
    // Fails in Init, which is before the form has been shown.
    struct Broken : Probe {
        using Probe::Probe;
        void Init() override { throw RuntimeError(ErrorNumber::FileMissing, "Falta algo."); }
    };
    Probe& under = show<Probe>("under", diary);
    user.run([&] {
        Broken broken(context, "broken", diary);
        desktop.exec(broken);
    });
    // Ignoring the error does not bring up the form; the one below has the focus again.
    EXPECT_TRUE(user.answers("Falta algo.", Answer::Ignore));
    EXPECT_THAT(desktop.forms(), ElementsAre(&under));
    EXPECT_TRUE(under.box->hasFocus());
}

TEST_F(Desktops, FormsStayInsideAWindowThatShrinksAndCanBeCascaded)
{
    Probe& first = show<Probe>("a", diary);
    Probe& second = show<Probe>("b", diary);
    Probe& third = show<Probe>("A", diary);
    // Lies wholly outside the window once that is 700 by 500, so the form has to be moved.
    second.placeAt({800, 500});
    user.run([&] { desktop.window().resize(700, 500); });
    EXPECT_TRUE(desktop.window().formArea().rect().contains(second.geometry()));

    // The name matches "a" and "A" and leaves "b" out, hence 2.
    EXPECT_EQ(ArrangeForms(desktop, "a"), 2);
    EXPECT_EQ(first.pos(), QPoint(0, 0));
    // The second form of the cascade is offset by the same step to the right and down.
    EXPECT_TRUE(third.x() > 0 && third.x() == third.y());
    // A centred form is left out of this arrangement, so two of the three are counted.
    second.AutoCenter = true;
    EXPECT_EQ(ArrangeForms(desktop, {}, true), 2);
    // A control is found through its owner's name, in any case, but not by its bare name.
    EXPECT_TRUE(ObjectExist(desktop, "OTOOLBAR.cmdNew"));
    EXPECT_FALSE(ObjectExist(desktop, "cmdNew"));
}

/// Qt writes a file's date in the machine's locale, which may be C, and its catalogue lacks "Folder".
TEST_F(Desktops, QtsFileDialogSpeaksSpanish)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("ventas");
    QFileDialog dialog(&desktop.window(), "Carpeta", folder.path());
    // A native dialog would not use the Qt models that are examined here.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    // The texts are read through this proxy, as the view reads them. Without one there is nothing
    // to map to, so the test stops.
    const QAbstractProxyModel* shown = dialog.proxyModel();
    ASSERT_TRUE(shown);
    auto* files = qobject_cast<QFileSystemModel*>(shown->sourceModel());
    ASSERT_TRUE(files);
    const QModelIndex ventas = files->index(folder.filePath("ventas"));
    const auto column = [&](int number) {
        return shown->mapFromSource(ventas.siblingAtColumn(number)).data();
    };
    // The file system model gathers its details in the background, so the type may still be empty
    // at first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !column(2).toString().isEmpty(); }));
    EXPECT_EQ(column(2), "Carpeta");
    const QDateTime modified = files->lastModified(ventas);
    EXPECT_EQ(column(3), QLocale(QLocale::Spanish, QLocale::Mexico).toString(modified, QLocale::ShortFormat));
}

} // namespace
} // namespace dolvex
