// Version comparison against the package managers' own libraries, side by side on
// one mix of realistic version texts, the same pairs on every side.
//
// From text, what a caller holding two version texts pays:
//   RPM rule:    Version(text) x2 + compare       vs librpm rpmverParse x2 + rpmverCmp
//   Debian rule: DebVersion(text) x2 + compare    vs libapt-pkg debVersioningSystem::CmpVersion
//                DebVersion::compareTexts, for a caller that keeps neither version, vs the same
// Pre-parsed, what the repository pays for versions it already holds:
//   RPM rule:    Version::compare                 vs librpm rpmverCmp on parsed EVRs, and
//                                                    rpmvercmp on version and release texts
//                                                    split off beforehand (epochs as numbers)
//   Debian rule: DebVersion::compare              vs libapt-pkg CmpVersion, which has no parsed
//                                                    form and always works on the texts
//
//   build-rel/bench/omnisetup_bench --benchmark_filter='Rpm_|Deb_|Agreement'
#include <benchmark/benchmark.h>

#include <apt-pkg/debversion.h>
#include <rpm/rpmver.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "common/packages/Version.h"

namespace {

// A small deterministic generator, so that every run measures the same mix.
struct Lcg {
    std::uint64_t state;
    std::uint32_t next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    }
    std::uint32_t below(std::uint32_t n) { return next() % n; }
};

// Version texts in the shapes the two package worlds produce: dotted numbers,
// epochs, '~' pre-releases, '+' rebuilds, letter suffixes, dates, distribution
// release tags.
std::vector<std::string> makeVersionTexts(std::size_t count) {
    static const char* const suffixes[] = {"",     "",       "",      "",     "a",     "b",      "p1",           "rc1",
                                           "~rc2", "~beta1", "+dfsg", "+ds1", "~pre3", ".post1", "+git20230311", "k",
                                           "zh"};
    static const char* const releases[] = {
        "1",    "2",          "1+deb12u1", "3ubuntu0.2", "1.el8", "6.el9_2",         "0.1.beta2.fc38",
        "5+b1", "10+deb12u5", "1~bpo12+1", "2.1",        "28",    "0ubuntu1~22.04.1"};
    Lcg rng{20240611};
    std::vector<std::string> out;
    out.reserve(count);
    while (out.size() < count) {
        std::string v;
        if (rng.below(6) == 0) v += std::to_string(rng.below(3) + 1) + ":";
        if (rng.below(10) == 0) {
            v += "20" + std::to_string(10 + rng.below(14)) + "0" + std::to_string(1 + rng.below(9)) +
                 std::to_string(10 + rng.below(18));
        } else {
            int parts = 1 + static_cast<int>(rng.below(4));
            for (int i = 0; i < parts; ++i) {
                if (i) v += '.';
                v += std::to_string(rng.below(i == 0 ? 12 : 40));
            }
        }
        v += suffixes[rng.below(sizeof suffixes / sizeof *suffixes)];
        if (rng.below(5) != 0) {
            v += '-';
            v += releases[rng.below(sizeof releases / sizeof *releases)];
        }
        out.push_back(v);
    }
    // Near neighbours compare deep into the texts; give the mix some of them.
    for (std::size_t i = 0; i + 1 < out.size(); i += 7) out[i + 1] = out[i] + (rng.below(2) ? "1" : "~1");
    return out;
}

struct Mix {
    std::vector<std::string> texts;
    std::vector<std::string> epochs;  // "" when none, for the librpm split
    std::vector<std::string> versions;
    std::vector<std::string> releases;
    std::vector<std::unique_ptr<Version>> rpm;
    std::vector<std::unique_ptr<Version>> deb;
    std::vector<rpmver> rpmParsed;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;

    Mix() {
        texts = makeVersionTexts(400);
        for (const auto& t : texts) {
            rpm.push_back(std::make_unique<Version>(t));
            deb.push_back(std::make_unique<DebVersion>(t));
            const Version& v = *rpm.back();
            epochs.push_back(v.hasEpoch() ? std::to_string(v.getEpoch()) : std::string());
            versions.emplace_back(v.getVersion());
            releases.emplace_back(v.getRelease());
            rpmParsed.push_back(rpmverParse(t.c_str()));
        }
        Lcg rng{7};
        for (int i = 0; i < 4096; ++i) pairs.emplace_back(rng.below(400), rng.below(400));
    }
    ~Mix() {
        for (rpmver v : rpmParsed) rpmverFree(v);
    }
};

