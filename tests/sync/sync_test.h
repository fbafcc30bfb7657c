#pragma once

#include "crm/stations.h"
#include "support/database.h"
#include "support/scripted_prompter.h"
#include "support/testing.h"
#include "sync/station_process/jobs.h"

#include <csignal>
#include <future>

namespace dolvex {

/// A point of sale that is connected to a web CRM of its own.
class SyncTest : public testing::Test {
protected:
    SyncTest() { goOnline(station); }

    /// Runs \a job once for each of its statements and each way in which that statement can go wrong. Before
    /// each run \a prepare gives it its work; afterwards \a check sees the damage, with the link up again.
    void breakEveryStatement(const QString& job, const std::function<void()>& prepare,
                             const std::function<void()>& check)
    {
        prepare();
        const qsizetype before = link.statements().size();
        runJob(installation, job);
        const qsizetype count = link.statements().size() - before;
        ASSERT_GT(count, 3);

        for (int number = 1; number <= count && !HasFailure(); ++number) {
            for (const std::optional<crm::Fault> fault : mishaps) {
                SCOPED_TRACE(testing::Message() << qPrintable(job) << ", statement " << number << ", fault "
                                                << (fault ? static_cast<int>(*fault) : -1));
                prepare();
                const qsizetype first = link.statements().size();
                fault ? runWithFault(job, number, *fault) : runUntilKilled(job, number);
                ASSERT_GE(link.statements().size() - first, number) << "the fault was never met";
                crm.plugIn();
                check();
            }
        }
    }

    Value remoteValue(const QString& sql) { return crm.run(sql).at(0).values.front(); }

    crm::WebCrm crm{databaseServer()};
    crm::Link& link = crm.databaseLink();
    QTemporaryDir home;
    const Installation installation = crm::installPointOfSale(crm, home.path());
    FixedClock clock;
    ScriptedPrompter prompter;
    Station station{installation, prompter, clock};

private:
    /// Nothing stands for a station that is killed.
    static constexpr std::optional<crm::Fault> mishaps[] = {crm::Fault::Refused, crm::Fault::ReplyLost,
                                                            crm::Fault::LinkDies, std::nullopt};

    void runWithFault(const QString& job, int number, crm::Fault fault)
    {
        link.failStatement(number, fault);
        runJob(installation, job);
    }

    void runUntilKilled(const QString& job, int number)
    {
        std::promise<pid_t> started;
        link.failStatement(number, crm::Fault::ReplyLost,
                           [id = started.get_future().share()] { ::kill(id.get(), SIGKILL); });
        QProcess process;
        process.start(STATION_PROCESS, {home.path(), job});
        ASSERT_TRUE(process.waitForStarted());
        started.set_value(static_cast<pid_t>(process.processId()));
        ASSERT_TRUE(process.waitForFinished());
        ASSERT_EQ(process.exitStatus(), QProcess::CrashExit);

        // The server is still carrying out the last statement, as it is not by the time a station restarts.
        const QString others = "SELECT count(*) FROM information_schema.processlist WHERE user = '"
                               + crm.stationAccount().user + "'";
        while (remoteValue(others).integer() > 1) {
        }
    }
};

} // namespace dolvex
