/*
 * Drives ParamManager from settings XML to its effects: a component's settings are loaded, given
 * values by setValue() or from the saved options, and then read back as walks, defaults, error
 * texts, log lines or files on disk. Part of the work happens only when a manager is destroyed,
 * which is when it saves settings and removes the parameters file it exported. That is why many
 * tests keep the manager in an inner block and check the disk and the log after it. The tests
 * share a fixture with a scratch home and an English locale, and a second fixture adds a
 * parameters file for the product "prod".
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/TextLists.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/components/ParamManager.h"
#include "installer/options/Options.h"
#include "support/Commands.h"
#include "support/ErrorChecks.h"
#include "support/MessagesForTesting.h"
#include "support/OptionStore.h"
#include "support/Scratch.h"
#include "support_components.h"

namespace {

using M = OmComponent::install_mode_t;
using testsupport::readFile;
using testsupport::writeFile;

// The kind expected when the settings XML itself is at fault, whether that shows while it is
// loaded or later, when a default is asked for and leads back to itself.
constexpr ErrorKind brokenSettings{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};

std::string fixture(const std::string& name) { return std::string(OMNISETUP_FIXTURES_DIR) + "/settings/" + name; }

// Uses lstat, so a symbolic link counts as existing whatever it points to. The tests need this to
// tell a link left in place from one that was removed or followed.
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Gives the permission bits including setuid, setgid and sticky, of the link itself if the path is
// one. A missing path gives 0, which fails a comparison with 0600 or 0700 instead of passing by
// chance.
mode_t modeOf(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Records the walk as text: "v:id" for a visit, "b:id=value" for a branch.
class Recorder : public ParamManager::Visitor {
public:
    void visit(const param_ptr& p) override { seen.push_back("v:" + p->getId()); }
    void enterBranch(const param_ptr& p, const std::string& b) override { seen.push_back("b:" + p->getId() + "=" + b); }
    // Kept in call order, so comparing the whole vector checks the order of the walk as well as
    // its content.
    std::vector<std::string> seen;
};

class ParamManagerTest : public ::testing::Test {
protected:
    // Every test starts from a home of its own and the same language. The locale is set through a
    // static call and outlives a test, so it is fixed here as well as in TearDown. The log is
    // taken and dropped so that later searches see only lines of the test itself.
    void SetUp() override {
        home = std::make_unique<testsupport::ScratchOptionStore>("omnisetup-settings-home");
        Messages::setLocale("en_US");
        takeLog();
    }
    // Several tests leave the locale at German, French or Portuguese, and an assertion that fails
    // halfway would do so too. Resetting it here keeps that from reaching tests outside this
    // fixture.
    void TearDown() override {
        Messages::setLocale("en_US");
        home.reset();
    }

    // A component of the product that this run installs.
    std::shared_ptr<OmComponent> installing(const std::string& name, const std::string& product = "prod") {
        auto c = w.componentIn(M::INSTALL, name, product);
        // The install mode alone does not make a run save anything: the query run further down
        // uses componentIn() without this request, and its settings are not written.
        c->setRequestMode(OmComponent::REQ_INSTALL);
        return c;
    }

    // Adds the settings of one component to the manager. Calls for further components add to the
    // same list, so a manager may hold the same id several times.
    void load(ParamManager& m, const std::shared_ptr<OmComponent>& c, const std::string& file) {
        tinybind::Document doc(fixture(file));
        m.createParams(c, doc.RootElement());
    }

    void loadText(ParamManager& m, const std::shared_ptr<OmComponent>& c, const std::string& xml) {
        tinybind::Document doc;
        doc.Parse(xml.c_str());
        // Separates XML that does not parse from XML the manager refuses: the tests that use this
        // helper expect an error from createParams, not from the parser.
        ASSERT_FALSE(doc.Error()) << xml;
        m.createParams(c, doc.RootElement());
    }

    // Returns the first setting with the id, so with two components loaded from one file it
    // reaches only the earlier one. An unknown id gives null, which the callers dereference
    // without a check, so the id must be in the fixture. Children of a branch are fetched through
    // getBranch() on their parent instead.
    param_ptr find(ParamManager& m, const std::string& id) {
        for (const auto& p : m.getParams())
            if (p->getId() == id) return p;
        return nullptr;
    }

    std::string settingsPath() const { return home->path + "/.omnisetup/options.ini"; }

    World w;
    std::unique_ptr<testsupport::ScratchOptionStore> home;
};

// Two sorts of refusal are told apart. An entry that is present but not supported raises an error
// that names it as written, while a missing attribute or an empty element surfaces as an exception
// of the XML library.
TEST_F(ParamManagerTest, RefusesWhatTheSettingsXmlDoesNotAllow) {
    struct Bad {
        std::string xml;
        std::string entry;  // the entry the text names
    };
    // The entry is quoted after XML decoding: the reference &#10; in the third case reaches the
    // message as a real line break. Only the offending attribute is shown, so a wrong type is
    // reported without the id beside it.
    const std::vector<Bad> cases = {
        {readFile(fixture("only_description.xml")), "<description>"},
        {R"(<settings><setting id="a b" type="string"/></settings>)", R"(<setting id="a b">)"},
        {R"(<settings><setting id="a&#10;b" type="string"/></settings>)", "<setting id=\"a\nb\">"},
        {R"(<settings><setting id="a" type="colour"/></settings>)", R"(<setting type="colour">)"},
        {R"(<settings><setting id="a" type="string" behaviour="loud"/></settings>)", R"(<setting behaviour="loud">)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        ParamManager m;
        EXPECT_RAISES(loadText(m, installing("c"), c.xml), brokenSettings,
                      format_message(msg::err_settings_unsupported, c.entry) + "\n");
    }
    // One manager serves the three loads below, since each is expected to throw. A detectable
    // setting without a value is a plain "not found", the other two are checked against the
    // library's general error class.
    ParamManager m;
    const char* const detectableWithoutValue =
        R"(<settings><setting id="a" type="string" behaviour="detectable"/></settings>)";
    EXPECT_THROW(loadText(m, installing("c"), detectableWithoutValue), tinybind::notfound);
    const char* const emptyName = R"(<settings><setting id="a" type="string"><name/></setting></settings>)";
    EXPECT_THROW(loadText(m, installing("c"), emptyName), tinybind::err);
    EXPECT_THROW(loadText(m, installing("c"), R"(<settings><setting id="a" type="path"/></settings>)"), tinybind::err);
}

// A parent without a value has all of its branches walked, as nothing has been chosen yet. Once it
// has a value, only the branch of that value is entered, and none if there is no such branch. A
// group has the single branch "", which is entered both times.
TEST_F(ParamManagerTest, WalkFollowsTheBranchThatApplies) {
    ParamManager m;
    load(m, installing("c"), "branches.xml");
    Recorder all;
    m.accept(all);
    EXPECT_EQ(all.seen,
              (std::vector<std::string>{"v:ssl", "b:ssl=true", "v:cert", "v:engine", "b:engine=alpha", "v:alpha-opt",
                                        "b:engine=zeta", "v:zeta-opt", "v:__SUBGROUP", "b:__SUBGROUP=", "v:quota"}));

    // "no" is stored as "false", and ssl has a branch for "true" only, so cert drops out of the
    // second walk. With engine at "zeta" the alpha branch and its alpha-opt drop out too.
    ASSERT_TRUE(find(m, "ssl")->setValue("no"));
    ASSERT_TRUE(find(m, "engine")->setValue("zeta"));
    Recorder chosen;
    m.accept(chosen);
    EXPECT_EQ(chosen.seen, (std::vector<std::string>{"v:ssl", "v:engine", "b:engine=zeta", "v:zeta-opt", "v:__SUBGROUP",
                                                     "b:__SUBGROUP=", "v:quota"}));

    // Given a starting setting, the walk leaves out what comes before it in the list, here ssl,
    // engine and the group that holds quota.
    Recorder fromQuota;
    m.accept(fromQuota, std::dynamic_pointer_cast<SubParams>(find(m, "__SUBGROUP"))->getBranch("")[0]);
    EXPECT_EQ(fromQuota.seen, std::vector<std::string>{"v:quota"});
}

// The locale is set before each load, and a new manager is used for the second language. With
// fr_FR the name comes out as the English text, neither empty nor left over from the German load.
TEST_F(ParamManagerTest, LocalizedTextsFollowTheLanguage) {
    Messages::setLocale("de_DE");
    ParamManager m;
    load(m, installing("c"), "branches.xml");
    EXPECT_EQ(find(m, "ssl")->getName(), "SSL verwenden");
    Messages::setLocale("fr_FR");
    ParamManager other;
    load(other, installing("d"), "branches.xml");
    EXPECT_EQ(find(other, "ssl")->getName(), "Use SSL");
}

TEST_F(ParamManagerTest, LoadingFollowsBooleansAndReportsEveryBadValueAtOnce) {
    // A reference into the saved options, so the changes made below reach the later loadValues()
    // calls without being stored again. The outer key is the product, the inner one the setting's
    // id.
    auto& saved = Options::instance().componentSettings["prod"];
    saved = {{"ssl", "false"}, {"cert", "/srv/cert"}, {"engine", "alpha"}, {"alpha-opt", "12"}};
    {
        ParamManager m;
        load(m, installing("c"), "branches.xml");
        m.loadValues(Options::instance().componentSettings);
        EXPECT_EQ(find(m, "ssl")->getValue(), "false");
        const auto child = std::dynamic_pointer_cast<SubParams>(find(m, "ssl"))->getBranch("true")[0];
        // A certificate path is saved, but ssl is "false", so its "true" branch does not apply and
        // the child stays undefined. Values in branches that were not chosen are skipped, not
        // stored for later.
        EXPECT_FALSE(child->isDefined());
    }
    saved["ssl"] = "true";
    {
        ParamManager m;
        load(m, installing("c"), "branches.xml");
        m.loadValues(Options::instance().componentSettings);
        EXPECT_EQ(std::dynamic_pointer_cast<SubParams>(find(m, "ssl"))->getBranch("true")[0]->getValue(), "/srv/cert");
    }
    // Both values are bad in branches that apply: cert under ssl "true" and alpha-opt under engine
    // "alpha". One error of kind user then carries a line for each, in the order of the walk. The
    // integer gives no explanation, so its line ends after the colon.
    saved["cert"] = "relative";
    saved["alpha-opt"] = "1e3";
    ParamManager m;
    load(m, installing("c"), "branches.xml");
    EXPECT_RAISES(m.loadValues(Options::instance().componentSettings), errkind::user,
                  "Unable to apply the setting 'cert' because of incorrect value ('relative'): The specified path "
                  "is not full. Please specify a full path.\n"
                  "Unable to apply the setting 'alpha-opt' because of incorrect value ('1e3'): \n");
}

// Defaults are expanded when they are asked for, so a value set after loading shows up in them.
// The locale de_DE.UTF-8 becomes de-DE, port gives its current value 8443, and a name that is not
// known stays in its brackets.
TEST_F(ParamManagerTest, DefaultsSubstituteMacrosAndOtherSettings) {
    Messages::setLocale("de_DE.UTF-8");
    ParamManager m;
    load(m, installing("c"), "product.xml");
    ASSERT_TRUE(find(m, "port")->setValue("8443"));
    EXPECT_EQ(find(m, "link")->getDefault(), "de-DE/8443/[nowhere]");
    // An empty string is a value like any other: it is put in as nothing, so pair comes out as "x"
    // and not with a bracketed name in front.
    ASSERT_TRUE(find(m, "a")->setValue(""));
    ASSERT_TRUE(find(m, "b")->setValue("x"));
    EXPECT_EQ(find(m, "pair")->getDefault(), "x");
    EXPECT_EQ(find(m, "admin_email")->getValueOrDefault(), "admin@example.com");
    Messages::setLocale("pt_BR");
    std::string text = "[LOCALE]|[port]";
    // Called without a manager, this expands the locale macro but knows no settings, so [port]
    // stays as it is.
    expandMacros(text);
    EXPECT_EQ(text, "pt-BR|[port]");
}

// Asking for a default that needs itself must end in an error instead of endless recursion. The
// message names the setting that was asked for, also when the loop runs through others, as the
// cases "first" and "second" show.
TEST_F(ParamManagerTest, ADefaultThatComesBackToItselfIsASettingsError) {
    ParamManager m;
    load(m, installing("c"), "cycle.xml");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"self", "self"}, {"first", "first"}, {"second", "second"}};
    for (const auto& c : cases) {
        EXPECT_RAISES(find(m, c.first)->getValueOrDefault(), brokenSettings,
                      format_message(msg::err_setting_default_self, c.second) + "\n")
            << c.first;
    }
    // The failed expansions leave nothing behind: an unrelated default still expands.
    ASSERT_TRUE(find(m, "third")->setValue("t"));
    // A value that has been set is used before the setting's default, so the expansion of second
    // now stops at third and no longer comes round to itself.
    EXPECT_EQ(find(m, "second")->getDefault(), "t");
}

// The products are loaded as zeta, then alpha, and the file lists alpha first. The password, note
// and internal are given values too but must not appear in it.
TEST_F(ParamManagerTest, SavesDefinedRegularSettingsSortedByProductPrivately) {
    {
        ParamManager m;
        load(m, installing("c", "zeta"), "product.xml");
        load(m, installing("d", "alpha"), "product.xml");
        // Goes over the whole list because both components carry the same ids and find() would
        // reach only the first of each.
        for (const auto& p : m.getParams()) {
            if (p->getId() == "host") p->setValue("mail.example.com");
            if (p->getId() == "admin_password") p->setValue("secret-password");
            if (p->getId() == "a") p->setValue("say \"hi\" \\ $HOME\n");
            if (p->getId() == "note" || p->getId() == "internal") p->setValue("shown");
        }
    }
    // A double quote and a backslash get a backslash in front, a line break becomes \x0a, and $
    // stays plain because this file is not read by a shell. After the last setting come three
    // empty lines, which close every section.
    const std::string section = "host=\"mail.example.com\"\na=\"say \\\"hi\\\" \\\\ $HOME\\x0a\"\n\n\n\n";
    EXPECT_EQ(readFile(settingsPath()), "[alpha]\n" + section + "[zeta]\n" + section);
    EXPECT_EQ(modeOf(settingsPath()), 0600u);
    EXPECT_EQ(modeOf(home->path + "/.omnisetup"), 0700u);

    // What was saved reads back as it was given.
    testsupport::rebuildOptions();
    // rebuildOptions() drops what is in memory, so this value comes from the file and shows that
    // the reader undoes the escapes of the writer. The next check uses count(), as operator[]
    // would add the missing entry.
    EXPECT_EQ(Options::instance().componentSettings["zeta"]["a"], "say \"hi\" \\ $HOME\n");
    EXPECT_EQ(Options::instance().componentSettings["zeta"].count("admin_password"), 0u);
}

TEST_F(ParamManagerTest, RunsLeaveSavedSettingsOfOtherProductsAlone) {
    ::mkdir((home->path + "/.omnisetup").c_str(), 0700);
    // Holds a comment, a section of another product, and a section of this product with a setting
    // that the later run does not set. Each of the three fares differently when the file is
    // rewritten.
    const std::string before = "# kept\n[other]\nport=\"1\"\n[prod]\nhost=\"old.example.com\"\nport=\"2\"\n";
    writeFile(settingsPath(), before);
    ::chmod(settingsPath().c_str(), 0644);
    {
        // A query run: nothing is installed, so nothing is saved.
        ParamManager m;
        load(m, w.componentIn(M::INSTALL, "c"), "product.xml");
        ASSERT_TRUE(find(m, "host")->setValue("new.example.com"));
    }
    // The whole text is compared, comment included, so even a rewrite that kept the values would
    // be noticed.
    EXPECT_EQ(readFile(settingsPath()), before);
    EXPECT_NE(takeLog().find("nothing to dump"), std::string::npos);
    {
        ParamManager m;
        load(m, installing("c"), "product.xml");
        ASSERT_TRUE(find(m, "host")->setValue("new.example.com"));
    }
    // The section of the other product survives. That of prod is replaced as a whole, not merged:
    // port="2" is gone because this run did not set it. The comment line is lost, since the file
    // is written anew from its sections. The mode goes from 0644 to 0600 as well.
    EXPECT_EQ(readFile(settingsPath()), "[other]\nport=\"1\"\n\n\n\n[prod]\nhost=\"new.example.com\"\n\n\n\n");
    EXPECT_EQ(modeOf(settingsPath()), 0600u);
}

// A saved-settings file larger than the installer reads whole keeps nothing of
// its sections: the run's own settings replace it, and the log says why.
TEST_F(ParamManagerTest, OversizedSavedSettingsAreReplaced) {
    ::mkdir((home->path + "/.omnisetup").c_str(), 0700);
    // The valid section comes first and the padding is one comment line, so only the size can be
    // the reason for losing it. The padding alone is as long as the limit, which puts the file as
    // a whole above it.
    writeFile(settingsPath(), "[other]\nport=\"1\"\n#" + std::string(fileops::max_whole_file_size, 'x') + "\n");
    {
        ParamManager m;
        load(m, installing("c"), "product.xml");
        ASSERT_TRUE(find(m, "host")->setValue("new.example.com"));
    }
    EXPECT_EQ(readFile(settingsPath()), "[prod]\nhost=\"new.example.com\"\n\n\n\n");
    EXPECT_NE(takeLog().find("ERROR: " + format_message(msg::err_fileread2, settingsPath(), std::strerror(EFBIG))),
              std::string::npos);
}

// An exception that leaves a destructor ends the process, so failures while saving can only be
// logged. Both cases make the save fail, once through the component's state and once through the
// file system.
TEST_F(ParamManagerTest, EndingTheManagerNeverRaises) {
    // A manager that ends before its components were checked: asking whether a
    // setting is read-only fails inside the destructor.
    auto c = w.component("unchecked");
    {
        ParamManager m;
        load(m, c, "product.xml");
    }
    const std::string log = takeLog();
    EXPECT_NE(log.find("ERROR: An internal error occured"), std::string::npos) << log;

    // A regular file under the directory's name means the settings directory can be neither
    // created nor used, so the save fails at its first step.
    writeFile(home->path + "/.omnisetup", "a file where the directory belongs");
    {
        ParamManager m;
        load(m, installing("d"), "product.xml");
        ASSERT_TRUE(find(m, "host")->setValue("h.example.com"));
    }
    EXPECT_NE(takeLog().find("ERROR: path " + home->path + "/.omnisetup exists, but it is not directory"),
              std::string::npos);
}

// Adds a path for the parameters file to the product "prod", the default product of installing().
// exportFiles() writes it and the end of the manager removes it, so its content must be read while
// the manager is alive.
class ParametersFileTest : public ParamManagerTest {
protected:
    void SetUp() override {
        ParamManagerTest::SetUp();
        dir = std::make_unique<testsupport::ScratchDir>("omnisetup-params-dir");
        path = dir->path + "/params";
        w.releaseOf("prod").build->setParametersFile(path);
    }

    // What a product script sees after sourcing the file.
    std::string sourced(const std::string& id) {
        // printf %s adds no line break, and the double quotes keep the shell from splitting the
        // value, so the output can be compared exactly. The id goes into the command as it is and
        // must therefore be a plain variable name.
        return testsupport::commandOutput(". " + shell_quote(path) + " && printf %s \"$" + id + "\"");
    }

    std::unique_ptr<testsupport::ScratchDir> dir;
    std::string path;
};

TEST_F(ParametersFileTest, WritesPrivatelyQuotedForTheShellAndRemovesItAtTheEnd) {
    // Has both forms of command substitution, a quote, a backslash, a variable and a line break.
    // If the shell ran any of the first part, a file named "owned" would appear in the scratch
    // directory.
    const std::string hostile = "$(touch " + dir->path + "/owned)`id` \"q\" \\ $HOME\nline2";
    {
        ParamManager m;
        load(m, installing("c"), "product.xml");
        load(m, installing("d"), "product.xml");
        ASSERT_TRUE(m.getParams()[2]->setValue("pass`word$1"));
        ASSERT_TRUE(find(m, "a")->setValue(hostile));
        // Makes sure the index used next still means port, so a reordered fixture fails here and
        // does not quietly set some other setting.
        ASSERT_EQ(m.getParams()[13]->getId(), "port");
        ASSERT_TRUE(m.getParams()[13]->setValue("1"));
        m.exportFiles();
        EXPECT_EQ(m.getExportedFiles(), std::vector<std::string>{path});
        // Only settings with a value are written, and both components of the product go into one
        // file. Unlike the saved settings, this file does include the password, with ` and $
        // escaped for the shell.
        EXPECT_EQ(readFile(path),
                  "admin_password=\"pass\\`word\\$1\"\na=" + shell_double_quote(hostile) + "\nport=\"1\"\n");
        EXPECT_EQ(modeOf(path), 0600u);
        EXPECT_EQ(sourced("admin_password"), "pass`word$1");
        EXPECT_EQ(sourced("a"), hostile);
        // Must come after the two sourced() calls, because only sourcing the file could run the
        // embedded command.
        EXPECT_FALSE(exists(dir->path + "/owned"));
    }
    EXPECT_FALSE(exists(path));
}

TEST_F(ParametersFileTest, ExportedPasswordsStayOutOfTheLog) {
    {
        ParamManager m;
        load(m, installing("c"), "product.xml");
        ASSERT_EQ(m.getParams()[2]->getTypeName(), "password");
        ASSERT_TRUE(m.getParams()[2]->setValue("s3cret-pw"));
        ASSERT_TRUE(find(m, "a")->setValue("visible-value"));
        m.exportFiles();
        // Shows that the password really was exported. Without this, its absence from the log
        // would prove nothing.
        EXPECT_NE(readFile(path).find("s3cret-pw"), std::string::npos);
    }
    const std::string log = takeLog();
    EXPECT_NE(log.find("export to file param admin_password=<hidden>"), std::string::npos) << log;
    EXPECT_NE(log.find("visible-value"), std::string::npos) << log;
    EXPECT_EQ(log.find("s3cret-pw"), std::string::npos) << log;
}

TEST_F(ParametersFileTest, LeavesAPlantedLinkAndForeignFilesAlone) {
    const std::string target = dir->path + "/target";
    writeFile(target, "precious\n");
    // The parameters path is now a link to somebody's file. Writing through it would overwrite the
    // target, so the export must refuse, log the reason and list no exported file, and the end of
    // the manager must leave the link in place.
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    {
        ParamManager m;
        load(m, installing("c"), "product.xml");
        ASSERT_TRUE(find(m, "a")->setValue("x"));
        m.exportFiles();
        EXPECT_TRUE(m.getExportedFiles().empty());
    }
    EXPECT_EQ(readFile(target), "precious\n");
    EXPECT_TRUE(exists(path));
    EXPECT_NE(takeLog().find("ERROR: can't rewrite non-regular file " + path), std::string::npos);

    ASSERT_EQ(::unlink(path.c_str()), 0);
    {
        ParamManager m;
        load(m, installing("c"), "product.xml");
        ASSERT_TRUE(find(m, "a")->setValue("x"));
        m.exportFiles();
        // Somebody puts a file of their own in its place before the end.
        ASSERT_EQ(::rename(target.c_str(), path.c_str()), 0);
    }
    // The path is the one that was exported, but the file there is now a different one. Knowing
    // the path is therefore not enough for the removal at the end: the manager has to notice that
    // the file is not its own.
    EXPECT_EQ(readFile(path), "precious\n");
}

TEST_F(ParametersFileTest, AStaleEntryInASharedDirectoryIsReplacedByANewPrivateFile) {
    // World-writable with the sticky bit, the usual mode of a shared temporary directory, where
    // other users can create entries first.
    ASSERT_EQ(::chmod(dir->path.c_str(), 01777), 0);
    writeFile(path, "stale\n");
    ::chmod(path.c_str(), 0644);
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::string keep = dir->path + "/hardlink";
    // A second name keeps the old inode reachable after its entry is replaced. Had the export
    // truncated and rewritten the existing file, this name would show the new text too.
    ASSERT_EQ(::link(path.c_str(), keep.c_str()), 0);
    ParamManager m;
    load(m, installing("c"), "product.xml");
    ASSERT_TRUE(find(m, "a")->setValue("fresh"));
    m.exportFiles();
    EXPECT_EQ(readFile(path), "a=\"fresh\"\n");
    EXPECT_EQ(modeOf(path), 0600u);
    // The old entry's inode, which another name still reaches, is untouched.
    EXPECT_EQ(readFile(keep), "stale\n");
}

}  // namespace

// A German operator reads what the settings of a component cannot do in German, the
// catalogue's entry named as it stands.
TEST_F(ParamManagerTest, SettingsRefusalsSpeakTheRunsLanguage) {
    Messages::setLocale("de_DE.UTF-8");
    constexpr ErrorKind readOnlyChanged{ErrorClass::internal, RetryAdvice::none, SystemState::stable,
                                        SupportAdvice::maybe};
    // Returns a call to be made later, inside EXPECT_RAISES. The text is captured by value because
    // the argument is gone by the time the call runs. Each call builds its own manager, so the
    // cases do not affect one another.
    const auto loading = [this](const std::string& xml) {
        return [this, xml] {
            ParamManager m;
            loadText(m, installing("c"), xml);
        };
    };
    const auto defaultOf = [this](const std::string& id) {
        return [this, id] {
            ParamManager m;
            load(m, installing("c"), "cycle.xml");
            find(m, id)->getValueOrDefault();
        };
    };
    // UPGRADE stands for a component that is already installed. Loading its settings works, and
    // only the attempt to change one raises.
    const auto changingInstalled = [this] {
        ParamManager m;
        loadText(m, w.componentIn(M::UPGRADE, "u"), R"(<settings><setting id="port" type="string"/></settings>)");
        find(m, "port")->setValue("8443");
    };
    const struct {
        const char* what;
        std::function<void()> raise;
        ErrorKind kind;
        std::string german;
    } cases[] = {
        {"tag", loading(readFile(fixture("only_description.xml"))), brokenSettings,
         "Nicht unterstützter Eintrag in den Einstellungen der Komponente: <description>\n"},
        {"identifier", loading(R"(<settings><setting id="a b" type="string"/></settings>)"), brokenSettings,
         "Nicht unterstützter Eintrag in den Einstellungen der Komponente: <setting id=\"a b\">\n"},
        {"type", loading(R"(<settings><setting id="a" type="colour"/></settings>)"), brokenSettings,
         "Nicht unterstützter Eintrag in den Einstellungen der Komponente: <setting type=\"colour\">\n"},
        {"behaviour", loading(R"(<settings><setting id="a" type="string" behaviour="loud"/></settings>)"),
         brokenSettings,
         "Nicht unterstützter Eintrag in den Einstellungen der Komponente: <setting behaviour=\"loud\">\n"},
        {"default of itself", defaultOf("self"), brokenSettings,
         "Der Standardwert der Einstellung 'self' verweist auf sich selbst.\n"},
        {"default through others", defaultOf("second"), brokenSettings,
         "Der Standardwert der Einstellung 'second' verweist auf sich selbst.\n"},
        {"installed component", changingInstalled, readOnlyChanged,
         "Die Einstellung 'port' kann nicht geändert werden, da ihre Komponente bereits installiert ist.\n"},
    };
    for (const auto& c : cases) EXPECT_RAISES(c.raise(), c.kind, c.german) << c.what;
}

// The failures of the settings and of the component list that reach a German operator
// are German throughout: the catalogue's row filled with the raiser's values, the data
// (the setting's own complaint, the list reader's word) in the row's field.
TEST_F(ParamManagerTest, GermanErrorTextsFillTheirDataIntoTheRow) {
    // Looks up the German row by its key and leaves its fields unfilled, so the cases below can
    // fill them with the values they expect.
    const auto german = [](const char* key) {
        const std::string text = MessagesForTesting::textIn("de_DE", key);
        // A row that English fills in would make the case pass on English texts.
        EXPECT_NE(text, MessagesForTesting::textIn("en_US", key)) << key;
        return text;
    };
    // ssl must be "true" here: otherwise the branch with cert would not apply and its bad value
    // would go unnoticed.
    Options::instance().componentSettings["prod"] = {{"ssl", "true"}, {"cert", "relative"}};
    const testsupport::ScratchDir dir("omnisetup-binf");
    const std::string description = dir.path + "/build.inf3";
    testsupport::writeFile(description, R"(<build os_name="Debian" os_vendor="debian" os_version="12" os_arch="x86_64"
                                              environment="" build_dir="d">
  <product id="p"><release id="p-1" version="1.0"/></product>
  <component name="c" description="C" classes="a\q"/>
</build>)");
    // The reader's own words for the same text as the classes attribute, a\q, caught here so that
    // the expected message need not repeat them. If split_list() did not throw, the string would
    // stay empty and the assertion below would stop the test.
    std::string listWord;
    try {
        split_list("a\\q");
    } catch (const std::exception& cause) {
        listWord = cause.what();
    }
    ASSERT_FALSE(listWord.empty());

    Messages::setLocale("de_DE.UTF-8");
    ParamManager m;
    load(m, installing("c"), "branches.xml");
    // The setting's own complaint, as it gives it for the value.
    ParamManager probe;
    load(probe, installing("d"), "branches.xml");
    const param_ptr cert = std::dynamic_pointer_cast<SubParams>(find(probe, "ssl"))->getBranch("true")[0];
    // The refusal is wanted for its effect: it leaves the explanation for this value in the
    // setting, where getErrorMessage() finds it for the first case. A second manager is used so
    // that m is untouched before loadValues().
    ASSERT_FALSE(cert->setValue("relative"));
    // The second expected text is made of two rows, the one about the component's classes followed
    // by the one about the description file that was being read.
    const struct {
        const char* what;
        std::function<void()> raise;
        ErrorKind kind;
        std::string text;
    } cases[] = {
        {"a refused value and the setting's own complaint", [&] { m.loadValues(Options::instance().componentSettings); },
         errkind::user,
         format_text(german("err_param_invalid_because"), "cert", "relative", cert->getErrorMessage())},
        {"a component's list of classes that cannot be read", [&] { BuildInfFile f(description, "cfg"); },
         ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
         format_text(german("err_component_classes"), "c", listWord) +
             format_text(german("err_build_description_read"), description)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_RAISES(c.raise(), c.kind, c.text + "\n");
    }
}
