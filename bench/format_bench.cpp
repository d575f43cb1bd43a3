// SPDX-License-Identifier: GPL-3.0-or-later
// Time per call of the readers and writers every keystroke of the converter runs, each
// against the C library reading or writing the same number.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "format/format.h"
#include "in_turns.h"

namespace {

const format::Regional kUs = format::Regional::usEnglish();

template <class Read>
void ReadAgainstStrtod(benchmark::State& state, const char* regional, const char* plain, Read read) {
  bench::InTurns(
      state, {"strtod_ns", "read_ns", 1e9},
      [plain] { benchmark::DoNotOptimize(std::strtod(plain, nullptr)); },
      [&] { benchmark::DoNotOptimize(read(regional)); });
}

void BM_ConvertToNumber(benchmark::State& state) {
  ReadAgainstStrtod(state, "1,234,567.891", "1234567.891",
                    [](const char* text) { return format::ConvertToNumber(text, kUs); });
}
BENCHMARK(BM_ConvertToNumber)->UseManualTime();

void BM_IsNumberText(benchmark::State& state) {
  ReadAgainstStrtod(state, "-0.000123456E-7", "-0.000123456E-7",
                    [](const char* text) { return format::IsNumberText(text, kUs); });
}
BENCHMARK(BM_IsNumberText)->UseManualTime();

// Values of every size a converter row shows, taken in turn.
constexpr double kValues[] = {1.0 / 3, 1234.5678, -0.000123456, 98765432.1, 2.5, 6.02214076e23, -1e-7, 42};

// `printf` is the C library's nearest format for what `write` shows.
template <class Write>
void WriteAgainstPrintf(benchmark::State& state, const char* printf, Write write) {
  std::size_t i = 0;
  std::string plain;
  bench::InTurns(
      state, {"snprintf_ns", "write_ns", 1e9},
      [&] {
        char text[64];
        std::snprintf(text, sizeof text, printf, kValues[i]);
        plain = text;
        benchmark::DoNotOptimize(plain);
      },
      [&] {
        benchmark::DoNotOptimize(write(kValues[i]));
        i = (i + 1) % std::size(kValues);
      });
}

void BM_NumberToText(benchmark::State& state) {
  WriteAgainstPrintf(state, "%.15G", [](double value) { return format::NumberToText(value, kUs); });
}
BENCHMARK(BM_NumberToText)->UseManualTime();

void BM_FormatValue(benchmark::State& state, const char* pattern, const char* printf) {
  WriteAgainstPrintf(state, printf,
                     [pattern](double value) { return format::FormatValue(value, pattern, kUs); });
}
BENCHMARK_CAPTURE(BM_FormatValue, grouped, "##,##0.000", "%'.3f")->UseManualTime();
BENCHMARK_CAPTURE(BM_FormatValue, scientific, "0.0000 E-00", "%.4E")->UseManualTime();
BENCHMARK_CAPTURE(BM_FormatValue, general, "", "%.15G")->UseManualTime();

}  // namespace
