/*
 * Tests a form whose saves go first to the local table and then, by ODBC, to a table on a database
 * server, while a trail records the user's actions. The fixture creates the server's table, writes
 * the data source and gives the form its schema, table and key. The tests compare three results
 * after each series of keys: the server's rows from remote, the local rows from stored, and the
 * actions from trail. Several of them make the server or the local table refuse, to show that the
 * results may then differ.
 */
#include "platform/system/files.h"
#include "sales_form.h"
#include "support/database.h"
#include "ui/framework/forms/messages.h"

namespace dolvex {
namespace {

class RemoteForm : public WithSales {
protected:
    RemoteForm()
    {
        const crm::Account account = crm.stationAccount();
        const QString sources = station.installation.home + "/odbc.ini";
        // All values are filled in by one call of arg, so a percent sign inside a value is not
        // taken for a place marker. %1 serves both as the source's name and as its database.
        writeFile(sources,
                  QString("[%1]\nDriver=%2\nSERVER=127.0.0.1\nPORT=%3\nUSER=%4\nPASSWORD=%5\nDATABASE=%1\n")
                      .arg(account.schema, station.installation.odbc.driver, QString::number(account.port),
                           account.user, account.password)
                      .toUtf8());
        // The ODBC driver manager reads this variable to find the sources, so it is set before the
        // form first connects. The destructor clears it for the tests that follow.
        qputenv("ODBCINI", sources.toUtf8());
        // The name holds a quote, an underscore, a backtick and %1, each of which breaks a
        // statement that is put together without care. The backtick is doubled in SQL and single
        // in sqlNameTable.
        crm.run(
            "CREATE TABLE `v'e_n``t%1` (ncot1 INT AUTO_INCREMENT PRIMARY KEY, empresa VARCHAR(60), total INT)");
        crm.run("INSERT INTO `v'e_n``t%1` VALUES (7, 'ANA', 10), (8, 'BETO', 20)");
        // ANA gets key 7 and BETO key 8, as on the server. CELIA is left without a key for the
        // test that needs such a row.
        otherStation.execute("UPDATE cot1 SET ncot1 = recno + 6 WHERE recno < 3");

        // Switched on before the form is shown, so that its opening is recorded too.
        station.settings.CFG_MonitoreodeEventos = true;
        form = &show<SalesForm<kzfrmsqltab>>();
        form->sqlBd = account.schema;
        form->sqlNameTable = "v'e_n`t%1";
        form->sqlId = "ncot1";
    }
    ~RemoteForm() override { qunsetenv("ODBCINI"); }

    QString remote()
    {
        return crm
            .run("SELECT group_concat(concat_ws(':', ncot1, empresa, total)) AS r FROM `v'e_n``t%1`")[0]["r"]
            .text();
    }

    /// The actions recorded since the last call.
    QStringList trail()
    {
        Container store(station.folders.DATA_FULLPATH + "/c_prandel.DBC", {{""}});
        QStringList actions;
        // Reads and empties the table in one statement, so the next call gets only newer actions.
        for (const Row& row : store.query("DELETE FROM tevigilo RETURNING accion"))
            actions.append(row["accion"].text());
        return actions;
    }

    // Ready before the constructor's body, which takes the account from it and creates the table.
    crm::WebCrm crm{databaseServer()};
    SalesForm<kzfrmsqltab>* form = nullptr;
};

TEST_F(RemoteForm, InsertsUpdatesAndDeletesOnTheServerAndLeavesATrail)
{
    // Nothing has changed yet, so this save leaves no entry in the trail.
    user.press(Qt::CTRL | Qt::Key_G);
    user.press(Qt::CTRL | Qt::Key_S);
    user.type("'); drop ñ %");
    user.press(Qt::CTRL | Qt::Key_G);
    EXPECT_EQ(remote(), "7:ANA:10,8:'); DROP Ñ %:20");

    user.press(Qt::CTRL | Qt::Key_P);
    user.press(Qt::CTRL | Qt::Key_N);
    // Ctrl+N inserts on the server straight away, and the form takes the new key from there: 9,
    // after 7 and 8.
    EXPECT_EQ(form->nId, 9);
    user.type("alba\t12.5");
    user.press(Qt::CTRL | Qt::Key_G);
    // The server's INT column rounds 12.5 to 13.
    EXPECT_EQ(remote(), "7:ANA:10,8:'); DROP Ñ %:20,9:ALBA:13");

    user.press(Qt::CTRL | Qt::Key_S);
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        user.press(Qt::CTRL | Qt::Key_E);
        EXPECT_TRUE(user.answers("Desea borrar el registro actual", answer));
    }
    EXPECT_EQ(remote(), "7:ANA:10,9:ALBA:13");
    // Adding and deleting touch the server alone. Locally ALBA was typed over ANA, and the row
    // whose key 8 was deleted is still there.
    EXPECT_EQ(stored(), "ALBA,'); DROP Ñ %,CELIA");

