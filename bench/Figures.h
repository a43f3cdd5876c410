#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

/// Each measurement runs the real game in a process of its own and prints its figures.
namespace orbit::bench {

// Screens.cpp
void measureStartup();
void measureScreens();
void measureDecoding();

// Play.cpp
void measureFrames();
void measureGrowth();
void measureMemory();
/// In real time, for that much of a song.
void measureTiming(float seconds);

// Server.cpp
/// The real server over loopback; with `earlier`, another build of it alongside, such as the one before a change.
void measureServer(const std::string& earlier);

inline constexpr int kEasiestChart = 101, kDensestChart = 603;

inline void print(const char* name, double value) {
    std::printf("%s %.3g\n", name, value);
    std::fflush(stdout);
}

inline void require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Work>
double millisecondsOf(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start).count();
}

inline double percentile(std::vector<double> samples, int percent) {
    require(!samples.empty(), "nothing was measured");
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

}  // namespace orbit::bench
