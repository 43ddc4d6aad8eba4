// The console's line breaker over every console and error text of a language, at 80 and
// at 40 columns, both as the pages lay a text out (a word wider than the row cut) and as
// the log lays out its lines (`Log::wrapForConsole`): the work of every page and every
// line the console shows, in English, German, Japanese and Thai (whose breaks come from
// a dictionary). ICU is opened before the timing, as a run opens it with its first
// broken line; its first use is the start-up benchmarks' to weigh.
//
//   build/bench/omnisetup_bench --benchmark_filter=LineBreaker

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Wrap.h"
#include "messages/Languages.h"

namespace {

const char* const benchLanguages[] = {"en_US", "de_DE", "ja_JP", "th_TH"};

std::vector<std::string> consoleTexts(const char* code) {
    MessageMap texts;
    const Language* language = findLanguage(code);
    if (language && language->ui) language->ui(texts);
    if (language && language->errors) language->errors(texts);
    std::vector<std::string> out;
    for (const auto& [key, text] : texts) out.push_back(text);
    return out;
}

// Every text laid out once as a page and once as a log line; what the rows hold, so
// that none of it is left out. Apart from the loop, for a profiler to find.
[[gnu::noinline]] std::size_t layOutEveryText(const std::vector<std::string>& texts, const LineBreaker::Rules& page) {
    std::size_t rows = 0;
    for (const std::string& text : texts) {
        rows += wrapText(text, page).size();
        rows += Log::wrapForConsole(text, page.columns).size();
    }
    return rows;
}

void BM_LineBreakerCatalogue(benchmark::State& state) {
    const char* code = benchLanguages[state.range(0)];
    const int columns = static_cast<int>(state.range(1));
    const std::vector<std::string> texts = consoleTexts(code);
    LineBreaker::Rules page;
    page.columns = columns;
    std::size_t bytes = 0;
    for (const std::string& text : texts) bytes += 2 * text.size();
    std::size_t rows = 0;
    // A run opens ICU, and its dictionaries, with its first broken line.
    for (const std::string& text : texts) rows += wrapText(text, page).size();
    for (auto _ : state) {
        rows = layOutEveryText(texts, page);
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(code);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["texts_per_s"] =
        benchmark::Counter(static_cast<double>(2 * texts.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LineBreakerCatalogue)->ArgsProduct({{0, 1, 2, 3}, {80, 40}})->Unit(benchmark::kMillisecond);

}  // namespace
