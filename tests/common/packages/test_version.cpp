#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Version.h"
#include "support/ErrorChecks.h"

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

std::unique_ptr<Version> make(bool debian, const std::string& text) {
    if (debian) return std::make_unique<DebVersion>(text);
    return std::make_unique<Version>(text);
}

// Checks every property of a strict weak order of `less` over the set, exhaustively.
template <typename Less>
void expectStrictWeakOrder(const std::vector<std::unique_ptr<Version>>& set, Less less) {
    const std::size_t n = set.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Version& a = *set[i];
        EXPECT_FALSE(less(a, a)) << a;
        for (std::size_t j = 0; j < n; ++j) {
            const Version& b = *set[j];
            EXPECT_FALSE(less(a, b) && less(b, a)) << a << " / " << b;
            for (std::size_t k = 0; k < n; ++k) {
                const Version& c = *set[k];
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c)) << a << " < " << b << " < " << c;
                }
                const bool abEq = !less(a, b) && !less(b, a);
                const bool bcEq = !less(b, c) && !less(c, b);
                if (abEq && bcEq) {
                    EXPECT_TRUE(!less(a, c) && !less(c, a)) << a << " ~ " << b << " ~ " << c;
                }
            }
        }
    }
}

}  // namespace

// ---- parsing --------------------------------------------------------------------

struct VersionCase {
    const char* text;
    bool hasEpoch;
    std::uint64_t epoch;
    const char* version;
    const char* release;
    const char* epochVersion;
    const char* full;
};

TEST(VersionParse, Table) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const VersionCase cases[] = {
        {"1.0", false, 0, "1.0", "", "1.0", "1.0"},
        {"1.2-3-4", false, 0, "1.2", "3-4", "1.2", "1.2-3-4"},
        {"-1", false, 0, "-1", "", "-1", "-1"},
        {"2:", true, 2, "", "", "2:no_versioning_data", "2:no_versioning_data"},
        {"0:1.0", true, 0, "1.0", "", "0:1.0", "0:1.0"},
        {"2:1.0-3", true, 2, "1.0", "3", "2:1.0", "2:1.0-3"},
        {"1.0-", false, 0, "1.0", "", "1.0", "1.0"},
        {"x:1.0", true, 0, "1.0", "", "0:1.0", "0:1.0"},
        {"1:2:3", true, 1, "2:3", "", "1:2:3", "1:2:3"},
        // Hostile epochs saturate instead of overflowing.
        {"99999999999999999999999:1.0", true, max, "1.0", "", "18446744073709551615:1.0", "18446744073709551615:1.0"},
        {"18446744073709551615:1", true, max, "1", "", "18446744073709551615:1", "18446744073709551615:1"},
        {"18446744073709551616:1", true, max, "1", "", "18446744073709551615:1", "18446744073709551615:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Version v(c.text);
        EXPECT_EQ(v.hasEpoch(), c.hasEpoch);
        EXPECT_EQ(v.getEpoch(), c.epoch);
        EXPECT_EQ(v.getVersion(), c.version);
        EXPECT_EQ(v.getRelease(), c.release);
        EXPECT_EQ(v.getEpochVersion(), c.epochVersion);
        EXPECT_EQ(v.toString(), c.full);
    }
}

TEST(VersionParse, EmptyTextIsRefused) {
    // The repository's fault, which support must see.
    const ErrorKind emptyVersion{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};
    const std::string text = Messages::getMessage(msg::err_empty_version) + "\n";
    EXPECT_RAISES(Version(""), emptyVersion, text);
    EXPECT_RAISES(DebVersion(""), emptyVersion, text);
}

// The split by its definition, for texts of every length and with the bytes that
// decide it ('-', ':', blanks) at every position: the release follows the first
// '-' that is not the first byte, the epoch precedes the first ':' before it.
struct ModelSplit {
    bool hasEpoch;
    std::string version;
    std::string release;

    explicit ModelSplit(const std::string& t) {
        const std::size_t dash = t.find('-', 1);
        const std::string ev = t.substr(0, dash);
        const std::size_t colon = ev.find(':');
        hasEpoch = colon != std::string::npos;
        version = hasEpoch ? ev.substr(colon + 1) : ev;
        release = dash == std::string::npos ? "" : t.substr(dash + 1);
    }
};

