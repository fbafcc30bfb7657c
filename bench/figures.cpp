/*
 * Times a piece of work, picks a percentile from such samples and prints a figure beside its goal.
 */
#include "figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace dolvex {

void reportFigure(const char* name, double value, double goal)
{
    std::printf("%s %.2f %g%s\n", name, value, goal, value <= goal ? "" : " MISSED");
    std::fflush(stdout);
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, int rank)
{
    std::ranges::sort(samples);
    // The rank rounds up: 21 samples at 50 give 1149 / 100 - 1 = 10, the middle index.
    return samples.at((samples.size() * rank + 99) / 100 - 1);
}

} // namespace dolvex
