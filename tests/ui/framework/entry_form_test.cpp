/*
 * Plays a user at the keyboard and mouse against entry forms over the table cot1, then checks what
 * the screen shows, what was asked and what reached the database. The fixtures share a station
 * (settings, folders, work areas), a desktop of open forms, and a second connection, otherStation,
 * that changes rows or holds locks behind a form's back. EntryForm starts with a form open on the
 * first of three rows, ANA, BETO and CELIA, while Forms leaves the opening to each test. Input and
 * answers must follow in the order a user would meet them, because a pending question has to be
 * answered before the next key means anything to the form.
 */
#include "base/text.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "platform/tables/transaction.h"
#include "sales_form.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/forms/counter_editor.h"
#include "ui/framework/forms/messages.h"
#include "ui/framework/toolbars/record_toolbar.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QTabBar>

namespace dolvex {
namespace {

class EntryForm : public WithSales {
protected:
    void hotKey(Qt::Key letter) { user.press(Qt::CTRL | letter); }
    QString shown() const { return form.name->text(); }

    // The form opens while the fixture is being constructed, so settings changed in a test body
    // reach a form that is already open. Tests that close it do not use this reference afterwards.
    SalesForm<kzform>& form = show<SalesForm<kzform>>();
};

/// Each test runs once with the toolbar's buttons and once with their keys.
class RecordCommands : public EntryForm, public testing::WithParamInterface<bool> {
protected:
    // Both arguments must stand for the same command, since each run uses only one of them:
    // "cmdNext" is clicked in the Mouse run, Ctrl+S is pressed in the Keys run.
    void command(const QString& button, Qt::Key letter)
    {
        GetParam() ? user.click(widget("otoolbar." + button)) : hotKey(letter);
    }
};

INSTANTIATE_TEST_SUITE_P(By, RecordCommands, testing::Bool(),
                         [](const auto& info) { return info.param ? "Mouse" : "Keys"; });

TEST_P(RecordCommands, MoveThroughTheTableAndStopAtItsEnds)
{
    // Each step starts where the previous one ended, so the order matters. The first cmdPrev is
    // tried on ANA and the second cmdNext on CELIA, where the row must stay the same.
    const std::tuple<const char*, Qt::Key, const char*> steps[] = {
        {"cmdPrev", Qt::Key_A, "ANA"},   {"cmdNext", Qt::Key_S, "BETO"}, {"cmdBottom", Qt::Key_U, "CELIA"},
        {"cmdNext", Qt::Key_S, "CELIA"}, {"cmdPrev", Qt::Key_A, "BETO"}, {"cmdTop", Qt::Key_P, "ANA"},
    };
    for (const auto& [button, letter, name] : steps) {
        command(button, letter);
        EXPECT_EQ(shown(), name) << button;
    }
}

TEST_P(RecordCommands, AddRevertSaveDeleteAndClose)
{
    command("cmdNew", Qt::Key_N);
    // Enter carries the typing from the name box to the total box. The name comes out in capitals,
    // as DORA.
    user.type("dora\n45.5");
    command("cmdSave", Qt::Key_G);
    // ANA's total keeps its third decimal, although a money box shows two: passing through a row
    // must not write back the rounded text.
    EXPECT_EQ(stored("empresa || total"), "ANA10.004,BETO20,CELIA30,DORA45.5");
    EXPECT_EQ(notice(), INFSAVED_LOC);

    user.type("99\nwrong");
    command("cmdUndo", Qt::Key_D);
    // The undo has to refresh both boxes. The total is compared as displayed, $45.50, and not as
    // stored, 45.5.
    EXPECT_EQ(std::pair(shown(), form.total->text()), std::pair(QString("DORA"), QString("$45.50")));

    command("cmdDel", Qt::Key_E);
    EXPECT_TRUE(user.answers(DELETEREC_LOC, Answer::No));
    // Asking twice proves that No kept the row: had DORA gone the first time, this delete would
    // take CELIA and leave BETO on screen. Deleting the last row steps back to the one before it.
    command("cmdDel", Qt::Key_E);
    EXPECT_TRUE(user.answers(DELETEREC_LOC, Answer::Yes));
    EXPECT_EQ(shown(), "CELIA");

    user.type("clara");
    command("cmdClose", Qt::Key_K);
    // The name was typed but never saved by command, so closing the form is what stored it.
    EXPECT_EQ(stored(), "ANA,BETO,CLARA");
    command("cmdNext", Qt::Key_S);
    EXPECT_TRUE(user.answers("No hay formas abiertas"));
}

TEST_F(EntryForm, NavigationAnswersWithItsCodes)
{
    user.run([&] {
        // Braces guarantee evaluation from left to right, so the list is a walk that starts on
        // ANA. Going to the top while there gives FILE_CANCEL, and stepping back gives FILE_BOF.
        // The step to BETO gives FILE_OK, and the jump to CELIA gives FILE_EOF, the code for
        // arriving at the end as well as for being stopped by it. The other four calls mirror this
        // back to ANA.
        EXPECT_THAT(
            (std::vector{form.cmdGoTop(), form.cmdPrev(), form.cmdNextReg(), form.cmdGoBottom(),
                         form.cmdGoBottom(), form.cmdNextReg(), form.cmdPrev(), form.cmdGoTop()}),
            ElementsAre(FILE_CANCEL, FILE_BOF, FILE_OK, FILE_EOF, FILE_CANCEL, FILE_EOF, FILE_OK, FILE_BOF));
        form.cmdNew();
        EXPECT_EQ(form.cmdGoBottom(), FILE_EOF);
    });
    EXPECT_EQ(stored(), "ANA,BETO,CELIA") << "a new row that was never touched is dropped";
}

TEST_F(EntryForm, AMoveThatStopsAtAnEndLeavesTheFormAsItIs)
{
    // Each entry holds the end row, the move that cannot go further, the name another station
    // gives that row meanwhile, and the code expected.
    const std::tuple<const char*, Navigation (kzform::*)(), const char*, Navigation> atTheEnds[] = {
        {"ANA", &kzform::cmdGoTop, "ANITA", FILE_CANCEL},
        {"ANA", &kzform::cmdPrev, "ANITA", FILE_BOF},
        {"CELIA", &kzform::cmdGoBottom, "CELINA", FILE_CANCEL},
        {"CELIA", &kzform::cmdNextReg, "CELINA", FILE_EOF},
    };
    for (const auto& [name, move, changedElsewhere, answer] : atTheEnds) {
        user.run([&] { name == QString("ANA") ? form.cmdGoTop() : form.cmdGoBottom(); });
        // With the stored name now different from the displayed one, a form that reread its row on
        // a stopped move would show ANITA or CELINA.
        otherStation.execute("UPDATE cot1 SET empresa = ? WHERE empresa = ?", {changedElsewhere, name});
        user.run([&] { EXPECT_EQ((form.*move)(), answer) << changedElsewhere; });
        EXPECT_EQ(shown(), QString(name)) << changedElsewhere;
        // The same statement with its values swapped restores the name, because the next pass
        // finds its row by it.
        otherStation.execute("UPDATE cot1 SET empresa = ? WHERE empresa = ?", {name, changedElsewhere});
    }
}

TEST_F(EntryForm, LeavingAChangedRowAsksWhereTheStationIsSetTo)
{
    // With this setting on, leaving a changed row asks first; the choice between storing and
    // dropping is the user's.
    station.settings.CFG_PreguntarGuardarCambios = true;
    user.type("alba");
    hotKey(Qt::Key_S);
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::Cancel));
    user.press(Qt::CTRL | Qt::Key_F4);
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::Cancel));
    // Neither the refused move nor the refused close may lose the typed text.
    EXPECT_EQ(shown(), "ALBA");

    hotKey(Qt::Key_S);
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::No));
    user.type("bruno");
    hotKey(Qt::Key_S);
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::Yes));
    // ANA is unchanged because No dropped "alba" yet still moved on to BETO; Yes then stored
    // "bruno" over that row.
    EXPECT_EQ(stored(), "ANA,BRUNO,CELIA");
}