const Mix& mix() {
    static Mix m;
    return m;
}

int sign(int v) { return (v > 0) - (v < 0); }

// librpm's own order of an EVR split into its parts beforehand (as rpmVersionCompare does it).
int rpmEvrCompare(const Mix& m, std::size_t a, std::size_t b) {
    long ea = m.epochs[a].empty() ? 0 : std::atol(m.epochs[a].c_str());
    long eb = m.epochs[b].empty() ? 0 : std::atol(m.epochs[b].c_str());
    if (ea != eb) return ea < eb ? -1 : 1;
    int r = rpmvercmp(m.versions[a].c_str(), m.versions[b].c_str());
    if (r) return r;
    return rpmvercmp(m.releases[a].c_str(), m.releases[b].c_str());
}

// librpm from the full texts: parse both, compare, free.
int rpmFromText(const std::string& a, const std::string& b) {
    rpmver va = rpmverParse(a.c_str());
    rpmver vb = rpmverParse(b.c_str());
    int r = rpmverCmp(va, vb);
    rpmverFree(va);
    rpmverFree(vb);
    return r;
}

template <typename V>
int oursFromText(const std::string& a, const std::string& b) {
    V va(a);
    V vb(b);
    return va.compare(vb);
}

template <typename Compare>
void runPairs(benchmark::State& state, Compare compare) {
    const Mix& m = mix();
    for (auto _ : state)
        for (const auto& [a, b] : m.pairs) benchmark::DoNotOptimize(compare(m, a, b));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * m.pairs.size()));
}

// ---- from text

void BM_Rpm_FromText_Version(benchmark::State& state) {
    runPairs(state,
             [](const Mix& m, std::size_t a, std::size_t b) { return oursFromText<Version>(m.texts[a], m.texts[b]); });
}

void BM_Rpm_FromText_librpm_rpmverParse_rpmverCmp(benchmark::State& state) {
    runPairs(state, [](const Mix& m, std::size_t a, std::size_t b) { return rpmFromText(m.texts[a], m.texts[b]); });
}

void BM_Deb_FromText_DebVersion(benchmark::State& state) {
    runPairs(state, [](const Mix& m, std::size_t a, std::size_t b) {
        return oursFromText<DebVersion>(m.texts[a], m.texts[b]);
    });
}

void BM_Deb_FromText_CompareTexts(benchmark::State& state) {
    runPairs(state, [](const Mix& m, std::size_t a, std::size_t b) {
        return DebVersion::compareTexts(m.texts[a], m.texts[b]);
    });
}

void BM_Deb_FromText_libapt_CmpVersion(benchmark::State& state) {
    runPairs(state,
             [](const Mix& m, std::size_t a, std::size_t b) { return debVS.CmpVersion(m.texts[a], m.texts[b]); });
}

// ---- pre-parsed

void BM_Rpm_Parsed_VersionCompare(benchmark::State& state) {
    runPairs(state, [](const Mix& m, std::size_t a, std::size_t b) { return m.rpm[a]->compare(*m.rpm[b]); });
}

void BM_Rpm_Parsed_VersionOrderCompare(benchmark::State& state) {
    runPairs(state,
             [](const Mix& m, std::size_t a, std::size_t b) { return Version::orderCompare(*m.rpm[a], *m.rpm[b]); });
}

void BM_Rpm_Parsed_librpm_rpmverCmp(benchmark::State& state) {
    runPairs(state,
             [](const Mix& m, std::size_t a, std::size_t b) { return rpmverCmp(m.rpmParsed[a], m.rpmParsed[b]); });
}

void BM_Rpm_Split_librpm_rpmvercmp(benchmark::State& state) {
    runPairs(state, [](const Mix& m, std::size_t a, std::size_t b) { return rpmEvrCompare(m, a, b); });
}