std::vector<std::string> textsWithLandmarksEverywhere() {
    const std::string filler = "1.2a3+4~5.";
    const char marks[] = {'-', ':', ' ', '\t'};
    std::vector<std::string> out;
    for (std::size_t n = 1; n <= 66; ++n) {
        std::string base;
        for (std::size_t i = 0; i < n; ++i) base += filler[i % filler.size()];
        for (std::size_t k = 0; k < n; ++k) {
            for (char mark : marks) {
                std::string one = base;
                one[k] = mark;
                out.push_back(one);
                // With a release split off too, before or after the mark.
                for (std::size_t dash : {std::size_t(1), n / 2, n - 1}) {
                    if (dash == k || dash >= n) continue;
                    std::string two = one;
                    two[dash] = '-';
                    out.push_back(two);
                }
            }
        }
    }
    return out;
}

TEST(VersionParse, EveryLengthAndLandmarkPositionSplitsByTheDefinition) {
    for (const std::string& t : textsWithLandmarksEverywhere()) {
        SCOPED_TRACE("[" + t + "]");
        const ModelSplit m(t);
        const Version v(t);
        ASSERT_EQ(v.hasEpoch(), m.hasEpoch);
        ASSERT_EQ(v.getVersion(), m.version);
        ASSERT_EQ(v.getRelease(), m.release);
        const std::string full = (m.hasEpoch ? std::to_string(v.getEpoch()) + ":" : std::string()) +
                                 (m.version.empty() ? "no_versioning_data" : m.version) +
                                 (m.release.empty() ? "" : "-" + m.release);
        ASSERT_EQ(v.toString(), full);
        const Version copy(v);
        ASSERT_EQ(copy.toString(), full);
        ASSERT_EQ(copy.getRelease(), m.release);
    }
}

// Parsing works out how the Debian rule reads a text in the same pass that splits
// it; the setters work it out again from the fields. Both must read every text
// alike: same validity, same order against other versions.
TEST(VersionDebianRule, ParsedAndRecomputedShapesAgree) {
    const DebVersion others[] = {DebVersion("1"), DebVersion("1.2a3"), DebVersion("5:1"), DebVersion("1.2-3")};
    testing::internal::CaptureStderr();  // malformed texts explain themselves there
    for (const std::string& t : textsWithLandmarksEverywhere()) {
        SCOPED_TRACE("[" + t + "]");
        const DebVersion parsed(t);
        DebVersion recomputed(t);
        if (recomputed.hasEpoch()) recomputed.setEpoch(recomputed.getEpoch());
        if (!recomputed.getRelease().empty()) recomputed.setRelease(std::string(recomputed.getRelease()));
        ASSERT_EQ(recomputed.toString(), parsed.toString());
        ASSERT_EQ(parsed.isValid(), recomputed.isValid());
        for (const DebVersion& other : others) {
            ASSERT_EQ(sign(parsed.compare(other)), sign(recomputed.compare(other))) << other;
            ASSERT_EQ(sign(other.compare(parsed)), sign(other.compare(recomputed))) << other;
            ASSERT_EQ(sign(Version::orderCompare(parsed, other)), sign(Version::orderCompare(recomputed, other)))
                << other;
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST(VersionParse, SetReleaseIgnoresEmptyText) {
    Version v("1.0-1");
    EXPECT_EQ(v.setRelease(""), -1);
    EXPECT_EQ(v.getRelease(), "1");
    EXPECT_EQ(v.setRelease("2"), 0);
    EXPECT_EQ(v.toString(), "1.0-2");
}

// ---- the two rules ------------------------------------------------------------

struct CompareCase {
    std::string a;
    std::string b;
    int expected;  // sign of a.compare(b)
};

// Each case compared from both sides and through every operator, under the rule of V.
template <typename V, std::size_t N>
void expectOrder(const CompareCase (&cases)[N]) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        V a(c.a), b(c.b);
        EXPECT_EQ(sign(a.compare(b)), c.expected);
        EXPECT_EQ(sign(b.compare(a)), -c.expected);
        EXPECT_EQ(sign(Version::orderCompare(a, b)), c.expected);
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a > b, c.expected > 0);
    }
}

TEST(VersionRpmRule, Table) {
    const CompareCase cases[] = {
        {"1.0", "0:1.0", -1},  // an absent epoch is below an explicit 0
        {"0:1.0", "1:0.1", -1},
        {"1.0", "1.0-1", -1},
        {"1.0-1", "1.0-2", -1},
        {"1.10", "1.9", 1},
        {"1.01", "1.1", 0},
        {"1.00", "1.0", 0},
        {"1.0a", "1.0.1", -1},
        {"2.0", "2.a", 1},
        {"1.0~rc1", "1.0", 1},  // '~' is a plain separator; the longer text wins
        {"1.0", "1.0.0", -1},
        {"1.2-3-4", "1.2-3-5", -1},
        {"1.2-3-4", "1.2-3", 1},
        {"abc", "abd", -1},
        {"<unknown>", "<unknown>", 0},
        {"<unknown>", "1.0", -1},
        {"99999999999999999999:1", "18446744073709551615:1", 0},
        {"18446744073709551615:1", "1:1", 1},
        {"1." + std::string(300, '9'), "1." + std::string(299, '9'), 1},
    };
    expectOrder<Version>(cases);
}