TEST_F(EntryForm, AConflictIsSettledEitherWayAndTheMoveWaits)
{
    for (const auto& [answer, winner] : {std::pair(Answer::No, "THEIRS"), {Answer::Yes, "MINE"}}) {
        otherStation.execute("UPDATE cot1 SET empresa = 'ANA' WHERE recno = 1");
        // The undo makes the form start from the reset row. The second pass would otherwise begin
        // with MINE's rival, THEIRS, still on screen, which is the very name written again below.
        hotKey(Qt::Key_D);
        user.type("mine");
        otherStation.execute("UPDATE cot1 SET empresa = 'THEIRS' WHERE recno = 1");

        hotKey(Qt::Key_S);
        EXPECT_TRUE(user.answers("Otro usuario modificó el mismo registro", answer));
        // Settling the conflict uses up the key press: the form stays on the first row with the
        // winning name, and only the Ctrl+S after the loop reaches BETO.
        EXPECT_EQ(shown(), winner);
        EXPECT_EQ(stored(), QString(winner) + ",BETO,CELIA");
    }
    hotKey(Qt::Key_S);
    EXPECT_EQ(shown(), "BETO");
}

TEST_F(EntryForm, BrokenRulesKeepTheUserOnTheRow)
{
    // A constraint's name can carry the text for the user: what follows "amount: " is shown,
    // without its double quotes. The name not_seven carries no such text, and the trigger's
    // refusal is reported with a general message instead.
    station.fendro().runScript(R"(
        CREATE TABLE ruled (amount INTEGER CONSTRAINT "amount: Debe ser ""positivo""." CHECK (amount >= 0),
                            CONSTRAINT not_seven CHECK (amount <> 7));
        CREATE TRIGGER no_nine BEFORE UPDATE ON ruled WHEN NEW.amount = 9 BEGIN SELECT RAISE(ABORT, 'x'); END;
        INSERT INTO ruled VALUES (1), (2))");
    kzform& ruled = show<kzform>("Reglas", QStringList{"ruled"});
    // Record keys act only on a form with this flag set; with it off, Ctrl+S leaves the row alone.
    ruled.ctoolbar = true;

    for (const auto& [amount, message] :
         {std::pair(-1, "Debe ser positivo."), {9, UPDATETRIGFAIL_LOC}, {7, ""}}) {
        // The value goes straight into the work area, past any control, so the refusal comes from
        // the database when the move tries to store the row.
        station.areas.current().set("amount", amount);
        hotKey(Qt::Key_S);
        EXPECT_EQ(user.message(), message);
        user.type("\x1b");
        // The refused amount must still be in the row after Esc, so that the user can correct it.
        EXPECT_EQ(station.areas.current().get("amount"), amount);
    }

    user.run([&] { desktop.dismissAll(); });
    EXPECT_TRUE(user.answers("¿Desea guardar sus cambios?", Answer::No));
    // Answering No drops the last refused amount, 7, and the row is back to the 1 it was created
    // with.
    EXPECT_EQ(station.areas.use("ruled").get("amount"), 1);
}

