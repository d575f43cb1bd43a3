// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <iterator>

#include "format/format.h"

// Time per call of the readers and writers every keystroke of the converter runs.
namespace {

const format::Regional kUs = format::Regional::usEnglish();

void BM_ConvertToNumber(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(format::ConvertToNumber("1,234,567.891", kUs));
  }
}
BENCHMARK(BM_ConvertToNumber);

void BM_IsNumberText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(format::IsNumberText("-0.000123456E-7", kUs));
  }
}
BENCHMARK(BM_IsNumberText);

// Values of every size a converter row shows, taken in turn.
constexpr double kValues[] = {1.0 / 3, 1234.5678, -0.000123456, 98765432.1, 2.5, 6.02214076e23, -1e-7, 42};

template <class Write>
void WriteEachValue(benchmark::State& state, Write write) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(write(kValues[i]));
    i = (i + 1) % std::size(kValues);
  }
}

void BM_NumberToText(benchmark::State& state) {
  WriteEachValue(state, [](double value) { return format::NumberToText(value, kUs); });
}
BENCHMARK(BM_NumberToText);

void BM_FormatValue(benchmark::State& state, const char* pattern) {
  WriteEachValue(state, [pattern](double value) { return format::FormatValue(value, pattern, kUs); });
}
BENCHMARK_CAPTURE(BM_FormatValue, grouped, "##,##0.000");
BENCHMARK_CAPTURE(BM_FormatValue, scientific, "0.0000 E-00");
BENCHMARK_CAPTURE(BM_FormatValue, general, "");

}  // namespace
