#pragma once

#include "tests/playtest/playtest.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace bench {

/// Where the pictures that the benchmarks draw are kept; none are kept when it is empty.
std::filesystem::path& ShotsFolder();

/// Plays a script of bench/scripts on a fresh install, and then measures. A failure of either skips the benchmark
/// with its report. The install is kept in `dataFolder` when one is given.
void Play(benchmark::State& state, std::string_view script, const std::function<void(playtest::Playtest&)>& measure,
          const std::filesystem::path& dataFolder = {});

} // namespace bench