TEST_F(EntryForm, ADeleteThatFailsIsReportedAndDoesNotHappenLater)
{
    station.settings.cfg_preguntarantesdeeliminar = false;
    // Empty until cmdDelete returns, which tells a call that never finished from one that returned
    // false.
    std::optional<bool> deleted;
    {
        // The other connection's transaction lasts until the end of this block, so the delete runs
        // into a busy database and Ignore gives it up.
        const Transaction busy(otherStation);
        user.run([&] { deleted = form.cmdDelete(); });
        EXPECT_TRUE(user.answers("Otro usuario está utilizando", Answer::Ignore));
    }
    EXPECT_EQ(deleted, false);

    otherStation.runScript("CREATE TRIGGER keep BEFORE DELETE ON cot1 BEGIN SELECT RAISE(ABORT, 'x'); END");
    hotKey(Qt::Key_E);
    EXPECT_TRUE(user.answers(DELETETRIGFAIL_LOC));
    // A delete left pending after the trigger's refusal would be tried again by this move; three
    // names in the table show that none was carried out.
    hotKey(Qt::Key_S);
    EXPECT_EQ(stored(), "ANA,BETO,CELIA");
}

TEST_F(EntryForm, AnEmptiedTableOffersANewRowAndStillHasAWayOut)
{
    station.settings.cfg_preguntarantesdeeliminar = false;
    // Three deletes without a question empty the table, which brings up the offer of a new row.
    for (int row = 0; row < 3; ++row)
        hotKey(Qt::Key_E);
    EXPECT_TRUE(user.answers(ADDNEWREC_LOC, Answer::No));
    ASSERT_TRUE(form.isOpen());
    // After No the form stands open without a row, and closing it must still work.
    user.press(Qt::CTRL | Qt::Key_F4);
    ASSERT_THAT(desktop.forms(), IsEmpty());

    show<SalesForm<kzform>>();
    // Opening on an empty table announces add mode and starts a row, so the name can be typed
    // without Ctrl+N.
    EXPECT_TRUE(user.answers(ENTERADDMODE_LOC));
    user.type("eva");
    hotKey(Qt::Key_G);
    EXPECT_EQ(stored(), "EVA");
}

