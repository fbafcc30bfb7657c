/*
 * Compares the download of catalogues, the export of a table and the upload of sales with the
 * barest work that moves the same data. Each test fills the tables first, then ratio() times the
 * full and the bare work in turns, so that the figures are multiples and depend less on the
 * machine's speed. The tests work through the fixture's station, its local container and the
 * server's database.
 */
#include "crm/stations.h"
#include "figures.h"
#include "platform/tables/transaction.h"
#include "printing/export.h"
#include "sales/sale_states.h"
#include "station/connection.h"
#include "support/database.h"
#include "support/sample_sales.h"
#include "support/scripted_prompter.h"
#include "support/testing.h"
#include "sync/catalogue_download.h"
#include "sync/local_copies.h"
#include "sync/pending_sales.h"

#include <sqlite3.h>

namespace dolvex {
namespace {

// The median of five ratios is the third smallest, so two disturbed rounds cannot decide it alone.
constexpr int rounds = 5;

class Sync : public testing::Test {
protected:
    /// Straight to the server: the link's relay would add the same time to both sides of a ratio.
    Sync()
    {
        GetParametersConnectionTULMO(station);
        station.connection.dbPort = QString::number(databaseServer().port);
        station.connection.lconconexioninternet = true;
    }

    /// The median of \a work over \a bare, measured in turns.
    static double ratio(const std::function<void()>& reset, const std::function<void()>& work,
                        const std::function<void()>& bare)
    {
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) {
            // reset() runs before each side and outside the timing, so both start from the same
            // data.
            reset();
            const double ofBare = millisecondsOf(bare);
            reset();
            ratios.push_back(millisecondsOf(work) / ofBare);
        }
        return median(ratios);
    }

    /// Hands the server's texts to SQLite as they come.
    void copyBare(RemoteConnection& remote, const QString& table, const QString& query)
    {
        RemoteCursor rows = remote.open(query);
        QStringList names;
        std::vector<size_t> columns;
        // Only columns that both the local table and the server's answer have are copied. The two
        // lists grow together, so the n-th placeholder belongs to the n-th column found.
        for (const Field& field : station.areas.use(table).layout().fields()) {
            if (const auto column = rows.layout()->find(field.name)) {
                names.append(field.name);
                columns.push_back(*column);
            }
        }

        // One transaction around all the rows spares SQLite a commit for each, which would swell
        // the bare time and flatter the ratio.
        Transaction transaction(fendro);
        fendro.execute("DELETE FROM " + table);
        const QString sql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, names.join(','), QStringList(names.size(), "?").join(','));
        sqlite3_stmt* insertion = nullptr;
        sqlite3_prepare_v2(fendro.handle(), qPrintable(sql), -1, &insertion, nullptr);
        while (rows.next()) {
            int index = 0;
            for (const size_t column : columns) {
                // A cell without a value is bound as empty text. SQLITE_STATIC makes SQLite keep
                // the pointer instead of a copy, so the cell must stay in place until the step
                // below.
                const std::string_view cell = rows.cell(column).value_or("");
                sqlite3_bind_text(insertion, ++index, cell.data(), static_cast<int>(cell.size()),
                                  SQLITE_STATIC);
            }
            EXPECT_EQ(sqlite3_step(insertion), SQLITE_DONE);
            // A statement that has been stepped takes new values only after a reset.
            sqlite3_reset(insertion);
        }
        sqlite3_finalize(insertion);
        transaction.commit();
    }

    /// What the server itself logs of \a work, with the values written in.
    QStringList statementsOf(const std::function<void()>& work)
    {
        // With TABLE the log can be queried like any table. It records all connections, hence the
        // filter on the station's user below.
        crm.run("SET GLOBAL log_output = 'TABLE', general_log = 1");
        work();
        crm.run("SET GLOBAL general_log = 0");
        QStringList statements;
        for (const Row& row :
             crm.run("SELECT argument FROM mysql.general_log WHERE command_type IN ('Query', "
                     "'Execute') AND user_host LIKE ?",
                     {station.connection.dbUser + '%'}))
            statements.append(row["argument"].text());
        return statements;
    }

