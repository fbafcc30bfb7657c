/*
 * Drives the program through its start-up question, login, settings and shift as a shop's user
 * would, so that a test can go on from there. The steps build on each other: a fresh run comes
 * first, then the answers in the order in which the forms appear. The name of the active window is
 * checked on the way, since keys go to whatever form is in front.
 */
#include "support/journey_test.h"

#include "ui/desktop/form.h"
#include "ui/shell/start_up.h"

#include <QLineEdit>
#include <QMenuBar>

namespace dolvex {

// The operator is the last member of Run because its constructor already runs the program, which
// needs the desktop, station and context complete.
JourneyTest::Run::Run(const Installation& installation, const Clock& clock)
    : station(installation, desktop, clock)
    , user(desktop, [this] { runStation(context); })
{}

void JourneyTest::start()
{
    m_run.emplace(installation, clock);
}

void JourneyTest::openShop(const QString& userName)
{
    start();
    user().press(Qt::Key_Down);
    user().type("\n");
    ASSERT_TRUE(user().answers("Punto de Venta", Answer::Yes));
    logIn(userName);
    ASSERT_EQ(activeWindow(), "config");
    user().type("\n");
    ASSERT_EQ(activeWindow(), "FrmTurno");
    user().type("Matutino\n");
}

void JourneyTest::startAtHome(const QString& userName)
{
    openShop(userName);
    user().run([this] { desktop().dismissAll(); });
}

void JourneyTest::logIn(const QString& userName)
{
    ASSERT_EQ(activeWindow(), "KzFrmPassword");
    if (auto* port = widget<QLineEdit>("KzFrmPassword.Text5"); !port->isReadOnly()) {
        user().run([port] { port->setFocus(Qt::TabFocusReason); });
        user().type(QString("%1\n%2\n").arg(crm.stationAccount().port).arg(crm.companyId()));
    }
    const auto* login = std::ranges::find(crm::shopLogins, userName, &crm::Login::user);
    user().type(QString("%1\n%2\n").arg(userName, login->password));
}

bool JourneyTest::choose(const QString& path)
{
    QList<QAction*> entries = desktop().menus().bar().actions();
    for (const QString& caption : path.split('/')) {
        const auto entry =
            std::ranges::find(entries, caption, [](QAction* bar) { return bar->text().remove('&'); });
        // An unknown caption throws, so that false stays reserved for an entry that exists but is
        // disabled.
        if (entry == entries.end())
            throw std::invalid_argument("no such bar: " + caption.toStdString());
        QAction* bar = *entry;
        if (!bar->isEnabled() || !desktop().menus().bar().isEnabled())
            return false;
        if (!bar->menu()) {
            user().run([bar] { bar->trigger(); });
            break;
        }
        // The menu is not really opened, so the signal is sent by hand: what the program updates
        // on it is then done before the next round reads the entries.
        emit bar->menu()->aboutToShow();
        entries = bar->menu()->actions();
    }
    return true;
}

QString JourneyTest::activeWindow()
{
    const Form* form = desktop().activeForm();
    return form ? form->objectName() : QString();
}

} // namespace dolvex
