// What the APT path reads from "apt-cache policy" and "apt-get --just-print": canned
// outputs of the shapes real hosts print.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Opsys.h"
#include "installer/transaction/apt/AptCachePolicy.h"
#include "installer/transaction/apt/AptGetPlan.h"
#include "support/LogCapture.h"

namespace {

// Splits on line breaks and drops them. A final break adds no empty line, and empty text gives an
// empty vector.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// "apt-cache policy NAME..." as get_command_output hands it over: lines trimmed.
const char* const namedPolicy =
    "libfoo:i386:\n"
    "Installed: (none)\n"
    "Candidate: 1.2-3\n"
    "Version table:\n"
    "1.2-3 500\n"
    "500 http://deb.example.invalid/debian bookworm/main i386 Packages\n"
    "libfoo:\n"
    "Installed: 1.2-2\n"
    "Candidate: 1.2-3\n"
    "*** 1.2-2 100\n"
    "100 /var/lib/dpkg/status\n"
    "tavix-web:\n"
    "Installed: (none)\n"
    "Candidate: (none)\n"
    "Version table:\n"
    "Candidate: 9.9\n"  // under no heading any more: nobody's candidate
    "tavix-core:\n"
    "Installed: (none)\n"
    "Candidate: 2:19.1-1~bpo12+1\n"
    "Version table:\n"
    "2:19.1-1~bpo12+1 500\n"
    "500 file:/srv/repo ./ Packages\n"
    "release o=Sample,l=Sample,c=\n";

// Five Candidate lines go in and three come out: tavix-web has "(none)", and the 9.9 stands after
// "Version table:", where the tavix-web heading no longer counts.
TEST(AptCachePolicy, CandidatesByHeadingWithoutTheNones) {
    const std::vector<PolicyCandidate> found = parse_policy_candidates(linesOf(namedPolicy));
    // This has to be an ASSERT, because the checks below index the vector and would read past its
    // end if fewer entries came back.
    ASSERT_EQ(found.size(), 3u);
    // Only the closing colon of the heading line is cut. The architecture suffix stays, so
    // libfoo:i386 and libfoo remain two separate entries.
    EXPECT_EQ(found[0].heading, "libfoo:i386");
    EXPECT_EQ(found[0].version, "1.2-3");
    EXPECT_EQ(found[1].heading, "libfoo");
    EXPECT_EQ(found[1].version, "1.2-3");
    EXPECT_EQ(found[2].heading, "tavix-core");
    // The version is taken whole, with the epoch "2:" in front and the "~bpo12+1" behind. A colon
    // inside a value must not end it.
    EXPECT_EQ(found[2].version, "2:19.1-1~bpo12+1");
}

TEST(AptCachePolicy, OneNameTakesTheFirstCandidate) {
    std::string version = "untouched";
    // The call gets no package name, so with several headings in the text the first usable
    // Candidate line decides, here the one under libfoo:i386.
    EXPECT_TRUE(find_policy_candidate(linesOf(namedPolicy), version));
    EXPECT_EQ(version, "1.2-3");
    // A candidate of "(none)" counts as no candidate, just as an empty list of lines does below.
    EXPECT_FALSE(find_policy_candidate(linesOf("tavix-web:\nInstalled: (none)\nCandidate: (none)\n"), version));
    EXPECT_FALSE(find_policy_candidate({}, version));
    // Matched whole: a line that only mentions a candidate is none.
    EXPECT_FALSE(find_policy_candidate({"N: Candidate: 1.0 is pinned"}, version));
}

// The release lines of "apt-cache policy" as SystemCmd reads them, line breaks kept.
struct ReleaseCase {
    const char* what;
    Opsys host;
    std::string output;
    // Expected foundCurrentRelease(). It can be true while ownSources is empty, because a matching
    // release line need not belong to a source.
    bool found;
    // Sections of every versioned release line in the output, whether or not the release is the
    // host's. As a set it drops repeats, so main from two sources is listed once.
    std::set<std::string> sections;
    bool cdrom;
    std::vector<std::string> ownSources;  // the sources of the running system's release
};

// The objects from here on must stay above releaseCases, which copies them while it is built:
// within one source file, globals are initialised in the order of their definitions.
const Opsys debian12_11("Linux", "Debian", "12.11", "x86_64", "");
const Opsys ubuntu22_04("Linux", "Ubuntu", "22.04", "x86_64", "");

// The release line here has neither a "v=" nor a "c=" field, so putting this head before a case
// adds no release and no section to what is expected.
const std::string debianHead =
    "Package files:\n"
    " 100 /var/lib/dpkg/status\n"
    "     release a=now\n";
// "v=12" names just the major release, which is enough to match a 12.11 host.
const std::string debianSecurity =
    " 500 http://deb.debian.org/debian-security bookworm-security/main amd64 Packages\n"
    "     release v=12,o=Debian,a=oldstable-security,n=bookworm-security,l=Debian-Security,c=main,b=amd64\n"
    "     origin deb.debian.org\n";
// "v=12-updates" is not taken for release 12: this source is missing from the ownSources of the
// real bookworm host, though its section is still gathered.
const std::string debianUpdates =
    " 500 http://deb.debian.org/debian bookworm-updates/main amd64 Packages\n"
    "     release v=12-updates,o=Debian,a=oldstable-updates,n=bookworm-updates,l=Debian,c=main,b=amd64\n";
// Two package files of one address and suite, differing only in section. They add two sections but
// a single entry to the sources. Version 12.12 also matches a 12.11 host, since the major number
// agrees.
const std::string debianPointRelease =
    " 500 http://deb.debian.org/debian bookworm/contrib amd64 Packages\n"
    "     release v=12.12,o=Debian,a=oldstable,n=bookworm,l=Debian,c=contrib,b=amd64\n"
    " 500 http://deb.debian.org/debian bookworm/main amd64 Packages\n"
    "     release v=12.12,o=Debian,a=oldstable,n=bookworm,l=Debian,c=main,b=amd64\n";
const std::string debian11 =
    " 500 http://deb.debian.org/debian bullseye/main amd64 Packages\n"
    "     release v=11.11,o=Debian,a=oldoldstable,n=bullseye,l=Debian,c=main,b=amd64\n";
// The address itself holds blanks, so the suite can't be found by counting words from the left.
const std::string cdrom =
    " 500 cdrom://[Debian GNU/Linux 12.11.0 _Bookworm_ - Official amd64 DVD Binary-1]/ bookworm/non-free amd64 "
    "Packages\n"
    "     release v=12.11,o=Debian,a=oldstable,n=bookworm,l=Debian,c=non-free,b=amd64\n";
// A flat repository has "./" where others have suite and section, and its "c=" is empty, which
// must not add an empty section.
const std::string flatSample =
    " 500 file:/srv/sample/repo/debian-12 ./ Packages\n"
    "     release o=Sample,l=Sample,c=\n";
// Both suites carry v=22.04, so jammy-updates counts as the running release here, unlike the
// Debian updates suite. The i386 package file counts as well.
const std::string ubuntu =
    " 500 http://archive.ubuntu.com/ubuntu jammy/universe amd64 Packages\n"
    "     release v=22.04,o=Ubuntu,a=jammy,n=jammy,l=Ubuntu,c=universe,b=amd64\n"
    " 500 http://archive.ubuntu.com/ubuntu jammy-updates/main i386 Packages\n"
    "     release v=22.04,o=Ubuntu,a=jammy-updates,n=jammy,l=Ubuntu,c=main,b=i386\n";

// A source is reported as address and suite, with the section cut off: "bookworm/main" and
// "bookworm/contrib" both become "bookworm".
const std::string bookworm = "http://deb.debian.org/debian bookworm";
const std::string bookwormSecurity = "http://deb.debian.org/debian-security bookworm-security";

const ReleaseCase releaseCases[] = {
    // Debian 12.11 by /etc/debian_version is served by the "12" and "12.12" releases.
    {"the point release only", debian12_11, debianHead + debianPointRelease, true, {"contrib", "main"}, false,
     {bookworm}},
    {"the major release only", debian12_11, debianHead + debianSecurity, true, {"main"}, false, {bookwormSecurity}},
    {"a real bookworm host",
     debian12_11,
     debianHead + debianSecurity + debianUpdates + debianPointRelease,
     true,
     {"contrib", "main"},
     false,
     {bookwormSecurity, bookworm}},
    // Sections are gathered from other releases too; a flat repository names no version.
    {"another major release", debian12_11, debianHead + debian11 + debianUpdates + flatSample, false, {"main"}, false,
     {}},
    {"no release lines", debian12_11, debianHead + flatSample, false, {}, false, {}},
    {"a CD-ROM source", debian12_11, debianHead + cdrom, true, {"non-free"}, true,
     {"cdrom://[Debian GNU/Linux 12.11.0 _Bookworm_ - Official amd64 DVD Binary-1]/ bookworm"}},
    {"Ubuntu by the whole version", ubuntu22_04, ubuntu, true, {"universe", "main"}, false,
     {"http://archive.ubuntu.com/ubuntu jammy", "http://archive.ubuntu.com/ubuntu jammy-updates"}},
    {"Ubuntu of another version",
     Opsys("Linux", "Ubuntu", "22.10", "x86_64", ""),
     ubuntu,
     false,
     {"universe", "main"},
     false,
     {}},
    // A release line under the dpkg status file belongs to no source.
    {"the status file's release", debian12_11,
     " 100 /var/lib/dpkg/status\n     release v=12.12,o=Debian,a=now,c=main\n", true, {"main"}, false, {}},
};

TEST(AptCachePolicy, ReleaseLinesOfTheRunningSystem) {
    testsupport::quietLog();
    for (const ReleaseCase& c : releaseCases) {
        SCOPED_TRACE(c.what);
        // The scan gathers state from line to line, so each case needs a scan of its own.
        // Otherwise sections and sources of earlier cases would show up in later ones.
        PolicyReleaseScan scan(c.host);
        // getline removes the line break and the loop puts it back, because addLine is fed lines
        // with their breaks kept.
        std::istringstream in(c.output);
        std::string line;
        while (std::getline(in, line)) scan.addLine(line + "\n");
        EXPECT_EQ(scan.foundCurrentRelease(), c.found);
        EXPECT_EQ(scan.sections(), c.sections);
        EXPECT_EQ(scan.cdromSeen(), c.cdrom);
        // Compares vectors, so the order counts too: sources are expected in the order in which
        // the output first names them.
        EXPECT_EQ(scan.currentReleaseSources(), c.ownSources);
    }
}

// The release line's version is the one after the last "v=" that a comma follows,
// with at least one character between; its section comes from the fields after that
// comma. Lines of many "v=" are read in one pass and still give that answer.
TEST(AptCachePolicy, VersionOfAReleaseLineIsTheLastOneACommaFollows) {
    testsupport::quietLog();
    // A run of "v" with no "=" in it: a search that starts afresh at each letter would take
    // quadratic time on it.
    const std::string many(200000, 'v');
    std::string vees;
    for (int i = 0; i < 100000; ++i) vees += "v=";
    // Example: in "v=12.11,v=,c=x" the second "v=" has nothing before its comma, so 12.11 stays
    // the version, and the section x is read from the fields after it. In "v=13,c=main,v=12.11" no
    // comma follows the last one, so the version is 13 and the host doesn't match. The "v=" need
    // not start a field, as the long run of "v" before "=12.11" shows.
    const struct {
        std::string line;
        bool found;
        std::set<std::string> sections;
    } cases[] = {
        {"     release v=12.11,o=Debian,c=main\n", true, {"main"}},
        {"     release v=13,o=Debian,v=12.11,c=contrib\n", true, {"contrib"}},
        {"     release v=12.11,c=main,v=13\n", true, {"main"}},
        {"     release v=13,c=main,v=12.11\n", false, {"main"}},
        {"     release v=12.11,v=,c=x\n", true, {"x"}},
        {"     release v=12.11,v=,\n", true, {}},
        {"     release v=,c=main\n", false, {}},
        {"     release v=12.11\n", false, {}},
        {"     releasev=12.11,c=main\n", false, {}},
        {"     release c=main,o=Debian\n", false, {}},
        {"     release ," + vees + "\n", false, {}},
        {"     release v=12.11,c=main," + vees + "\n", true, {"main"}},
        {"     release " + vees + "12.11,c=main\n", true, {"main"}},
        {"     release " + many + "=12.11,c=" + many + "\n", true, {many}},
    };
    for (const auto& c : cases) {
        // Some of these lines are hundreds of thousands of characters long, so the trace shows
        // just the start.
        SCOPED_TRACE(c.line.substr(0, 60));
        PolicyReleaseScan scan(debian12_11);
        scan.addLine(c.line);
        EXPECT_EQ(scan.foundCurrentRelease(), c.found);
        EXPECT_EQ(scan.sections(), c.sections);
    }
}

struct PlanCase {
    const char* line;
    // When false, the line must be rejected and the fields below are mere fillers that the test
    // doesn't compare.
    bool change;
    // Inst and Conf both count as install, also for an upgrade; Remv and Purg both count as
    // remove.
    AptPlannedChange::Kind kind;
    const char* name;
    // Comes only from a suffix on the package name. The architecture in the brackets at the end,
    // such as [all] or [amd64], is not used, so a plain name leaves this empty.
    const char* arch;
    // For an install this is the new version in parentheses, not the installed one in brackets:
    // "[19.0-1] (19.1-1 ...)" gives 19.1-1. A removal has only the bracketed version and takes
    // that.
    const char* version;
};

// The rejected lines mark the limits: the action word must start the line without a blank before
// it, a version must follow in its brackets, and after a removal's version another bracketed group
// is accepted but loose text is not.
const PlanCase planCases[] = {
    {"Inst tavix-core (19.1-1 Sample:localhost [all])", true, AptPlannedChange::install, "tavix-core", "", "19.1-1"},
    {"Inst tavix-core [19.0-1] (19.1-1 Sample:localhost [all])", true, AptPlannedChange::install, "tavix-core", "",
     "19.1-1"},
    {"Inst libfoo:i386 (1.0-1 Debian:12.12/oldstable [i386])", true, AptPlannedChange::install, "libfoo", "i386",
     "1.0-1"},
    {"Conf libfoo:amd64 (2:1.0-3 Debian:12.12/oldstable [amd64])", true, AptPlannedChange::install, "libfoo", "amd64",
     "2:1.0-3"},
    {"Inst libc6 [2.36-9] (2.36-9+deb12u10 Debian:12.12/oldstable, Debian-Security:12/oldstable-security [amd64]) []",
     true, AptPlannedChange::install, "libc6", "", "2.36-9+deb12u10"},
    {"Remv tavix-web [19.1-1]", true, AptPlannedChange::remove, "tavix-web", "", "19.1-1"},
    {"Purg libbar:i386 [1.0-1]", true, AptPlannedChange::remove, "libbar", "i386", "1.0-1"},
    // A removal announced while the ordering leaves a dependency broken is planned all the same.
    {"Remv libold [1.0] [libnew:amd64 ]", true, AptPlannedChange::remove, "libold", "", "1.0"},
    {"Remv libold [1.0] trailing", false, AptPlannedChange::install, "", "", ""},
    {"Remv libold 1.0", false, AptPlannedChange::install, "", "", ""},
    {"Inst broken", false, AptPlannedChange::install, "", "", ""},
    {"The following NEW packages will be installed:", false, AptPlannedChange::install, "", "", ""},
    {"  tavix-core tavix-web", false, AptPlannedChange::install, "", "", ""},
    {"0 upgraded, 2 newly installed, 0 to remove and 0 not upgraded.", false, AptPlannedChange::install, "", "", ""},
    {" Inst tavix-core (19.1-1 Sample:localhost [all])", false, AptPlannedChange::install, "", "", ""},
};

TEST(AptGetPlan, LinesOfTheSimulation) {
    for (const PlanCase& c : planCases) {
        SCOPED_TRACE(c.line);
        // Declared inside the loop so that no value parsed from one line can satisfy the checks of
        // the next.
        AptPlannedChange change;
        ASSERT_EQ(parse_apt_get_plan_line(c.line, change), c.change);
        if (!c.change) continue;
        EXPECT_EQ(change.kind, c.kind);
        EXPECT_EQ(change.name, c.name);
        EXPECT_EQ(change.arch, c.arch);
        EXPECT_EQ(change.version, c.version);
    }
}

}  // namespace