TEST(VersionDebianRule, Table) {
    const CompareCase cases[] = {
        {"1.0~rc1", "1.0", -1},
        {"1.0", "1.0a", -1},
        {"1:0.1", "2.0", 1},
        {"1.0", "0:1.0", 0},  // unlike the RPM rule
        {"1.10", "1.9", 1},
        {"1.01", "1.1", 0},
        {"1.0~~", "1.0~", -1},
        {"1.0+b1", "1.0", 1},
        {"1.0-1", "1.0", 1},
        {"1.2-3-4", "1.2-3-5", -1},  // the revision is after the last '-'
        {"1.2-3-4", "1.2-4-4", -1},
        {"2.0", "10.0", -1},
        {"18446744073709551615:1", "1:1", 1},
        {"-1", "0-1", 0},  // an empty upstream part
        {"2:", "2:no_versioning_data", 0},
        {"1:2:3", "1:2:2", 1},
        // Long texts that have to be rebuilt in full (a '-' inside the release).
        {"1." + std::string(300, '9') + "-1-2", "1." + std::string(299, '9') + "-1-2", 1},
        {"1.0-" + std::string(200, 'a') + "-1", "1.0-" + std::string(200, 'a') + "-2", -1},
        // Letters before every other byte, '~' before the end, leading zeros, an
        // explicit epoch 0 and revision 0, a revision of 16 bytes and beyond.
        {"1.0a", "1.0+", -1},
        {"1.0a", "1.0.", -1},
        {"1.0+~", "1.0+", -1},
        {"1.0~rc1+b1", "1.0~rc1", 1},
        {"1.0-1~bpo1", "1.0-1", -1},
        {"001.0", "1.0", 0},
        {"0:1.0-0", "1.0", 0},
        {"1.0.0", "1.0", 1},
        {"1:1.0", "2.0", 1},
        {"2.36.1-8+deb11u1", "2.36.1-8+deb11u10", -1},
        {"1.2.3-0ubuntu0.22.04.1~a", "1.2.3-0ubuntu0.22.04.1", -1},
    };
    expectOrder<DebVersion>(cases);
    // Two texts compared without building versions order alike.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        EXPECT_EQ(sign(DebVersion::compareTexts(c.a, c.b)), c.expected);
        EXPECT_EQ(sign(DebVersion::compareTexts(c.b, c.a)), -c.expected);
    }
}

struct BadDebCase {
    const char* a;
    const char* b;
    const char* stderrText;
};

TEST(VersionDebianRule, MalformedVersionsGiveMinus255AndAReason) {
    const BadDebCase cases[] = {
        {"<unknown>", "<unknown>", "version a is noninformative\n"},
        {"1.0", "<unknown>", "version b is noninformative\n"},
        {"1.0 beta", "1.0", "version a has bad syntax: version string has embedded spaces\n"},
        {"1.0", "1.0-2:3", "version b has bad syntax: epoch in version is not number\n"},
    };
    const std::string longBlank = "1." + std::string(300, '1') + " x";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        DebVersion a(c.a), b(c.b);
        testing::internal::CaptureStderr();
        int r = a.compare(b);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, -255);
        EXPECT_EQ(err, c.stderrText);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(DebVersion("1.0").compare(DebVersion(longBlank)), -255);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "version b has bad syntax: version string has embedded spaces\n");
}