TEST_F(EntryForm, OneWithoutATableOfItsOwnAlwaysCloses)
{
    show<kzforma>();
    // The change is made in the sales table's current row while the dialog is in front. Closing
    // the dialog stores it, although the table is the other form's.
    sales().set("notas", "from the dialog");
    hotKey(Qt::Key_K);
    EXPECT_EQ(stored("notas"), "from the dialog,,");

    show<kzforma>();
    // The dialog leaves the table on another row, and the form behind must show that row, CELIA,
    // once it is in front again.
    sales().goEnd();
    hotKey(Qt::Key_K);
    EXPECT_THAT(desktop.forms(), ElementsAre(&form));
    EXPECT_EQ(shown(), "CELIA");
}

TEST_F(EntryForm, TheToolbarObeysTheMarkerAndTheFlagsOfOtherInstallations)
{
    form.ctoolbar = false;
    hotKey(Qt::Key_S);
    form.ctoolbar = true;
    static_cast<kztoolbar3d*>(context.otoolbar)->disablemovs();
    hotKey(Qt::Key_S);
    static_cast<kztoolbar3d*>(context.otoolbar)->enablemovs();
    // One check covers both key presses: had either the cleared flag or the disabled movements let
    // Ctrl+S through, the form would have left ANA.
    EXPECT_EQ(shown(), "ANA");

    station.user.sys_nivusuario = 6;
    // The first two values go to the settings assigned in the loop, and {} leaves one without a
    // value. The second and third cases differ only there, so false and unset are not the same.
    // The two read-only messages differ too, in the capital of "Consulta".
    const std::tuple<ForeignVariable, ForeignVariable, Qt::Key, const char*> cases[] = {
        {false, {}, Qt::Key_E, "Su nivel no le permite borrar registros"},
        {"x", false, Qt::Key_E, "Su nivel no le permite borrar registros"},
        {"x", {}, Qt::Key_E, ""},
        {true, {}, Qt::Key_N, "Su nivel es de solo consulta"},
        {true, {}, Qt::Key_G, "Su nivel es de solo Consulta"},
        {{}, true, Qt::Key_G, ""},
    };
    for (const auto& [carriers, feeds, letter, message] : cases) {
        station.settings.cfg_Transportistas = carriers;
        station.settings.CFG_SALPURINA = feeds;
        hotKey(letter);
        EXPECT_EQ(user.message(), message);
        user.type("\x1b");
    }
    // The refused Ctrl+N must not have left a new row behind in the table.
    EXPECT_FALSE(sales().isAppended());
}

using Forms = WithSales;

/// A dialog that edits the current row of another form.
class TotalDialog final : public kzforma {
public:
    // Members are initialised before the constructor's body runs, so total already exists here
    // although it is declared further down. The layout makes body() its parent.
    explicit TotalDialog(Context& context)
        : kzforma(context, "Total")
    {
        (new QVBoxLayout(body()))->addWidget(total);
    }

    // Bound by table and field name, so the box edits whichever row of cot1 is current when the
    // dialog opens.
    TextBox* const total = new kztextboxmoneda(context(), field("cot1.total"));
};

