/*
 * Tests ComponentsExamine, which picks checking scripts from components and their builds, runs
 * them and keeps the results. The choice tests fill a manager, construct the examiner over it and
 * compare the pre and post lists; the run tests add examinations by hand and start real shell
 * scripts in an isolated child. Exit code 0 leaves no result, any other code tried here leaves
 * one, and 2 also marks it unpassed; a run that leaves results returns false. An examiner keeps
 * its results, so the order of calls on it matters and a fresh run needs a fresh examiner.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsExamine.h"
#include "installer/download/FileFetcher.h"
#include "installer/options/Options.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"
#include "support_components.h"

namespace {

namespace fs = std::filesystem;
using testsupport::expectIsolated;
using testsupport::privateTmpAndIpc;
using testsupport::readFile;
using testsupport::writeFile;

BuildInfFile::examine_t examination(const std::string& scope, const std::string& name,
                                    const std::string& script = "check.sh", const std::string& options = "",
                                    bool always = false, const std::string& launcher = "") {
    BuildInfFile::examine_t e;
    e.scope = scope;
    e.name = name;
    e.script = script;
    e.launcher = launcher;
    e.options = options;
    // Relative script paths are resolved below this directory, so the default check.sh becomes
    // prod/check.sh.
    e.directory = "prod/";
    e.always = always;
    return e;
}

// The context tells whose examination it is: a build gives product and version, as in "prod 1.0",
// a component its own name.
std::vector<std::string> describedRecords(const std::vector<ExamineRecord>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r.name + "@" + r.context);
    return out;
}

// The four scopes of each side, to see which of them a mode lets through.
void addAllScopes(std::vector<BuildInfFile::examine_t>& to, const std::string& prefix) {
    // The last name belongs to neither side. It appears in none of the expected lists, which shows
    // that an unknown scope is passed over.
    for (const char* scope : {"pre_install", "pre_upgrade", "pre_update", "pre_any", "post_install", "post_upgrade",
                              "post_update", "post_any", "sometimes"})
        to.push_back(examination(scope, prefix + scope));
}

// The tests put components into the manager and examinations on them or their builds, and only
// then construct the examiner. Nothing is run here except on an empty choice.
class ExamineChoice : public ::testing::Test {
protected:
    std::shared_ptr<OmComponent> add(OmComponent::install_mode_t mode, OmComponent::request_mode_t request,
                                     const std::string& name, const std::string& product = "prod") {
        auto c = w.componentIn(mode, name, product);
        // Set directly, so that a test can ask for any pair of mode and request.
        c->setRequestMode(request);
        manager.roots.push_back(c);
        return c;
    }
    // The examinations go to the build held by the World's release, which the components of that
    // product share.
    void addBuildExaminations(const std::string& product) {
        std::vector<BuildInfFile::examine_t> list;
        addAllScopes(list, "build:");
        for (const auto& e : list) w.releaseOf(product).build->addExamination(e);
    }

    World w;
    ComponentManager manager;
    // The folders do not exist: choosing examinations must work without reading a script.
    FileFetcher fetcher{"/nonexistent/", "/nonexistent/"};
};

// The release is new as well, so build and component both take their install scopes. The build's
// examinations come before the component's own, and the scopes ending in _any are taken alongside
// the specific ones.
TEST_F(ExamineChoice, NewComponentOfANewReleaseTakesInstallScopes) {
    addBuildExaminations("prod");
    auto c = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "web");
    addAllScopes(c->examinations, "own:");
    add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "second");  // the same build: examined once
    ComponentsExamine examine(&manager, &fetcher);
    EXPECT_EQ(describedRecords(examine.getPreList()),
              (std::vector<std::string>{"build:pre_install@prod 1.0", "build:pre_any@prod 1.0", "own:pre_install@web",
                                        "own:pre_any@web"}));
    EXPECT_EQ(describedRecords(examine.getPostList()),
              (std::vector<std::string>{"build:post_install@prod 1.0", "build:post_any@prod 1.0",
                                        "own:post_install@web", "own:post_any@web"}));
}

TEST_F(ExamineChoice, ComponentAddedToAnUpToDateReleaseTakesUpdateScopesForItsBuild) {
    // Put in place before cur is looked up below, so that the examinations and the component both
    // belong to this release.
    w.releases["cur"] = std::make_unique<ReleaseFixture>(w.repository, "cur", true);
    addBuildExaminations("cur");
    auto c = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "extra", "cur");
    addAllScopes(c->examinations, "own:");
    ComponentsExamine examine(&manager, &fetcher);
    // Build and component are judged separately. The release is already there, so its build takes
    // pre_update, while the component is new and takes pre_install.
    EXPECT_EQ(describedRecords(examine.getPreList()),
              (std::vector<std::string>{"build:pre_update@cur 1.0", "build:pre_any@cur 1.0", "own:pre_install@extra",
                                        "own:pre_any@extra"}));
    EXPECT_EQ(describedRecords(examine.getPostList()),
              (std::vector<std::string>{"build:post_update@cur 1.0", "build:post_any@cur 1.0", "own:post_install@extra",
                                        "own:post_any@extra"}));
}

// The removal of gone is what brings in the build's examinations; its own are left out, as are
// those of kept. The second half confirms that an unchanged component alone brings nothing, not
// even from its build.
TEST_F(ExamineChoice, UnchangedComponentsBringNothingAndRemovedOnesOnlyTheirBuilds) {
    addBuildExaminations("prod");
    auto kept = add(OmComponent::UP2DATE, OmComponent::REQ_LEAVE, "kept");
    auto gone = add(OmComponent::UP2DATE, OmComponent::REQ_REMOVE, "gone");
    addAllScopes(kept->examinations, "kept:");
    addAllScopes(gone->examinations, "gone:");
    testsupport::quietLog(1);
    ComponentsExamine examine(&manager, &fetcher);
    // The release is not installed: the build's examinations go by its install mode.
    EXPECT_EQ(describedRecords(examine.getPreList()),
              (std::vector<std::string>{"build:pre_install@prod 1.0", "build:pre_any@prod 1.0"}));

    ComponentManager nothing;
    add(OmComponent::UP2DATE, OmComponent::REQ_LEAVE, "alone", "other");
    // add also appends to the fixture's manager, so the new component is taken from the end of its
    // roots to stand alone in this one.
    nothing.roots = {manager.roots.back()};
    ComponentsExamine none(&nothing, &fetcher);
    // Empties the captured log, so that the final check judges only the calls below.
    takeLog();
    EXPECT_TRUE(none.getPreList().empty());
    EXPECT_TRUE(none.getPostList().empty());
    // With nothing to run, both the pre and the post run count as passed.
    EXPECT_TRUE(none.doPreExamine(false));
    EXPECT_TRUE(none.doPostExamine(false));
    EXPECT_EQ(takeLog(), "") << "nothing to examine is no news for the operator, nor a developer's line";
}

// Examinations are compared after their paths are resolved. "/prod/check.sh" and "check.sh" both
// become prod/check.sh, so with equal options they are one examination; a different option makes
// another. Of the four given here two remain, -x under a and -y under b, and only those two are
// logged.
TEST_F(ExamineChoice, EqualExaminationIsAddedOnceWithTheFirstContext) {
    auto a = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "a");
    auto b = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "b");
    a->examinations = {examination("pre_any", "same", "check.sh", "-x")};
    b->examinations = {examination("pre_any", "same", "check.sh", "-x"),
                       examination("pre_any", "same", "check.sh", "-y"),
                       examination("pre_any", "same", "/prod/check.sh", "-x")};
    testsupport::quietLog(3);
    ComponentsExamine examine(&manager, &fetcher);
    EXPECT_EQ(describedRecords(examine.getPreList()), (std::vector<std::string>{"same@a", "same@b"}));
    EXPECT_EQ(
        takeLog(),
        "Examination added: same, context=\"a\", script=prod/check.sh, launcher=~empty, options=\"-x\", always=false\n"
        "Examination added: same, context=\"b\", script=prod/check.sh, launcher=~empty, options=\"-y\", "
        "always=false\n");
}

TEST(ExaminePaths, RelativeBelowTheDescriptionAbsoluteFromTheSourceRoot) {
    const auto e = examination("pre_any", "n");
    EXPECT_EQ(ComponentsExamine::resolvePath(e, "scripts/a.sh"), "prod/scripts/a.sh");
    // All leading slashes are dropped, so the path stays below the source root and does not point
    // into the system's own root.
    EXPECT_EQ(ComponentsExamine::resolvePath(e, "///common/a.sh"), "common/a.sh");
    // An empty path stays empty. Were the directory put in front, an examination without a
    // launcher would seem to have one called "prod/".
    EXPECT_EQ(ComponentsExamine::resolvePath(e, ""), "");
}

TEST(ExamineSetup, NullManagerAndNullFetcher) {
    try {
        ComponentsExamine examine(nullptr, nullptr);
        ADD_FAILURE() << "a null manager was accepted";
    } catch (const std::invalid_argument& e) {
        // Both arguments are null, but the message names the manager: it is checked first.
        EXPECT_STREQ(e.what(), "setInstallationType: Invalid argument 'componentManager'.");
    }
}

TEST(ExamineFormat, NamesThenErrorLinesThroughTheFormatter) {
    ExamineResultFormatter formatter;
    // Trailing blanks and tabs are cut from each error line and two spaces put in front, and the
    // script's ordinary output is not shown. An entry without error text gives just its name.
    const ExamineResults results = {{"first", "ignored output", "line one  \nline two\t\n", false},
                                    {"second", "x", "", true}};
    EXPECT_EQ(formatExamineResults(formatter, results), "first\n  line one\n  line two\nsecond\n");
    EXPECT_EQ(formatExamineResults(formatter, {}), "");
    // One unpassed entry is enough, wherever it stands in the list.
    EXPECT_TRUE(hasUnpassedExaminations(results));
    EXPECT_FALSE(hasUnpassedExaminations({results[0]}));
}

// A catalogue folder with checking scripts, and the examiner over it. Runs inside a
// child with its own /tmp and System V IPC: the progress step publishes into the
// status segment and takes the installer's lock file.
struct ScriptWorld {
    ScriptWorld() {
        fs::create_directories(catalogue + "/prod");
        // Writes its argument to both streams and exits with it, so the options of an examination
        // choose the exit code: "2" gives "out 2", "err 2" and code 2.
        script("prod/exit.sh", "echo \"out $1\"; echo \"err $1\" >&2; exit \"$1\"");
        // Each argument in brackets on a line of its own, so that splitting shows.
        script("prod/args.sh", "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; exit 1");
        // Takes the script as its first argument and the script's own options after it. It exits
        // with 2 whatever the script returned, so that a test can tell whose code was used.
        script("common/launcher.sh",
               "s=$1; shift; printf 'launched %s\\n' \"$(basename \"$s\")\"; sh \"$s\" \"$@\"; exit 2");
    }
    // The file ends up without execute permission, so each script that runs shows that the
    // examiner does not depend on the catalogue's file modes.
    void script(const std::string& relative, const std::string& body) {
        fs::create_directories(fs::path(catalogue + "/" + relative).parent_path());
        writeFile(catalogue + "/" + relative, "#!/bin/sh\n" + body + "\n");
        ::chmod((catalogue + "/" + relative).c_str(), 0644);
    }
    std::string catalogue = "/tmp/catalogue";
    FileFetcher fetcher{"/tmp/catalogue/", "/tmp/target/"};
    ComponentManager manager;
    testsupport::ScratchDir markers{"omnisetup-markers"};
};

TEST(ExamineRun, ExitCodesBecomeResults) {
    expectIsolated(privateTmpAndIpc, [] {
        testsupport::quietLog(3);
        ScriptWorld s;
        ComponentsExamine examine(&s.manager, &s.fetcher);
        for (int code : {0, 1, 2}) {
            BuildInfFile::examine_t e =
                examination("pre_any", "exit " + std::to_string(code), "exit.sh", std::to_string(code));
            // The 1 puts the examination into the pre set; tests of the post set pass 2. After the
            // context come the values for the placeholders: old release version, new release
            // version, system name, system version and architecture.
            examine.add(e, 1, "ctx", "", "1.0", "os", "1", "x86_64");
        }
        EXPECT_FALSE(examine.doPreExamine(false));
        const auto& r = examine.getPreResults();
        // Three scripts ran but only two left a result, since code 0 means there is nothing to
        // report. The size is asserted because the lines below index into the list.
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].name, "exit 1");
        EXPECT_EQ(r[0].output, "out 1\n");
        EXPECT_EQ(r[0].error, "err 1\n");
        // Code 1 is reported without counting as unpassed; code 2 below is.
        EXPECT_FALSE(r[0].unpassed);
        EXPECT_EQ(r[1].name, "exit 2");
        EXPECT_TRUE(r[1].unpassed);
        EXPECT_TRUE(hasUnpassedExaminations(r));
        const std::string log = takeLog();
        EXPECT_NE(log.find("Launching component and product checkers...\n"), std::string::npos) << log;
        // The script that exited with 0 has no result entry, but its output still reaches the log.
        EXPECT_NE(log.find("] with code 0\n Output:\nout 0\n\n Error:\nerr 0\n\n"), std::string::npos) << log;

        // A second request reports the results of the first run and runs nothing: its
        // one line is the developer's, at the debug level.
        EXPECT_FALSE(examine.doPreExamine(false));
        EXPECT_EQ(takeLog(), "ComponentsExamine::doPreExamine: already has results\n");
        // The catalogue's files stay as they were, and no private copy is left behind.
        struct stat st {};
        // The scripts were written with mode 0644, so an execute bit added in place to run them
        // would show here.
        ASSERT_EQ(::stat((s.catalogue + "/prod/exit.sh").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u);
        for (const auto& entry : fs::directory_iterator("/tmp"))
            EXPECT_EQ(entry.path().filename().string().rfind("omnisetup-examine-", 0), std::string::npos)
                << entry.path();
    });
}

// Whatever a script that ran exits with is its own result, also the codes a
// runner might take for "could not start" (251) or "not found" (127): only a
// start that failed is a launch failure.
TEST(ExamineRun, EveryExitCodeOfAScriptThatRanIsItsOwn) {
    expectIsolated(privateTmpAndIpc, [] {
        testsupport::quietLog(3);
        ScriptWorld s;
        ComponentsExamine examine(&s.manager, &s.fetcher);
        const int codes[] = {1, 2, 126, 127, 250, 251, 252, 255};
        for (int code : codes)
            examine.add(examination("pre_any", "exit " + std::to_string(code), "exit.sh", std::to_string(code)), 1,
                        "ctx", "", "1.0", "os", "1", "x86_64");
        EXPECT_FALSE(examine.doPreExamine(false));
        const auto& r = examine.getPreResults();
        // None of the codes is 0, so each must leave a result, in the order the examinations were
        // added.
        ASSERT_EQ(r.size(), std::size(codes));
        const std::string log = takeLog();
        for (std::size_t i = 0; i < std::size(codes); ++i) {
            const std::string code = std::to_string(codes[i]);
            EXPECT_EQ(r[i].name, "exit " + code);
            EXPECT_EQ(r[i].output, "out " + code + "\n");
            EXPECT_EQ(r[i].error, "err " + code + "\n");
            // Only 2 means unpassed. Higher codes such as 126 or 255 are reported in the same way
            // as 1.
            EXPECT_EQ(r[i].unpassed, codes[i] == 2) << code;
            // The log has to give the script's own code too, not one replaced by a launch failure.
            EXPECT_NE(log.find("] with code " + code + "\n Output:\nout " + code + "\n"), std::string::npos)
                << code << "\n"
                << log;
        }
    });
}

TEST(ExamineRun, PlaceholderValuesArriveUnchangedAndRunNothing) {
    expectIsolated(privateTmpAndIpc, [] {
        testsupport::quietLog(1);
        ScriptWorld s;
        const std::string marker = s.markers.path + "/ran";
        // Holds both forms of command substitution, both kinds of quote, a backslash, a blank and
        // a variable. If a shell evaluated the value at any point, the marker file would appear or
        // the text would arrive changed.
        const std::string nasty = "$(touch " + marker + ")`touch " + marker + "`'\"\\ $HOME";
        // Listed with b-prod first, while the output expected for {PRESET} begins with a-prod.
        s.manager.chosen_inst_types = {{"b-prod", "Custom"}, {"a-prod", nasty}};
        char arg0[] = "/usr/bin/installer";
        std::string arg1 = "--source=" + nasty;
        // The array ends in a null pointer like the argv of main, and its texts are writable
        // arrays because the type asks for char*, not const char*.
        char* argv[] = {arg0, arg1.data(), nullptr};
        saved_argc = 2;
        saved_argv = argv;
        // The command line is read here, so saved_argc and saved_argv must be set before this
        // line.
        ComponentsExamine examine(&s.manager, &s.fetcher, {WM_WEB, Options::instance().getCommandLine()});
        // Outside quotes, inside double quotes and inside single quotes.
        examine.add(examination("pre_any", "args", "args.sh",
                                "{RC} {FROM_RELEASE_VERSION} \"v={TO_RELEASE_VERSION}!\" 'os={OS_NAME}' {OS_VERSION}"
                                "{OS_ARCH} {PRESET} {WORK_MODE} {ARGUMENTS} {UNKNOWN} {RC}"),
                    1, "ctx", nasty, "2.0 " + nasty, "name " + nasty, "7", "");
        EXPECT_FALSE(examine.doPreExamine(false));
        ASSERT_EQ(examine.getPreResults().size(), 1u);
        // Each value stays one argument despite its blanks, with or without quotes around the
        // placeholder. {OS_VERSION} and {OS_ARCH} stand side by side, so 7 and an empty text join
        // to [7]. In {ARGUMENTS} each argument is put in single quotes, with a quote inside it
        // written as '\''. An unknown placeholder passes through as written, and {RC} is 0 in an
        // ordinary run.
        EXPECT_EQ(examine.getPreResults()[0].output,
                  "[0]\n[" + nasty + "]\n[v=2.0 " + nasty + "!]\n[os=name " + nasty + "]\n[7]\n[a-prod:" + nasty +
                      " b-prod:Custom]\n[INTERACTIVE_WEB_UI]\n['/usr/bin/installer' '--source=$(touch " + marker +
                      ")`touch " + marker + "`'\\''\"\\ $HOME' ]\n[{UNKNOWN}]\n[0]\n");
        EXPECT_EQ(examine.getPreResults()[0].error, "");
        EXPECT_FALSE(fs::exists(marker));

        // A script whose name holds shell syntax runs as itself, from a private
        // copy that only root may touch.
        ASSERT_EQ(::chdir(s.markers.path.c_str()), 0);
        const std::string odd = "odd $(touch ran) `touch ran`.sh";
        // The script prints the mode and owner of the file it was started from, so the expected
        // "700 0" describes the copy and not the 0644 file in the catalogue.
        s.script("prod/" + odd, "stat -c '%a %u' \"$0\"; exit 1");
        // The first examiner already has pre results and would run nothing more, so a new one is
        // needed.
        ComponentsExamine second(&s.manager, &s.fetcher);
        second.add(examination("pre_any", "odd", odd), 1, "ctx", "", "", "", "", "");
        EXPECT_FALSE(second.doPreExamine(false));
        ASSERT_EQ(second.getPreResults().size(), 1u);
        EXPECT_EQ(second.getPreResults()[0].output, "700 0\n");
        EXPECT_FALSE(fs::exists(marker));
        // saved_argv points to an array on this stack and must not be left set when the function
        // returns.
        saved_argc = 0;
        saved_argv = nullptr;
    });
}

TEST(ExamineRun, FailureRunTakesOnlyAlwaysExaminationsWithReturnCodeOne) {
    expectIsolated(privateTmpAndIpc, [] {
        testsupport::quietLog(1);
        ScriptWorld s;
        ComponentsExamine examine(&s.manager, &s.fetcher);
        // This one would exit with 1 and leave a result if it ran, so its absence below proves
        // that it was passed over.
        BuildInfFile::examine_t skipped = examination("post_any", "skipped", "args.sh", "{RC}");
        BuildInfFile::examine_t always = examination("post_any", "always", "args.sh", "{RC} x {RC}", true);
        examine.add(skipped, 2, "c", "", "", "", "", "");
        examine.add(always, 2, "c", "", "", "", "", "");
        EXPECT_FALSE(examine.doFailurePostExamine());
        ASSERT_EQ(examine.getPostResults().size(), 1u);
        EXPECT_EQ(examine.getPostResults()[0].name, "always");
        // {RC} became 1 at both places, where an ordinary run gives 0.
        EXPECT_EQ(examine.getPostResults()[0].output, "[1]\n[x]\n[1]\n");
        // The post set has run: the ordinary post run only reports its results, a
        // second failure run reports nothing.
        EXPECT_FALSE(examine.doPostExamine(false));
        EXPECT_TRUE(examine.doFailurePostExamine());
    });
}

TEST(ExamineRun, LauncherRunsTheScriptAndLaunchFailuresBecomeResults) {
    expectIsolated(privateTmpAndIpc, [] {
        testsupport::quietLog(1);
        ScriptWorld s;
        ComponentsExamine examine(&s.manager, &s.fetcher);
        // The launcher's leading slash makes it start from the source root, beside prod, while the
        // script itself is looked up below prod.
        examine.add(examination("pre_any", "launched", "exit.sh", "0", false, "/common/launcher.sh"), 1, "c", "", "",
                    "", "", "");
        examine.add(examination("pre_any", "missing", "absent.sh"), 1, "c", "", "", "", "", "");
        EXPECT_FALSE(examine.doPreExamine(false));
        const auto& r = examine.getPreResults();
        ASSERT_EQ(r.size(), 2u);
        // The launcher prints the base name of the script it was handed, so the copy has kept the
        // original file name.
        EXPECT_EQ(r[0].output, "launched exit.sh\nout 0\n");
        // The script exits with 0 and the launcher with 2: the launcher's code decides.
        EXPECT_TRUE(r[0].unpassed);
        EXPECT_EQ(r[1].name, "missing");
        EXPECT_EQ(r[1].output, "");
        // rfind with position 0 tests for a prefix, which leaves whatever follows the first line
        // open.
        EXPECT_EQ(r[1].error.rfind("Failed to launch the checking script 'absent.sh'.\n", 0), 0u) << r[1].error;
        // A script that could not be started is reported as a result but does not count as
        // unpassed.
        EXPECT_FALSE(r[1].unpassed);
    });
}

// A mirror mounted read-only: the checks still run, from private copies.
TEST(ExamineRun, ReadOnlyCatalogueStillRunsItsChecks) {
    expectIsolated(privateTmpAndIpc, [] {
        testsupport::quietLog(1);
        ScriptWorld s;
        // The folder is first bound onto itself to make it a mount point of its own. Making it
        // read-only takes the second call, because Linux does not apply the read-only flag while
        // creating a bind mount. The scripts have to be written before that.
        ASSERT_EQ(::mount(s.catalogue.c_str(), s.catalogue.c_str(), nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        ASSERT_EQ(::mount(nullptr, s.catalogue.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
        // Even this change of mode must fail. If it worked, the folder would still be writable and
        // the test would prove nothing.
        ASSERT_NE(::chmod((s.catalogue + "/prod/exit.sh").c_str(), 0755), 0);

        ComponentsExamine examine(&s.manager, &s.fetcher);
        examine.add(examination("pre_any", "ro", "exit.sh", "2"), 1, "c", "", "", "", "", "");
        EXPECT_FALSE(examine.doPreExamine(false));
        ASSERT_EQ(examine.getPreResults().size(), 1u);
        EXPECT_EQ(examine.getPreResults()[0].output, "out 2\n");
        EXPECT_TRUE(examine.getPreResults()[0].unpassed);
    });
}

// The ordinary examination would exit with 1 and leave a result if it were run, so a single entry
// shows that the flag held it back. The always examination runs in spite of the flag, and its
// failure still makes the call return false.
TEST(ExamineRun, SkipFlagRunsOnlyAlwaysExaminations) {
    expectIsolated(privateTmpAndIpc, [] {
        testsupport::quietLog(1);
        ScriptWorld s;
        ComponentsExamine examine(&s.manager, &s.fetcher);
        examine.add(examination("pre_any", "ordinary", "exit.sh", "1"), 1, "c", "", "", "", "", "");
        examine.add(examination("pre_any", "always", "exit.sh", "2", true), 1, "c", "", "", "", "", "");
        EXPECT_FALSE(examine.doPreExamine(true));
        ASSERT_EQ(examine.getPreResults().size(), 1u);
        EXPECT_EQ(examine.getPreResults()[0].name, "always");
    });
}

}  // namespace
