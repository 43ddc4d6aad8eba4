// The releases answer of the first page: the installed release is named in the run's
// language, as the console's releases page names it; tiers stay the catalogue's words.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <memory>
#include <string>

#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "support/CatalogueFiles.h"
#include "support/LogCapture.h"

namespace {

std::string releaseEntry(const std::string& id, const std::string& version, const std::string& extra = std::string()) {
    return "<release id=\"" + id + "\" name=\"" + id + " name\" codename=\"one\" version=\"" + version +
           "\" upgrade_allowed_from=\"0.1\"" + extra + ">" + cataloguetest::hostBuild(id + ".inf3") + "</release>\n";
}

class ReleasesAnswer : public ::testing::Test {
protected:
    // Product "a" with its release 1.0 installed and 2.0 to upgrade to.
    void SetUp() override {
        testsupport::quietLog();
        dir.write("products.inf3",
                  cataloguetest::vendorsFile("<product id=\"a\" name=\"Alpha\" reference=\"a.inf3\"/>"));
        dir.write("a.inf3",
                  cataloguetest::productFile(
                      "a", releaseEntry("a-1", "1.0") + releaseEntry("a-2", "2.0", " nokeyupdate_from=\"1.5\"")));
        cataloguetest::install(repository, "a-core", "1.0");
        catalogue = dir.load();
        catalogue->detectInstalledReleases(repository);
    }
    void TearDown() override { Messages::setLocale("en_US"); }

    // The display tag of each release in the answer, by release id.
    std::map<std::string, std::string> displayTags() {
        BackendProtocol proto;
        proto.reset();
        proto.sendReleasesList(*catalogue, nullptr);
        std::map<std::string, std::string> tags;
        const TiXmlElement* products = proto.getResponse().RootElement()->FirstChildElement("products");
        if (!products) return tags;
        for (const TiXmlElement* p = products->FirstChildElement("product"); p; p = p->NextSiblingElement("product"))
            for (const TiXmlElement* r = p->FirstChildElement("releases")->FirstChildElement("release"); r;
                 r = r->NextSiblingElement("release"))
                tags[r->Attribute("id")] = r->Attribute("display_tag") ? r->Attribute("display_tag") : "(none)";
        return tags;
    }

    cataloguetest::CatalogueDir dir;
    Repository repository;
    std::unique_ptr<BuildManager> catalogue;
};

// The web page shows the installed release in the run's language, never the English
// words the command line's list keeps for the scripts that read it.
TEST_F(ReleasesAnswer, TheInstalledReleaseIsNamedInTheRunsLanguage) {
    const struct {
        const char* locale;
        const char* installed;
    } rows[] = {
        {"de_DE", "derzeit installiert"},  {"fr_FR", "actuellement installée"},
        {"ja_JP", "現在インストール済み"}, {"ar", "مثبت حاليًا"},
        {"en_US", "currently installed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        Messages::setLocale(row.locale);
        const std::map<std::string, std::string> expected = {{"a-1", row.installed}, {"a-2", "stable"}};
        EXPECT_EQ(displayTags(), expected);
        // The command line's words stay English in every language.
        EXPECT_EQ(catalogue->getRelease("a-1")->getStatusLabel(), "currently installed");
    }
}

}  // namespace
