/*
 * Checks the record of a finished run that TimeReport adds to an XML statistics file. The fixture
 * writes a one-product catalogue and loads it against a package repository; a test may then select
 * a release before it calls reportIsolated. That helper makes the report in an isolated child and
 * returns log and file as one string, which logOf and fileOf split again and lastRelease condenses
 * to one comparable line. The child's mounts do not outlive it, so a test that needs an earlier
 * file passes its text back in.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>

#include "common/foundation/TinyBind.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/driver/run/TimeReport.h"
#include "support/CatalogueFiles.h"
#include "support/CatalogueTest.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

using cataloguetest::CatalogueDir;
using cataloguetest::hostBuild;
using cataloguetest::productFile;
using cataloguetest::vendorsFile;

namespace {

// The id also names the build's description: "18.0" passes "18.0.inf3" to hostBuild. With
// upgrade_allowed_from at 0.1, an installed 17.5 is new enough to move to 18.0.
std::string releaseEntry(const std::string& id, const std::string& version) {
    return "<release id=\"" + id + "\" name=\"Tavix " + version + "\" version=\"" + version +
           "\" upgrade_allowed_from=\"0.1\">" + hostBuild(id + ".inf3") + "</release>\n";
}

// The main product with releases 17.5 and 18.0, listed newest first as vendors do.
class TimeReportTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_time_report_", 1, 2);
        // The tests look for English log texts, so the language must not depend on the
        // environment.
        Messages::setLocale("en_US");
        dir.write("tavix.inf3", productFile("tavix", releaseEntry("18.0", "18.0") + releaseEntry("17.5", "17.5")));
        dir.write("products.inf3", vendorsFile("<product id=\"tavix\" name=\"Tavix\" reference=\"tavix.inf3\"/>"));
    }

    // Installs tavix-core in the given version, or nothing for "", before the detection, which
    // reads the repository and would otherwise miss it. Selecting a release is left to the test.
    std::unique_ptr<BuildManager> load(const std::string& installed) {
        if (!installed.empty()) cataloguetest::install(*repository, "tavix-core", installed);
        auto builds = dir.load();
        builds->detectInstalledReleases(*repository);
        return builds;
    }

    // Reports inside private mounts with the log directory present (or not), and
    // gives back the statistics file's text ("" when there is none) after the log.
    std::string reportIsolated(BuildManager& builds, bool success, bool withDirectory = true,
                               const std::string& previous = std::string()) {
        return testsupport::runIsolated(testsupport::privateMountsNoTmpfs, [&]() -> std::string {
            // The new tmpfs hides whatever /var/log held, so the report's directory is there only
            // when the next step makes it, parent first because mkdir creates one level at a time.
            testsupport::mountTmpfs("/var/log");
            if (withDirectory) {
                ::mkdir("/var/log/tavix", 0755);
                ::mkdir("/var/log/tavix/install", 0755);
                if (!previous.empty()) testsupport::writeFile(TimeReport::path(), previous);
            }
            testsupport::LogFile log;
            TimeReport().report(&builds, nullptr, success);
            struct stat st {};
            // A file that was never written and an empty one both come back as "".
            const std::string file =
                ::stat(TimeReport::path().c_str(), &st) == 0 ? testsupport::readFile(TimeReport::path()) : "";
            return "LOG:" + log.text() + "FILE:" + file;
        });
    }

    CatalogueDir dir;
    // Fresh per table row: repositories are neither copied nor moved.
    std::unique_ptr<Repository> repository = std::make_unique<Repository>();
};

// Both helpers split at the first "FILE:", so the log text must not contain that marker. For
// "LOG:abcFILE:x" it is found at 7: fileOf returns "x" from offset 12, and logOf takes 7 - 4 = 3
// characters from offset 4, "abc".
std::string fileOf(const std::string& out) { return out.substr(out.find("FILE:") + 5); }
std::string logOf(const std::string& out) { return out.substr(4, out.find("FILE:") - 4); }

// The one `release` element of the last `action`, as attribute text.
std::string lastRelease(const std::string& file, int* actions = nullptr) {
    tinybind::Document doc;
    doc.Parse(file.c_str());
    TiXmlElement* root = doc.RootElement();
    // Empty or unparsable text ends here, with the caller's action count left as it was.
    if (!root || root->ValueStr() != "reports") return "no reports root";
    TiXmlElement* last = nullptr;
    int count = 0;
    for (TiXmlElement* a = root->FirstChildElement("action"); a; a = a->NextSiblingElement("action")) {
        last = a;
        ++count;
    }
    // Set before the check for a last action, so a root without actions reports 0.
    if (actions) *actions = count;
    if (!last) return "no action";
    const TiXmlElement* r = last->FirstChildElement("release");
    std::string out = std::string(last->Attribute("version")) + " " + last->Attribute("status") + " |";
    // Attributes are listed in document order, so the expected strings fix their order as well as
    // their values. An attribute that is present but empty shows as "version=", while an absent
    // one leaves no trace.
    for (const TiXmlAttribute* a = r->FirstAttribute(); a; a = a->Next())
        out += " " + a->NameTStr() + "=" + a->ValueStr();
    // The suffix makes a missing components element fail every comparison with a string that does
    // not mention it.
    if (!last->FirstChildElement("components")) out += " (no components)";
    return out;
}

TEST_F(TimeReportTest, ReleaseRecordFollowsTheMove) {
    struct Row {
        const char* installed;
        const char* select;  // "" selects nothing
        bool success;
        const char* expected;
    } rows[] = {
        // A clean installation: nothing before, the new release after.
        {"", "18.0", true, "1.0.0 success | version= new_version=18.0 mode=install"},
        // An upgrade names the older release first whatever order the catalogue has.
        {"17.5", "18.0", true, "1.0.0 success | version=17.5 new_version=18.0 mode=upgrade"},
        // Nothing changes in the current release: up to date.
        {"18.0", "18.0", false, "1.0.0 failed | version=18.0 mode=up2date"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        // Without a new repository, the 17.5 installed for the second row would still be there
        // when the third installs 18.0.
        repository = std::make_unique<Repository>();
        auto builds = load(row.installed);
        if (*row.select) builds->selectRelease("tavix", row.select);
        const std::string out = reportIsolated(*builds, row.success);
        EXPECT_EQ(lastRelease(fileOf(out)), row.expected) << out;
    }
}

TEST_F(TimeReportTest, NoMainProductReleaseWritesNothingAndSaysWhy) {
    // Nothing is installed and nothing selected, so the report has no release to describe.
    auto builds = load("");
    const std::string out = reportIsolated(*builds, true);
    EXPECT_EQ(fileOf(out), "");
    EXPECT_NE(logOf(out).find("Unable to save time statistics to file - unexpected releases quantity"),
              std::string::npos)
        << out;
}

TEST_F(TimeReportTest, MissingLogDirectoryIsOneInfoLine) {
    auto builds = load("");
    builds->selectRelease("tavix", "18.0");
    // The directory is left out although a release is selected, so the missing directory is the
    // only obstacle; the report must not create it.
    const std::string out = reportIsolated(*builds, true, false);
    EXPECT_EQ(fileOf(out), "");
    EXPECT_NE(logOf(out).find("Unable to save time statistics: missed directory /var/log/tavix/install"),
              std::string::npos)
        << out;
}

TEST_F(TimeReportTest, AppendsToTheFileAndReplacesAnUnreadableOne) {
    auto builds = load("");
    builds->selectRelease("tavix", "18.0");
    int actions = 0;
    const std::string first = fileOf(reportIsolated(*builds, true));
    // Each isolated run starts with an empty log directory, so the first run's file is handed over
    // as the previous content. The second run fails, which lets the status show that the new
    // action was put last.
    const std::string second = fileOf(reportIsolated(*builds, false, true, first));
    EXPECT_EQ(lastRelease(second, &actions), "1.0.0 failed | version= new_version=18.0 mode=install");
    EXPECT_EQ(actions, 2);
    EXPECT_NE(second.find("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>"), std::string::npos);

    // Text that does not parse cannot be extended: the report starts a new document, and the count
    // falls from 2 back to 1.
    const std::string replaced = fileOf(reportIsolated(*builds, true, true, "<broken"));
    EXPECT_EQ(lastRelease(replaced, &actions), "1.0.0 success | version= new_version=18.0 mode=install");
    EXPECT_EQ(actions, 1);
}

}  // namespace