namespace {

// Lines as long as the reader takes at once, made of what backtracking expressions
// choke on: the readers give an answer, never an exception, and take no long time.
TEST(PackageManagerOutput, LongLinesOfBlanksAreReadWithoutBlowingUp) {
    testsupport::quietLog();
    const std::string blanks(4094, ' ');
    const std::string hundred(100, ' ');
    // None of these holds a release of the host or a complete plan line, so one set of
    // expectations fits them all. The "v=" line does have a comma, but only blanks stand between,
    // and they don't match 12.11.
    const std::string lines[] = {
        hundred,
        blanks + "\n",
        " 500" + blanks + "x" + blanks.substr(0, 1000) + "Packages",
        " 500 " + blanks.substr(0, 2000) + "a " + blanks.substr(0, 2000) + "b\n",
        "     release" + blanks.substr(0, 2000) + "v=" + blanks.substr(0, 2000) + ",c=main\n",
        "     release " + std::string(2000, 'v') + std::string(2000, '=') + "\n",
        "Inst " + blanks,
        "Remv x [" + blanks + "]",
    };
    for (const std::string& line : lines) {
        PolicyReleaseScan scan(Opsys("Linux", "Debian", "12.11", "x86_64", ""));
        // A failure prints the length, which tells the lines apart better than thousands of blanks
        // would.
        EXPECT_NO_THROW(scan.addLine(line)) << line.size();
        EXPECT_FALSE(scan.foundCurrentRelease());
        AptPlannedChange change;
        EXPECT_NO_THROW(EXPECT_FALSE(parse_apt_get_plan_line(line, change))) << line.size();
        // The text is tried both as a line of its own and as the value of a Candidate line. Only
        // the absence of an exception is checked, not the result.
        std::vector<std::string> policy{line, "Candidate: " + line};
        EXPECT_NO_THROW(parse_policy_candidates(policy)) << line.size();
    }
    // The long line still reads as what it is: a package file whose address holds blanks.
    PolicyReleaseScan scan(Opsys("Linux", "Debian", "12.11", "x86_64", ""));
    // The package file line has to come before its release line, since the scan credits a release
    // to the source read just before it.
    scan.addLine(" 500 cdrom://[" + hundred + "]/ bookworm/main amd64 Packages\n");
    scan.addLine("     release v=12.11,o=Debian,c=main\n");
    EXPECT_TRUE(scan.foundCurrentRelease());
    EXPECT_EQ(std::vector<std::string>{"cdrom://[" + hundred + "]/ bookworm"}, scan.currentReleaseSources());
}

}  // namespace