// Comparing two texts without building versions must answer exactly as the
// versions would, with the same lines on standard error: over random texts made of
// the bytes that steer the parse, and over every landmark position.
TEST(VersionDebianRule, TextCompareAgreesWithTheParsedCompare) {
    std::vector<std::string> texts = {"<unknown>", "1:", ":1", "-1", "1-", "0:-", "1:2:3", "00:1", "+1:2",
                                      "18446744073709551616:1", "1.0~rc1-2", "2:1.0-1-1", " 1.0", "1.0\t"};
    std::mt19937 random(20261212);
    // Control characters and bytes of multi-byte characters are no blanks, but the
    // quick reading leaves them to the long way; lengths reach past 16 and 32 bytes,
    // where a text is read in more than one piece.
    const std::string alphabet = std::string("0123456789.+~ab:-- \t\n\x80\xff") + '\0';
    for (int i = 0; i < 4000; ++i) {
        std::string t(1 + random() % (i % 4 == 0 ? 50 : 14), '0');
        for (char& c : t) c = alphabet[random() % alphabet.size()];
        texts.push_back(t);
    }
    // Short texts whose room lies elsewhere than in the string itself, with other
    // bytes behind them.
    for (std::size_t i = 0; i < 400; ++i) {
        std::string roomy(64, '-');
        roomy.assign(texts[i]);
        texts.push_back(std::move(roomy));
    }
    const std::vector<std::string> landmarks = textsWithLandmarksEverywhere();
    for (std::size_t i = 0; i < landmarks.size(); i += 7) texts.push_back(landmarks[i]);

    auto parsed = [](const std::string& a, const std::string& b) {
        testing::internal::CaptureStderr();
        const int r = DebVersion(a).compare(DebVersion(b));
        return std::make_pair(r, testing::internal::GetCapturedStderr());
    };
    auto direct = [](const std::string& a, const std::string& b) {
        testing::internal::CaptureStderr();
        const int r = DebVersion::compareTexts(a, b);
        return std::make_pair(r, testing::internal::GetCapturedStderr());
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Each text against a handful of others, itself and its neighbour among them.
        for (std::size_t j : {i, (i + 1) % texts.size(), std::size_t(random() % texts.size()),
                              std::size_t(random() % texts.size())}) {
            const auto want = parsed(texts[i], texts[j]);
            const auto got = direct(texts[i], texts[j]);
            ASSERT_EQ(sign(got.first), sign(want.first)) << "[" << texts[i] << "] vs [" << texts[j] << "]";
            ASSERT_EQ(got.first == -255, want.first == -255) << "[" << texts[i] << "] vs [" << texts[j] << "]";
            ASSERT_EQ(got.second, want.second) << "[" << texts[i] << "] vs [" << texts[j] << "]";
        }
    }
}

TEST(VersionDebianRule, TextCompareRefusesAnEmptyText) {
    const ErrorKind emptyVersion{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};
    for (const auto& [a, b] : {std::pair<const char*, const char*>{"", "1"}, {"1", ""}, {"", ""}})
        EXPECT_RAISES(DebVersion::compareTexts(a, b), emptyVersion,
                      Messages::getMessage(msg::err_empty_version) + "\n");
}

TEST(VersionDebianRule, SettersChangeHowTheTextIsRead) {
    DebVersion v("1.0");
    v.setRelease("2-3");  // the revision is now "3", the upstream part "1.0-2"
    EXPECT_LT(v.compare(DebVersion("1.0-2-4")), 0);
    EXPECT_GT(v.compare(DebVersion("1.0-1-9")), 0);
    v.setRelease("a b");
    EXPECT_FALSE(v.isValid());
    v.setRelease("1");
    EXPECT_TRUE(v.isValid());
    v.setEpoch(3);
    EXPECT_GT(v.compare(DebVersion("2:9.0")), 0);
    EXPECT_EQ(v.compare(DebVersion("3:1.0-1")), 0);
}

TEST(VersionRules, LeftOperandPicksTheRule) {
    DebVersion debRc("1.0~rc1"), debFinal("1.0");
    Version rpmRc("1.0~rc1"), rpmFinal("1.0");
    EXPECT_LT(debRc.compare(rpmFinal), 0);  // Debian rule: '~' sorts first
    EXPECT_GT(rpmRc.compare(debFinal), 0);  // RPM rule: the longer text wins
    EXPECT_GT(debFinal.compare(rpmRc), 0);
    EXPECT_LT(rpmFinal.compare(debRc), 0);
}

TEST(VersionRules, CopyOfADebianVersionComparesByTheRpmRule) {
    DebVersion deb("1.0~rc1");
    Version copy(deb);
    EXPECT_EQ(copy.toString(), "1.0~rc1");
    EXPECT_GT(copy.compare(Version("1.0")), 0);
}

TEST(VersionRules, RpmStepsAreRefusedOnDebianVersions) {
    DebVersion deb("1.0");
    Version plain("1.0");
    const std::string expected = Messages::getMessage(msg::err_no_debpartver) + "\n";
    EXPECT_RAISES(deb.compareEpoch(plain), errkind::internal, expected);
    EXPECT_RAISES(deb.compareVersion(plain), errkind::internal, expected);
    EXPECT_RAISES(deb.compareRelease(plain), errkind::internal, expected);
    EXPECT_RAISES(deb.compareStrings("1", "2"), errkind::internal, expected);
}

// ---- the order used for sorting -----------------------------------------------

