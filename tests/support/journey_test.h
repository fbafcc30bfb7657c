#pragma once

#include "crm/stations.h"
#include "support/database.h"
#include "support/operator.h"
#include "support/testing.h"
#include "ui/framework/context.h"
#include "ui/framework/form_utilities.h"

#include <QTemporaryDir>

namespace dolvex {

/// The whole program, from its start-up on, on a new installation with a web CRM of its own.
class JourneyTest : public testing::Test {
protected:
    /// One run of the program.
    struct Run {
        Run(const Installation& installation, const Clock& clock);

        Desktop desktop;
        Station station;
        Context context{desktop, station};
        Operator user;
    };

    /// Ends the run before, as a power cut would, and starts the program up to its first question.
    void start();
    /// A first start as a point of sale, through the settings and the shift, up to the first working form.
    void openShop(const QString& userName = "caja");
    /// The same, and then closes every form.
    void startAtHome(const QString& userName = "caja");

    /// Fills in the online login, server and company too where they are not stored yet.
    void logIn(const QString& userName);
    /// Chooses a bar by the captions that lead to it, such as "Iniciar/Cambio de turno". False when it or a
    /// pop-up on the way is unavailable.
    bool choose(const QString& path);

    Operator& user() { return m_run->user; }
    Desktop& desktop() { return m_run->desktop; }
    Station& station() { return m_run->station; }
    Context& context() { return m_run->context; }

    /// The window name of the active form; empty at the home panel.
    QString activeWindow();
    template <typename Widget = QWidget>
    Widget* widget(const QString& path)
    {
        return dynamic_cast<Widget*>(findMember(desktop().window(), path));
    }

    crm::WebCrm crm{databaseServer()};
    QTemporaryDir home;
    Installation installation = crm::installStation(crm, home.path());
    FixedClock clock;

private:
    std::optional<Run> m_run;
};

} // namespace dolvex
