#pragma once

#include "station/station.h"
#include "support/scripted_prompter.h"
#include "support/testing.h"

#include <QTemporaryDir>

namespace dolvex {

/// A new installation that is removed again.
class FreshInstallation {
public:
    FreshInstallation() { Installation::install(m_home.path()); }
    Installation load() const { return Installation::load(m_home.path()); }

private:
    QTemporaryDir m_home;
};

/// So that a test of a held lock does not wait for half a minute.
constexpr ContainerOptions impatient{.lockRetry = std::chrono::milliseconds(10)};

/// A freshly installed station without windows.
class StationTest : public testing::Test {
protected:
    StationTest() { station.attachContainers(impatient); }

    FreshInstallation home;
    FixedClock clock;
    ScriptedPrompter prompter;
    Station station{home.load(), prompter, clock};
};

} // namespace dolvex