void BM_Deb_Parsed_DebVersionCompare(benchmark::State& state) {
    runPairs(state, [](const Mix& m, std::size_t a, std::size_t b) { return m.deb[a]->compare(*m.deb[b]); });
}

void BM_Deb_Parsed_VersionOrderCompare(benchmark::State& state) {
    runPairs(state,
             [](const Mix& m, std::size_t a, std::size_t b) { return Version::orderCompare(*m.deb[a], *m.deb[b]); });
}

// Not a timing: how often each rule agrees with its reference on the mix, from the
// texts as well as from the parsed objects. The Debian rule must agree everywhere;
// the RPM rule differs from current librpm only where librpm gives '~' and '^' a
// meaning of their own.
void BM_Agreement(benchmark::State& state) {
    const Mix& m = mix();
    std::int64_t debDiff = 0, rpmDiff = 0, rpmDiffNoTilde = 0, fromTextDiff = 0;
    for (auto _ : state) {
        debDiff = rpmDiff = rpmDiffNoTilde = fromTextDiff = 0;
        for (const auto& [a, b] : m.pairs) {
            const std::string& ta = m.texts[a];
            const std::string& tb = m.texts[b];
            const int deb = sign(m.deb[a]->compare(*m.deb[b]));
            const int rpm = sign(m.rpm[a]->compare(*m.rpm[b]));
            if (deb != sign(debVS.CmpVersion(ta, tb))) ++debDiff;
            if (rpm != sign(rpmEvrCompare(m, a, b))) {
                ++rpmDiff;
                if (ta.find_first_of("~^") == std::string::npos && tb.find_first_of("~^") == std::string::npos)
                    ++rpmDiffNoTilde;
            }
            // Parsing on the spot must answer as the parsed objects do, and librpm
            // from the texts as librpm from the split parts.
            if (sign(oursFromText<DebVersion>(ta, tb)) != deb || sign(DebVersion::compareTexts(ta, tb)) != deb ||
                sign(oursFromText<Version>(ta, tb)) != rpm ||
                sign(rpmFromText(ta, tb)) != sign(rpmEvrCompare(m, a, b)))
                ++fromTextDiff;
        }
    }
    state.counters["pairs"] = static_cast<double>(m.pairs.size());
    state.counters["deb_disagree"] = static_cast<double>(debDiff);
    state.counters["rpm_disagree"] = static_cast<double>(rpmDiff);
    state.counters["rpm_disagree_without_tilde"] = static_cast<double>(rpmDiffNoTilde);
    state.counters["from_text_disagree"] = static_cast<double>(fromTextDiff);
}

// Seconds of one pass of compare over every pair of the mix, repeated enough to
// rise well above the clock's grain.
template <typename Compare>
double passSeconds(const Mix& m, Compare compare) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < 64; ++r)
        for (const auto& [a, b] : m.pairs) benchmark::DoNotOptimize(compare(m.texts[a], m.texts[b]));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Debian versions from text beside libapt-pkg's CmpVersion, in turn on the same
