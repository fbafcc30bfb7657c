#pragma once

#include <functional>
#include <vector>

/// A benchmark is written as a test, with the tests' fixtures, so that it can also check that the work was
/// done. It is named after the first word of its figures: `scan` reports scan_p99_ms and scan_growth.
namespace dolvex {

/// Prints "name value goal". Every goal is an upper bound, and a miss is marked as one.
void reportFigure(const char* name, double value, double goal);

double millisecondsOf(const std::function<void()>& work);

/// The sample that \a rank per cent of them do not exceed.
double percentile(std::vector<double> samples, int rank);

inline double median(std::vector<double> samples)
{
    return percentile(std::move(samples), 50);
}

} // namespace dolvex