/// What a box's rule refuses keeps the user in the box whichever way the form is to store it or to close, in
/// a modal dialog over another form's row as in a form with a table and a list page. Nothing of what was
/// refused is stored; what the box takes is stored as leaving the box would have stored it.
TEST_F(Forms, ARefusalKeepsTheUserInTheBoxWhateverWouldStoreWhatWasTypedOrClose)
{
    // The defaults describe a way that closes the form and suits both kinds of form. Those marked
    // onAFormWithRows need a table or a list page and are skipped for the dialog.
    struct Way {
        const char* name;
        std::function<void(Form&)> act;
        bool closes = true;
        bool onAFormWithRows = false;
    };
    const Way ways[] = {
        {"Ctrl+K", [&](Form&) { user.press(Qt::CTRL | Qt::Key_K); }},
        {"the toolbar's close", [&](Form&) { user.click(widget("otoolbar.cmdClose")); }},
        {"the close box", [&](Form& form) { user.run([&] { form.close(); }); }},
        {"the program", [&](Form& form) { user.run([&] { form.Release(); }); }},
        {"the toolbar's save", [&](Form&) { user.click(widget("otoolbar.cmdSave")); }, false, true},
        {"Ctrl+G", [&](Form&) { user.press(Qt::CTRL | Qt::Key_G); }, false, true},
        {"the next row", [&](Form&) { user.press(Qt::CTRL | Qt::Key_S); }, false, true},
        {"the list page", [&](Form&) { user.press(Qt::CTRL | Qt::Key_Tab); }, false, true},
    };
    for (const bool inADialog : {true, false}) {
        for (const Way& way : ways) {
            if (inADialog && way.onAFormWithRows)
                continue;
            SCOPED_TRACE(std::string(inADialog ? "a dialog, " : "a form, ") + way.name);
            // Every pass ends by storing 7, so the total is put back before the next one.
            otherStation.execute("UPDATE cot1 SET total = '10.004' WHERE recno = 1");
            user.run([this] { station.areas.select("cot1").goTop(); }); // the row of the form behind
            std::unique_ptr<TotalDialog> dialog;
            Form* form = nullptr;
            TextBox* box = nullptr;
            if (inADialog) {
                dialog = std::make_unique<TotalDialog>(context);
                user.run([&] { desktop.exec(*dialog); });
                std::tie(form, box) = std::pair(dialog.get(), dialog->total);
            } else {
                auto& shown = show<SalesForm<kzformtab>>();
                std::tie(form, box) = std::pair(&shown, shown.total);
            }
            box->onLeave = [this] { return refusesNegatives(); };
            // The form with pages opens with the focus elsewhere, and the rule runs only on
            // leaving a box that has been entered.
            if (!box->hasFocus())
                user.click(box);

            user.type("-7");
            way.act(*form);
            ASSERT_TRUE(user.answers("Sin negativos."));
            ASSERT_TRUE(form->isOpen());
            EXPECT_TRUE(box->hasFocus());
            // The old value comes back selected, so the next typing replaces it: 7 gives 7 and not
            // 10.007. The stored 10.004 is untouched by the two-decimal display.
            EXPECT_EQ(box->selectedText(), "10.00");
            EXPECT_EQ(stored("total"), "10.004,20,30");

            user.type("7");
            way.act(*form);
            EXPECT_EQ(user.message(), "");
            EXPECT_EQ(form->isOpen(), !way.closes);
            EXPECT_EQ(stored("total"), "7,20,30");
            // Ways that only store leave the form open. It is dismissed here so that the next pass
            // opens a new one.
            user.run([this] { desktop.dismissAll(); });
        }
    }
}