TEST(VersionOrder, DebianCompareIsNoOrderButTheSortingOrderIs) {
    DebVersion bad1("<unknown>"), bad2("1.0 beta"), good("1.0");
    testing::internal::CaptureStderr();
    // The established results: -255 whichever way round.
    EXPECT_EQ(bad1.compare(bad2), -255);
    EXPECT_EQ(bad2.compare(bad1), -255);
    EXPECT_EQ(good.compare(bad1), -255);
    EXPECT_EQ(bad1.compare(good), -255);
    testing::internal::GetCapturedStderr();

    // The sorting order: below every valid version, equal among themselves, silent.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(bad1 < good);
    EXPECT_FALSE(good < bad1);
    EXPECT_TRUE(good > bad2);
    EXPECT_FALSE(bad1 < bad2);
    EXPECT_FALSE(bad2 < bad1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(bad1.isValid());
    EXPECT_FALSE(bad2.isValid());
    EXPECT_TRUE(good.isValid());
}

TEST(VersionOrder, SortingMalformedDebianVersionsIsConsistent) {
    const char* texts[] = {"2.0",     "<unknown>", "1.0~rc1", "1.0 beta", "1:0.1",     "1.0",
                           "1.0-2:3", "1.0a",      "0:1.0",   "1.0-1",    "<unknown>", "10.0",
                           "1.0+b1",  "2.0~",      "1.0-0",   "3 4",      "1.01",      "18446744073709551615:1"};
    std::vector<std::unique_ptr<Version>> set;
    for (const char* t : texts) set.push_back(make(true, t));
    expectStrictWeakOrder(set, Version::Less());

    std::vector<const Version*> sorted;
    for (const auto& v : set) sorted.push_back(v.get());
    std::sort(sorted.begin(), sorted.end(), [](const Version* a, const Version* b) {
        bool r = *a < *b;
        // A comparator that answers true both ways makes std::sort undefined.
        if (r) {
            EXPECT_FALSE(*b < *a) << *a << " / " << *b;
        }
        return r;
    });
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), Version::Less()));
    // The five malformed ones come first, then the valid ones in Debian order.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(static_cast<const DebVersion*>(sorted[i])->isValid(), i >= 5) << *sorted[i];
    EXPECT_EQ(sorted[5]->toString(), "1.0~rc1");
    EXPECT_EQ(sorted.back()->toString(), "18446744073709551615:1");
}

TEST(VersionOrder, RpmTrailingSeparatorsAreOrderedConsistently) {
    // The established rule answers -1 both ways for these pairs.
    Version dot("1.0."), dots("1.0.."), alpha("1.0.a");
    EXPECT_LT(dot.compare(dots), 0);
    EXPECT_LT(dots.compare(dot), 0);
    EXPECT_LT(alpha.compare(dot), 0);
    EXPECT_LT(dot.compare(alpha), 0);

    EXPECT_FALSE(dot < dots);
    EXPECT_FALSE(dots < dot);
    EXPECT_TRUE(dot < alpha);
    EXPECT_FALSE(alpha < dot);

    const char* texts[] = {"1.0",    "1.0.", "1.0..", "1.0.a", "1.0a", "1.0.1", "1.0~", "1.0~rc1", "0:1.0", "1.0-1",
                           "1.0-1.", "2.a",  "2.0",   "1.01",  "1.1",  "a",     ".",    "1.0-.",   "~",     "1.0-a"};
    std::vector<std::unique_ptr<Version>> set;
    for (const char* t : texts) set.push_back(make(false, t));
    expectStrictWeakOrder(set, Version::Less());

    // Wherever the established rule is antisymmetric, the order agrees with it.
    for (const auto& a : set)
        for (const auto& b : set) {
            int ab = sign(a->compare(*b));
            int ba = sign(b->compare(*a));
            if (ab == -ba) {
                EXPECT_EQ(sign(Version::orderCompare(*a, *b)), ab) << *a << " / " << *b;
            }
        }
}

TEST(VersionOrder, WorksInOrderedContainers) {
    std::vector<std::unique_ptr<Version>> owned;
    for (const char* t : {"1.0", "<unknown>", "0.9", "1.0 x", "1.00"}) owned.push_back(make(true, t));
    std::set<const Version*, Version::Less> unique;
    for (const auto& v : owned) unique.insert(v.get());
    // "1.00" equals "1.0"; the two malformed versions are one entry.
    ASSERT_EQ(unique.size(), 3u);
    EXPECT_EQ((*unique.begin())->toString(), "<unknown>");
    EXPECT_EQ((*unique.rbegin())->toString(), "1.0");
}