    user.press(Qt::CTRL | Qt::Key_K);
    EXPECT_THAT(trail(), ElementsAre("Inició Proceso en", "Se desplazó en la forma en",
                                     "Cambió información y guardó en", "Se desplazó en la forma en",
                                     "Insertó registro en", "Cambió información y guardó en",
                                     "Se desplazó en la forma en", "Intentó borrar registro y cancelo",
                                     "Borró registro en", "Termino proceso de"));
}

TEST_F(RemoteForm, AFailureIsToldAndIsNoEventOfTheTrail)
{
    user.run([this] { form->gobottom(); });
    // The last row has no key to find it by on the server, so the name is stored only locally.
    user.type("sin clave");
    user.press(Qt::CTRL | Qt::Key_G);
    EXPECT_TRUE(user.answers("no tiene clave"));

    user.run([this] { sales().goTop(); });
    crm.run("ALTER TABLE `v'e_n``t%1` ADD UNIQUE (empresa)");
    user.press(Qt::CTRL | Qt::Key_N);
    EXPECT_TRUE(user.answers("Error en el envio SQL"));
    // Row 8 already has this name, so the server refuses it for row 7, while the local table
    // accepts it.
    user.type("beto");
    user.press(Qt::CTRL | Qt::Key_G);
    EXPECT_TRUE(user.answers("Error en el envio SQL"));

    crm.unplug();
    user.press(Qt::CTRL | Qt::Key_N);
    EXPECT_TRUE(user.answers("No se puede conectar"));
    EXPECT_TRUE(user.answers("No existe la Tabla: v'e_n`t%1 en la BD"));

    EXPECT_EQ(remote(), "7:ANA:10,8:BETO:20");
    EXPECT_EQ(stored(), "BETO,BETO,SIN CLAVE");
    // The local saves succeeded, but a save whose sending fails is not recorded, nor are moves
    // made by the program.
    EXPECT_THAT(trail(), ElementsAre("Inició Proceso en"));
}

TEST_F(RemoteForm, ClosingOnAChangedRowRecordsTheAnswer)
{
    station.settings.CFG_PreguntarGuardarCambios = true;
    user.type("alba\t");
    user.run([this] { desktop.dismiss(*form); });
    // Closing asks twice. Cancel at the first question leads to the second, and it is the second
    // answer that is recorded.
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::Cancel));
    EXPECT_TRUE(user.answers("¿Desea guardar sus cambios?", Answer::No));
    EXPECT_EQ(trail().back(), "Cambió inf. y canceló antes de salir de");
}

TEST_F(RemoteForm, ChangesThatCannotBeStoredOnClosingAreNotRecordedAsKept)
{
    // Makes each local update of cot1 fail. The user answers Yes, but Ignore then lets the form go
    // without storing, and the trail has to show the changes as given up.
    otherStation.execute("CREATE TRIGGER refusal BEFORE UPDATE ON cot1 BEGIN SELECT RAISE(ABORT, 'no'); END");
    station.settings.CFG_PreguntarGuardarCambios = true;
    user.type("alba\t");
    user.run([this] { desktop.dismiss(*form); });
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::Cancel));
    EXPECT_TRUE(user.answers("¿Desea guardar sus cambios?", Answer::Yes));
    EXPECT_TRUE(user.answers("Causa: no", Answer::Ignore));
    EXPECT_EQ(stored(), "ANA,BETO,CELIA");
    EXPECT_EQ(trail().back(), "Cambió inf. y canceló antes de salir de");
}

TEST_F(RemoteForm, ARevertAndChangesKeptOnClosingAreRecorded)
{
    station.settings.CFG_PreguntarGuardarCambios = true;
    user.type("alba");
    user.press(Qt::CTRL | Qt::Key_D);
    EXPECT_EQ(form->name->text(), "ANA");
    user.type("zoe\t");
    user.run([this] { desktop.dismiss(*form); });
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::Cancel));
    EXPECT_TRUE(user.answers("¿Desea guardar sus cambios?", Answer::Yes));
    EXPECT_EQ(stored(), "ZOE,BETO,CELIA");
    EXPECT_THAT(trail(), ElementsAre("Inició Proceso en", "Cambió información y cancelo en",
                                     "Cambió inf. y guardó antes de salir de"));
}