    // The order matters: the station is built from the installed database, the home folder, the
    // prompter and the clock, and fendro refers to the station's container.
    crm::WebCrm crm{databaseServer()};
    QTemporaryDir home;
    FixedClock clock;
    ScriptedPrompter prompter;
    Station station{crm::installPointOfSale(crm, home.path()), prompter, clock};
    Container& fendro = station.fendro();
};

TEST_F(Sync, download)
{
    crm.growCatalogue(100'000);
    crm.growCustomers(20'000);
    // This first download is not timed, so both sides are measured on tables that are already
    // filled.
    DescargaCatalogos(station);

    const auto bare = [this] {
        RemoteConnection remote(connectionString(station.connection));
        copyBare(remote, "productos", productsQuery);
        copyBare(remote, "clientes", "select * from clientes");
    };
    reportFigure("download_ratio", ratio([] {}, [this] { DescargaCatalogos(station); }, bare), 1.5);
    EXPECT_EQ(fendro.scalar("SELECT count(*) FROM productos"), 100'000);
    EXPECT_EQ(fendro.scalar("SELECT count(*) FROM clientes"), 20'000);
}

TEST_F(Sync, export)
{
    crm.growCatalogue(100'000);
    ASSERT_TRUE(AbreConexionRemota(station));
    const auto fetch = [this] {
        RemoteCursor rows = station.connection.lconexioncloud->open("select * from productos");
        // The empty loop fetches every row, so that the bare time covers the whole transfer.
        while (rows.next()) {
        }
    };
    double slowest = 0;
    for (const ExportFormat format : {ExportFormat::Workbook, ExportFormat::Text, ExportFormat::Dbase}) {
        const auto write = [&] {
            prompter.expect("exportado exitosamente");
            exportTables(station, {format, home.path(), {"productos"}});
        };
        // The worst of the three formats is kept, so a single goal holds for them all.
        slowest = std::max(slowest, ratio([] {}, write, fetch));
    }
    reportFigure("export_ratio", slowest, 3);
}

TEST_F(Sync, upload)
{
    constexpr int pending = 1000;
    Transaction filling(fendro);
    // Sales 1 to 1000 stay pending; the 200,000 after them are marked lcloud and only make the
    // table large.
    for (int sale = 1; sale <= 200'000 + pending; ++sale)
        addPendingSale(fendro, station.random.below(100'000'000'000'000), 5, {{"lcloud", sale > pending}});
    filling.commit();
    ASSERT_TRUE(AbreConexionRemota(station));

    const auto reset = [&] {
        for (const QString table : {"cot1", "cot_a", "datcot1", "cxc"})
            crm.run("TRUNCATE " + table);
        // The pending sales were stored first, which lets recno pick them out again. Without this,
        // later rounds would have nothing to upload.
        fendro.execute("UPDATE cot1 SET lcloud = 0, ncot1 = 0 WHERE recno <= ?", {pending});
    };
    const auto upload = [this] { partsyncro(station); };
    // This upload only records the statements to replay; ratio() resets its effects before it
    // times anything.
    const QStringList statements = statementsOf(upload);
    const auto replay = [&] {
        for (const QString& statement : statements)
            EXPECT_TRUE(station.connection.lconexioncloud->execute(statement));
    };
    reportFigure("upload_ratio", ratio(reset, upload, replay), 1.3);
    // ratio() times the upload last in each round, so these checks see its result and not the
    // replay's.
    EXPECT_EQ(countPendingSales(fendro), 0);
    EXPECT_EQ(crm.run("SELECT count(*) AS n FROM datcot1")[0]["n"], 5 * pending);
}

} // namespace
} // namespace dolvex