TEST_F(Forms, TheListPageSettlesTheRowFirstAndItsChoiceBecomesTheRecord)
{
    station.settings.CFG_PreguntarGuardarCambios = true;
    auto& form = show<SalesForm<kzformtab>>();
    QTabBar* tabs = form.pages().tabBar();
    user.type("alba");
    user.click(tabs, tabs->tabRect(1).center());
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::Cancel));
    EXPECT_EQ(form.pages().currentIndex(), 0);

    user.press(Qt::CTRL | Qt::Key_Tab);
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::Yes));
    user.press(Qt::Key_Down);
    // Typing in the list must change nothing, which the zeros after each name confirm below. The
    // Down before it chose BETO, the record shown on returning to the first page.
    user.type("5\n");
    user.click(tabs, tabs->tabRect(0).center());
    EXPECT_EQ(form.name->text(), "BETO");
    EXPECT_EQ(stored("empresa || numcot1"), "ALBA0,BETO0,CELIA0");
}

TEST_F(Forms, OpenWhereTheyWereLeftAndNeverOutsideTheWindow)
{
    const QString path = station.folders.DATA_LOCALPATH + "/Dolvex.INI";
    auto& dragged = show<SalesForm<kzform>>();
    const QPoint start = dragged.pos();
    // The release point is the grab point plus the distance to travel, target minus start. From a
    // start of (0, 0), grabbing at (60, 10) and releasing at (105, 130) puts the form at (45,
    // 120).
    user.drag(&dragged, {60, 10}, QPoint(60, 10) - start + QPoint(45, 120));
    user.press(Qt::CTRL | Qt::Key_K);
    // Positions are written with the top first: x 45 and y 120 become "120,45".
    EXPECT_EQ(IniFile(path).value("WindowPositions", "Ventas"), "120,45");

    for (const char* position : {"120,45", "77", "5000,99999", "x,-3"}) {
        IniFile file(path);
        file.setValue("WindowPositions", "Diálogo", position);
        file.save();
        const kzforma0& dialog = show<kzforma0>("Diálogo");
        // The furthest position at which the whole dialog still fits in the form area. Larger
        // numbers are cut to it, while unreadable or negative ones become 0. A lone number is
        // taken as the left edge, so "77" gives (77, 0).
        const QSize free = desktop.window().formArea().size() - dialog.size();
        const std::map<QString, QPoint> expected{{"120,45", {45, 120}},
                                                 {"77", {77, 0}},
                                                 {"5000,99999", {free.width(), free.height()}},
                                                 {"x,-3", {0, 0}}};
        EXPECT_EQ(dialog.pos(), expected.at(position)) << position;
        user.press(Qt::CTRL | Qt::Key_K);
    }
}

TEST_F(Forms, AModelessOneIsListedInTheWindowMenu)
{
    QMenu* menu = desktop.menus().bar().addMenu("&Ventana");
    menu->setObjectName("Ventana");
    auto& first = show<SalesForm<kzform>>();
    show<kzforma>();
    ASSERT_EQ(menu->actions().size(), 2);

    // Entries follow the order of opening, so the first one brings the earlier form in front of
    // the dialog.
    user.run([&] { menu->actions()[0]->trigger(); });
    EXPECT_EQ(desktop.activeForm(), &first);
    user.press(Qt::CTRL | Qt::Key_K);
    // Closing a form removes its entry, and the dialog's moves up to the first place.
    EXPECT_EQ(menu->actions().value(0)->text(), "KzForma");
}

TEST_F(Forms, EditModeLocksTheControlsThatAreNotLeftOut)
{
    auto& form = show<SalesForm<kzformtab>>();
    auto* button = new kzcmdbutton(context);
    auto* combo = new kzcombo(context);
    auto* label = new kzlabel;
    combo->setRows({"uno", "dos"});
    form.recordPage()->layout()->addWidget(combo);
    form.recordPage()->layout()->addWidget(button);
    form.body()->layout()->addWidget(label);
    // Leaves this box out of the locking done by setallprop(), so it still accepts 7 while the
    // name box refuses "x".
    form.total->lomite = true;

    form.setallprop();
    user.type("x\n7\n");
    user.press(Qt::Key_Down);
    EXPECT_EQ(std::tuple(form.name->text(), form.total->text(), combo->currentIndex()),
              std::tuple("ANA", "$7.00", -1));
    // Locking takes a different form by control: the button is disabled, the list becomes
    // read-only and the label is left alone.
    EXPECT_EQ(std::tuple(button->isEnabled(), form.list().isReadOnly(), label->isEnabled()),
              std::tuple(false, true, true));

    form.editmode = false;
    form.restoreallprop();
    // The same key that did nothing while locked now selects the first row, taking the index from
    // -1 to 0.
    user.press(Qt::Key_Down);
    EXPECT_EQ(
        std::tuple(form.name->isReadOnly(), button->isEnabled(), combo->currentIndex(), label->isEnabled()),
        std::tuple(false, true, 0, true));
}