TEST_F(RemoteForm, ALostLinkIsToldOnceAndLeavesTheLocalCommit)
{
    crm.databaseLink().failStatement(3, crm::Fault::LinkDies); // after the table and its columns
    user.type("zoe");
    user.press(Qt::CTRL | Qt::Key_G);
    EXPECT_TRUE(user.answers("Error en el envio SQL"));

    // The move is recorded as usual. The save and the delete that follow each report the lost link
    // once and leave no entry.
    user.press(Qt::CTRL | Qt::Key_S);
    user.type("x");
    user.press(Qt::CTRL | Qt::Key_G);
    EXPECT_TRUE(user.answers("No se puede conectar"));
    user.press(Qt::CTRL | Qt::Key_E);
    EXPECT_TRUE(user.answers("Desea borrar el registro actual", Answer::Yes));
    EXPECT_TRUE(user.answers("No se puede conectar"));

    EXPECT_EQ(remote(), "7:ANA:10,8:BETO:20");
    // ZOE and X were committed locally before their sending failed, and the delete took no local
    // row.
    EXPECT_EQ(stored(), "ZOE,X,CELIA");
    EXPECT_THAT(trail(), ElementsAre("Inició Proceso en", "Se desplazó en la forma en"));
}

TEST_F(RemoteForm, SendsValuesAsTheirColumnsTakeThem)
{
    crm.run("CREATE TABLE tipos (id INT KEY, t TEXT, v VARCHAR(9), d DATE, e DATETIME, f DOUBLE, Otra INT)");
    crm.run("CREATE VIEW vista AS SELECT 1");
    user.run([this] {
        // A name must match in full: tipo is only the beginning of tipos, and the underscore in
        // tip_s would match its o if it were read as a LIKE wildcard. A view does not count as a
        // table.
        for (const char* other : {"tipo", "tip_s", "vista"}) {
            form->sqlNameTable = other;
            EXPECT_FALSE(form->existtablesql()) << other;
        }
        form->sqlNameTable = "tipos";
        form->SourceAndValues = {{"otra", 1}, {"f", 2},  {"e", QDate(2020, 1, 2)},
                                 {"d", {}},   {"v", {}}, {"t", "x"}};
        form->setfieldsandvaluessql();

        EXPECT_EQ(form->localizaid(form->sqlBd, "v'e_n`t%1"), 8);
        EXPECT_EQ(form->localizareg(form->sqlBd, "v'e_n`t%1", "empresa", "BETO"), 8);
        // Pasted into the statement as it is, this text would make the condition true for each
        // row. As a value it matches none, and 0 means not found.
        EXPECT_EQ(form->localizareg(form->sqlBd, "v'e_n`t%1", "empresa", "' OR ''='"), 0);
    });
    // The lists follow the order of the table's columns, not that of SourceAndValues, and leave
    // out f and otra. An empty text goes as one blank, and the empty date as 2024.03.15.
    EXPECT_THAT(form->sNameFields, ElementsAre("t", "v", "d", "e"));
    EXPECT_THAT(form->sValuesSql, ElementsAre("x", " ", "2024.03.15", "2020.01.02"));
}

TEST_F(RemoteForm, EditModeEndsWithASaveOrADeclinedOne)
{
    station.settings.CFG_UseChanged = station.settings.CFG_PreguntarGuardarCambios = true;
    user.type("alba");
    user.press(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::No));
    // Declining the save ends edit mode: the box is locked and the list can be used again.
    EXPECT_FALSE(form->name->isEnabled());
    EXPECT_TRUE(form->list().isEnabled());

    // Edit mode has to be entered again before the box takes keys. The s is added to BETO, the row
    // that Ctrl+S moved to, and the save both sends BETOS and locks the box.
    user.run([this] { form->cmdchange(); });
    user.click(form->name);
    user.type("s");
    user.press(Qt::CTRL | Qt::Key_G);
    EXPECT_FALSE(form->name->isEnabled());
    EXPECT_EQ(remote(), "7:ANA:10,8:BETOS:20");
}

} // namespace
} // namespace dolvex
