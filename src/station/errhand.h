#pragma once

#include "base/guard.h"

namespace dolvex {

struct Station;

/// The station's one handler of run-time errors: tells the user, and says how the failed step goes on.
Continuation errhand(Station& station, const RuntimeError& error, int attempt = 1);

/// Runs one part of a longer job under errhand. False when it failed and the user chose to go on without it.
bool attempt(Station& station, const Guard::Step& step);

/// Shows \a text with Abort, Retry and Ignore.
Continuation askHowToGoOn(Station& station, const QString& text, const QString& caption);

} // namespace dolvex