TEST_F(Forms, CanBePointedAtAnotherDataFolder)
{
    auto& form = show<SalesForm<kzform>>();
    const Table& another = station.areas.use("datcot1"); // another form's
    const QTemporaryDir empty;
    station.folders.DATA_FULLPATH = empty.path();
    // The empty folder has no container to open. The failure must leave the work areas reading
    // from the container they had.
    EXPECT_THROW(form.setdataenv(), RuntimeError);
    EXPECT_EQ(station.areas.current().reader().container().path(), station.fendro().path());

    EXPECT_FAILS(station.areas.use("nadie"), ErrorNumber::UnknownName) << "the failure left nothing behind";

    const FreshInstallation elsewhere;
    const QString moved = resolvePath(elsewhere.load().dataFolder(), "fendro.DBC");
    station.folders.DATA_FULLPATH = elsewhere.load().dataFolder();
    form.setdataenv();
    EXPECT_TRUE(station.areas.current().eof() && station.areas.current().isBuffered());
    EXPECT_EQ(station.areas.current().alias(), "cot1");
    // Comparing addresses shows that the other form's table was neither closed nor reopened by the
    // move.
    EXPECT_EQ(station.areas.find("datcot1"), &another);
    EXPECT_EQ(another.reader().container().path(), station.fendro().path());
    station.areas.close("cot1");
    EXPECT_EQ(station.areas.use("cot1").reader().container().path(), moved) << "opened again where it went";

    // On Linux each entry in this folder links to a file the process has open. The link holds a
    // resolved path, so the file's path is made canonical before comparing.
    const auto isOpen = [](const QString& file) {
        const QFileInfoList descriptors = QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System);
        return std::ranges::any_of(descriptors, [&](const QFileInfo& descriptor) {
            return descriptor.symLinkTarget() == QFileInfo(file).canonicalFilePath();
        });
    };
    // Checked while the file must be open, so that the later check for a closed one cannot pass
    // merely because the lookup finds nothing.
    ASSERT_TRUE(isOpen(moved));
    station.folders.DATA_FULLPATH = QFileInfo(station.fendro().path()).path();
    form.setdataenv();
    EXPECT_EQ(station.areas.use("cot1").reader().container().path(), station.fendro().path());
    EXPECT_FALSE(isOpen(moved)) << "the other folder's container was let go of";

    station.folders.DATA_FULLPATH = elsewhere.load().dataFolder();
    form.setdataenv();
    // Closing only cot1 kept its new location, as seen above; closing everything forgets it, and
    // the table opens from the station's own container again.
    station.areas.closeAll();
    EXPECT_EQ(station.areas.use("cot1").reader().container().path(), station.fendro().path())
        << "closing everything brings every table home";
    station.areas.closeAll();
}

TEST_F(Forms, TheCountersAreStoredByCtrlWAndNotByEsc)
{
    user.run([&] { EditaConsecs(context); });
    user.type("41\n7");
    user.press(Qt::CTRL | Qt::Key_W);
    user.run([&] { EditaConsFac(context); });
    user.type("9\n\x1b");

    EXPECT_THAT(desktop.forms(), IsEmpty());
    // Read through the other connection, so the values must really have been stored. The 9 typed
    // before Esc is absent, leaving unico at 0.
    EXPECT_EQ(otherStation.scalar("SELECT recibos || ',' || ventas || ',' || unico FROM consecs, consfac"),
              "41,7,0");
    // The editor also has to close the table it opened, or it would stay in the station's work
    // areas.
    EXPECT_EQ(station.areas.find("consecs"), nullptr);
}

} // namespace
} // namespace dolvex