// pairs: compareTexts, and parse both then compare (what reading records does).
// ratio: CmpVersion's time / ours, pass by pass (above 1: we are faster); every
// second pass runs the reference first. An order that differs from CmpVersion's on
// any pair fails the measurement.
void Pair_DebFromText(benchmark::State& state) {
    const Mix& m = mix();
    for (const auto& [a, b] : m.pairs) {
        const int reference = sign(debVS.CmpVersion(m.texts[a], m.texts[b]));
        if (sign(DebVersion::compareTexts(m.texts[a], m.texts[b])) != reference ||
            sign(oursFromText<DebVersion>(m.texts[a], m.texts[b])) != reference) {
            state.SkipWithError(("ordered differently from CmpVersion: " + m.texts[a] + " / " + m.texts[b]).c_str());
            return;
        }
    }
    const auto texts = [](const std::string& a, const std::string& b) { return DebVersion::compareTexts(a, b); };
    const auto parsed = [](const std::string& a, const std::string& b) { return oursFromText<DebVersion>(a, b); };
    const auto apt = [](const std::string& a, const std::string& b) { return debVS.CmpVersion(a, b); };
    const double perPass = 64.0 * static_cast<double>(m.pairs.size()) / 1e6;
    std::vector<double> textRatios, parsedRatios, textRates, parsedRates, reference;
    std::size_t pair = 0;
    for (auto _ : state) {
        double t, r1, p, r2;
        if (benchsupport::referenceFirst(pair++)) {
            r1 = passSeconds(m, apt);
            t = passSeconds(m, texts);
            r2 = passSeconds(m, apt);
            p = passSeconds(m, parsed);
        } else {
            t = passSeconds(m, texts);
            r1 = passSeconds(m, apt);
            p = passSeconds(m, parsed);
            r2 = passSeconds(m, apt);
        }
        state.SetIterationTime(t + p);
        textRatios.push_back(r1 / t);
        parsedRatios.push_back(r2 / p);
        textRates.push_back(perPass / t);
        parsedRates.push_back(perPass / p);
        reference.push_back(perPass / r1);
        reference.push_back(perPass / r2);
    }
    state.counters["pairs"] = static_cast<double>(m.pairs.size());
    benchsupport::countSpread(state, "compare_texts_ratio", textRatios);
    benchsupport::countSpread(state, "parse_both_ratio", parsedRatios);
    benchsupport::countSpread(state, "compare_texts_M_per_s", textRates);
    benchsupport::countSpread(state, "parse_both_M_per_s", parsedRates);
    benchsupport::countSpread(state, "reference_M_per_s", reference);
}

// RPM versions from text beside librpm (rpmverParse both, rpmverCmp), in turn on
// the same pairs, every second pass the reference first. ratio: librpm's time /
// ours, pass by pass. disagree: pairs the two order differently (the mix holds
// versions with '~' and '^', which librpm's version of the rules orders as the
// program's own rules do not; BM_Agreement lists them).
void Pair_RpmFromText(benchmark::State& state) {
    const Mix& m = mix();
    std::size_t disagree = 0;
    for (const auto& [a, b] : m.pairs)
        if (sign(oursFromText<Version>(m.texts[a], m.texts[b])) != sign(rpmFromText(m.texts[a], m.texts[b])))
            ++disagree;
    const auto ours = [](const std::string& a, const std::string& b) { return oursFromText<Version>(a, b); };
    const auto theirs = [](const std::string& a, const std::string& b) { return rpmFromText(a, b); };
    const double perPass = 64.0 * static_cast<double>(m.pairs.size()) / 1e6;
    std::vector<double> ratios, rates, reference;
    std::size_t pair = 0;
    for (auto _ : state) {
        double o, r;
        if (benchsupport::referenceFirst(pair++)) {
            r = passSeconds(m, theirs);
            o = passSeconds(m, ours);
        } else {
            o = passSeconds(m, ours);
            r = passSeconds(m, theirs);
        }
        state.SetIterationTime(o);
        ratios.push_back(r / o);
        rates.push_back(perPass / o);
        reference.push_back(perPass / r);
    }
    state.counters["pairs"] = static_cast<double>(m.pairs.size());
    state.counters["disagree"] = static_cast<double>(disagree);
    benchsupport::countSpread(state, "ratio", ratios);
    benchsupport::countSpread(state, "ours_M_per_s", rates);
    benchsupport::countSpread(state, "reference_M_per_s", reference);
}

}  // namespace

BENCHMARK(Pair_RpmFromText)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Pair_DebFromText)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rpm_FromText_Version);
BENCHMARK(BM_Rpm_FromText_librpm_rpmverParse_rpmverCmp);
BENCHMARK(BM_Deb_FromText_DebVersion);
BENCHMARK(BM_Deb_FromText_CompareTexts);
BENCHMARK(BM_Deb_FromText_libapt_CmpVersion);
BENCHMARK(BM_Rpm_Parsed_VersionCompare);
BENCHMARK(BM_Rpm_Parsed_VersionOrderCompare);
BENCHMARK(BM_Rpm_Parsed_librpm_rpmverCmp);
BENCHMARK(BM_Rpm_Split_librpm_rpmvercmp);
BENCHMARK(BM_Deb_Parsed_DebVersionCompare);
BENCHMARK(BM_Deb_Parsed_VersionOrderCompare);
BENCHMARK(BM_Agreement)->Iterations(1);
