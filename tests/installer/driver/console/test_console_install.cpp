// The console wizard installs: in a real terminal, on the sample catalogue inside
// the sandbox with the host's real package manager (apt and dpkg on Debian, dnf and
// rpm on a Red Hat-family host), from the welcome page to the success text; then it
// adds a component, removes it, and rebuilds what going back changed. The packages
// page shows its listing through less, or through more without less.
//
// Each run is a scenario: a table of what the operator does and the text the screen
// shows after it, played into the pane.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/InstallerLog.h"
#include "support/RowBreaks.h"
#include "support/RpmHost.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"
#include "support/Text.h"
#include "support_tmux.h"

namespace {

// Every release of the catalogue, so that the scenarios name the release they install.
std::string sampleWizard() {
    return shell_quote(tmuxtest::installerProgram) + " --source " + shell_quote(apttest::sampleSource()) +
           " --all-versions";
}

// The end of the installer's log in the sandbox, for a failure's message.
std::string logTail() { return apttest::run("find /var/log -name omnisetup3.log -exec tail -n 40 {} +"); }

// An operator who has already answered the feedback question.
void skipFeedbackQuestion() {
    ASSERT_EQ(std::system("mkdir -p /var/helvarine && rm -f /var/helvarine/feedback-* && "
                          "touch /var/helvarine/feedback-disabled"),
              0);
}

// A host the wizard installs on, made inside the sandbox, and how its package
// manager tells what is installed.
struct Host {
    const char* name;
    std::function<void()> prepare;
    // The newest release of Tavix with a build for the host.
    const char* release;
    // The installed version-release of a package, else an empty text.
    std::function<std::string(const std::string&)> installedVersion;
};

// Debian 12 whose APT knows only local stand-ins.
const Host debian{"Debian 12 with apt",
                  [] {
                      apttest::prepareHost("12.12");
                      skipFeedbackQuestion();
                  },
                  "Tavix 19.1",
                  [](const std::string& package) {
                      return apttest::run("dpkg-query -W -f '${db:Status-Abbrev}${Version}' " + shell_quote(package) +
                                          " 2>/dev/null | sed -n 's/^ii *//p'");
                  }};

// Rocky Linux 9 with real dnf, an empty RPM database and a base repository.
const Host rocky{"Rocky Linux 9 with dnf",
                 [] {
                     testsupport::makeRpmHost();
                     testsupport::addSystemRepository();
                     skipFeedbackQuestion();
                 },
                 "Tavix 18.5",
                 [](const std::string& package) {
                     return apttest::run("rpm -q --quiet " + shell_quote(package) +
                                         " && rpm -q --queryformat '%{VERSION}-%{RELEASE}' " + shell_quote(package));
                 }};

const std::string welcomePrompt = "Select an action [F/q]:";
const std::string releasesPrompt = "Select an action or a number [F/b/q/s/";
const std::string typesPrompt = "Select an action or a number [F/b/q/1-2]:";
const std::string componentsPrompt = "Select an action or a number [F/b/q/a/d/1-3]:";
const std::string packagesPrompt = "Select an action [F/b/q/s]:";
const std::string packagesHeader = "Preparing Your System for Product Installation";
const std::string success = "The changes were applied successfully.";

// One step of a scenario: what the operator does, then the text the installer must
// write after the operator's last keys before the next step: a page met again after
// going back counts only once it is drawn again.
struct Step {
    enum Kind { See, Type, Choose, Press } kind;
    // Type: typed as it stands, then Enter. Choose: the text of the screen line whose
    // number is typed. Press: one key by its tmux name. See: nothing.
    std::string keys;
    std::string expect;
};
using Scenario = std::vector<Step>;

Step see(const std::string& text) { return {Step::See, "", text}; }
Step type(const std::string& keys, const std::string& text) { return {Step::Type, keys, text}; }
Step choose(const std::string& line, const std::string& text) { return {Step::Choose, line, text}; }
Step press(const std::string& key, const std::string& text) { return {Step::Press, key, text}; }

Scenario operator+(Scenario first, const Scenario& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The number of the screen's line that holds the text.
std::string numberOf(const tmuxtest::Pane& pane, const std::string& text) {
    const std::string screen = pane.screen();
    const std::size_t at = screen.find(text);
    if (at == std::string::npos) return std::string();
    std::size_t begin = screen.rfind('\n', at) + 1;
    while (screen[begin] == ' ') ++begin;
    return screen.substr(begin, screen.find('.', begin) - begin);
}

::testing::AssertionResult holdsWithinTwoMinutes(const tmuxtest::Pane& pane, const std::string& text) {
    if (pane.waitForSinceKeys(text, std::chrono::seconds(120))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected to see:\n"
                                         << text << "\nwritten since the last keys:\n"
                                         << pane.writtenSinceKeys() << "\nscreen:\n"
                                         << pane.screen();
}

// Plays the steps in order; fails at the first whose text does not show, naming it.
::testing::AssertionResult play(const tmuxtest::Pane& pane, const Scenario& scenario) {
    int number = 0;
    for (const Step& step : scenario) {
        ++number;
        if (step.kind == Step::Type) pane.type(step.keys);
        if (step.kind == Step::Press) pane.press(step.keys);
        if (step.kind == Step::Choose) {
            const std::string line = numberOf(pane, step.keys);
            if (line.empty())
                return ::testing::AssertionFailure()
                       << "step " << number << ": no line holds '" << step.keys << "'\nscreen:\n"
                       << pane.screen();
            pane.type(line);
        }
        const ::testing::AssertionResult shown = holdsWithinTwoMinutes(pane, step.expect);
        if (!shown) return ::testing::AssertionFailure() << "step " << number << ": " << shown.message();
    }
    return ::testing::AssertionSuccess();
}

// The command ended with that exit status.
::testing::AssertionResult exits(const tmuxtest::Pane& pane, int status) {
    const int ended = pane.waitForExit();
    if (ended == status) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "exit status " << ended << "\nscreen:\n" << pane.screen() << logTail();
}

// The pane's screen filmed while the wizard runs, a frame every half second (the
// rate the terminal tests read a screen at), each with the time it was taken.
class Film {
public:
    struct Frame {
        std::chrono::steady_clock::time_point at;
        std::string screen;
    };

    explicit Film(const tmuxtest::Pane& filmed) : pane(filmed), camera([this] { roll(); }) {}
    ~Film() { stop(); }
    Film(const Film&) = delete;
    Film& operator=(const Film&) = delete;

    void stop() {
        rolling = false;
        if (camera.joinable()) camera.join();
    }
    std::vector<Frame> frames() const {
        const std::lock_guard<std::mutex> guard(lock);
        return shot;
    }

private:
    void roll() {
        while (rolling) {
            Frame frame{std::chrono::steady_clock::now(), pane.screen()};
            {
                const std::lock_guard<std::mutex> guard(lock);
                shot.push_back(std::move(frame));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }

    const tmuxtest::Pane& pane;
    std::atomic<bool> rolling{true};
    mutable std::mutex lock;
    std::vector<Frame> shot;
    std::thread camera;
};

// A stretch in which the wizard works: from the operator's keys to the text they
// lead to.
struct Busy {
    std::chrono::steady_clock::time_point from;
    std::chrono::steady_clock::time_point to;
};

// Plays the steps as `play` does, noting when the wizard worked.
::testing::AssertionResult playNotingWork(const tmuxtest::Pane& pane, const Scenario& scenario,
                                          std::vector<Busy>& busy) {
    for (const Step& step : scenario) {
        const auto from = std::chrono::steady_clock::now();
        const ::testing::AssertionResult played = play(pane, {step});
        if (!played) return played;
        if (step.kind != Step::See) busy.push_back({from, std::chrono::steady_clock::now()});
    }
    return ::testing::AssertionSuccess();
}

// The longest the screen stood still within the stretches of work: from the first
// frame of a picture to the first frame that differs from it, or to the stretch's end.
std::chrono::milliseconds longestStill(const std::vector<Film::Frame>& frames, const std::vector<Busy>& busy) {
    std::chrono::milliseconds longest{0};
    for (const Busy& stretch : busy) {
        const Film::Frame* still = nullptr;
        for (const Film::Frame& frame : frames) {
            if (frame.at < stretch.from || frame.at > stretch.to) continue;
            if (still && frame.screen == still->screen) {
                longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(frame.at - still->at));
                continue;
            }
            still = &frame;
        }
        if (still)
            longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(stretch.to - still->at));
    }
    return longest;
}

// Welcome, then the releases page with the release chosen among all versions.
Scenario chooseRelease(const std::string& release) {
    return {see(welcomePrompt), type("", releasesPrompt), choose(") " + release, "(*) " + release)};
}

// On to the installation types page, which a product not yet installed offers.
Scenario toInstallationTypes(const std::string& release) {
    return chooseRelease(release) + Scenario{type("", typesPrompt)};
}

// The full installation type: no components page, the packages page with the plan
// (nothing to upgrade, so no line says so), and the success text.
Scenario fullInstallation(const std::string& release) {
    return toInstallationTypes(release) + Scenario{
                                              type("", packagesHeader),
                                              see("(Q) Cancel installation"),
                                              see("required for the product to function properly which"),
                                              see(packagesPrompt),
                                              type("", success),
                                          };
}

// An installed product offers no installation types: its components page follows
// the releases page, where the web component is toggled from one mark to another
// and the packages page shows the plan. The components page offers every change an
// installed product may have; before the toggle it names a change of components, after
// it it and the packages page name the run the toggle made, in the packages page's
// title and in the line for Q.
// The run of the components page that toggles the web component, to its packages
// page, and there the key `last` (Enter installs), and what it shows after it.
Scenario toggleWeb(const std::string& markBefore, const std::string& markAfter, const std::string& plan,
                   const std::string& title, const std::string& cancel, const std::string& last = "",
                   const std::string& after = success) {
    return chooseRelease(debian.release) +
           Scenario{
               type("", "Main components list for Tavix"),
               see("Please select the components of Tavix you want to install, upgrade or remove:"),
               see("[" + markBefore + "] tavix-web"),
               // Nothing asked yet: nothing is being updated.
               see("(Q) Cancel modifying"),
               choose("] tavix-web", "[" + markAfter + "] tavix-web"),
               see(cancel),
               type("", packagesPrompt),
               see(title),
               see(cancel),
               see(plan),
               type(last, after),
           };
}

class ConsoleInstall : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        apttest::sampleCatalogue();
        apttest::testRepos();
    }

    // From the welcome page to the success text on the host: the full installation
    // type, and its package manager shows the release's packages installed.
    static void installFully(const Host& host, const std::vector<std::pair<std::string, std::string>>& packages) {
        testsupport::Sandbox::expect([&] {
            SCOPED_TRACE(host.name);
            ASSERT_NO_FATAL_FAILURE(host.prepare());
            tmuxtest::Pane pane(sampleWizard());
            ASSERT_TRUE(play(pane, fullInstallation(host.release)));
            EXPECT_TRUE(exits(pane, 0));
            for (const auto& [package, version] : packages) EXPECT_EQ(host.installedVersion(package), version);
        });
    }
};

TEST_F(ConsoleInstall, FullInstallationToTheSuccessText) {
    installFully(debian, {{"tavix-core", "19.1-1"}, {"tavix-web", "19.1-1"}});
}

// A film of the whole first installation, a screen every half second: while the wizard
// works (from the operator's keys to the page or the text they lead to) the screen never
// stands still for more than three seconds. Every step shows that it still works once
// the terminal has stood still for two seconds; the step that prepares the system is
// made slow here (apt's whole policy, which it reads, takes six seconds the first time
// it is asked), so that
// the film holds a step that would otherwise stand still.
TEST_F(ConsoleInstall, TheScreenOfAWholeInstallationNeverStandsStillWhileItWorks) {
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(debian.prepare());
        ASSERT_EQ(std::system("mkdir -p /tmp/slow && printf '%s\\n' '#!/bin/sh' "
                              "'if [ \"$*\" = policy ] && [ ! -e /tmp/slow/asked ]; then touch /tmp/slow/asked; sleep 6; fi' "
                              "'exec /usr/bin/apt-cache \"$@\"' > /tmp/slow/apt-cache && chmod +x /tmp/slow/apt-cache"),
                  0);
        tmuxtest::Pane pane("PATH=/tmp/slow:$PATH " + sampleWizard());
        Film film(pane);
        std::vector<Busy> busy;
        ASSERT_TRUE(playNotingWork(pane, fullInstallation(debian.release), busy));
        EXPECT_TRUE(exits(pane, 0));
        film.stop();
        const auto frames = film.frames();
        EXPECT_EQ(std::system("test -e /tmp/slow/asked"), 0) << "the slow stand-in was not asked";
        const bool signShown = std::any_of(frames.begin(), frames.end(), [](const Film::Frame& frame) {
            return frame.screen.find("still working, ") != std::string::npos;
        });
        EXPECT_TRUE(signShown);
        const auto still = longestStill(frames, busy);
        std::cout << "longest still screen while working: " << still.count() / 1000.0 << " s in " << frames.size()
                  << " frames\n";
        EXPECT_LE(still, std::chrono::milliseconds(3000));
    });
}

// One answer of the operator's: keys typed as they stand, or the number of the screen's
// line that holds a text. Every language has the same release and component names.
struct Answer {
    bool byLine;
    std::string keys;
};
Answer keys(const std::string& typed) { return {false, typed}; }
Answer lineOf(const std::string& text) { return {true, text}; }

// The operator's answers to a whole run: the welcome page, the release, its pages on to
// the packages page and its Forward, in whatever language the wizard speaks; the
// installation types page or the components page takes the answers given before its
// Forward.
std::vector<Answer> wholeRun(const std::string& release, const std::vector<Answer>& componentsPage) {
    std::vector<Answer> answers{keys(""), lineOf(") " + release), keys("")};
    answers.insert(answers.end(), componentsPage.begin(), componentsPage.end());
    answers.push_back(keys(""));
    answers.push_back(keys(""));
    return answers;
}

// The number of the line that holds the text, on the screen or, where a hold let the
// line scroll away, the latest the terminal kept; empty where none does.
std::string keptNumberOf(const tmuxtest::Pane& pane, const std::string& text) {
    const std::string shown = numberOf(pane, text);
    if (!shown.empty()) return shown;
    const std::string kept = pane.everything();
    const std::size_t at = kept.rfind(text);
    if (at == std::string::npos) return std::string();
    std::size_t begin = kept.rfind('\n', at) + 1;
    while (kept[begin] == ' ') ++begin;
    return kept.substr(begin, kept.find('.', begin) - begin);
}

// Gives the answers, each once the wizard waits for it (Pane::type holds the rule of a
// wait there), noting when it worked: from each answer to its next wait or its end.
// `atEachWait` sees every wait, a hold's or a question's, before its answer.
::testing::AssertionResult answerAll(
    const tmuxtest::Pane& pane, const std::vector<Answer>& answers, std::vector<Busy>& busy,
    const std::function<void()>& atEachWait = [] {}) {
    for (const Answer& answer : answers) {
        // A page longer than the terminal holds its screens for Enter before its question.
        for (pane.holdsTheWaitRule(); pane.waitsAtAHold(); pane.holdsTheWaitRule()) {
            atEachWait();
            pane.type("");
        }
        atEachWait();
        const std::string typed = answer.byLine ? keptNumberOf(pane, answer.keys) : answer.keys;
        if (answer.byLine && typed.empty())
            return ::testing::AssertionFailure() << "no line holds '" << answer.keys << "'\nscreen:\n" << pane.screen();
        const auto from = std::chrono::steady_clock::now();
        pane.type(typed);
        pane.holdsTheWaitRule();
        busy.push_back({from, std::chrono::steady_clock::now()});
    }
    return ::testing::AssertionSuccess();
}

// The longest a picture stood within the stretches of work, from the first frame that
// shows it to the last: the frames are a camera's, half a second apart and later still
// on a loaded machine, so the time from a picture's last frame to the next one's
// first is the camera's and is left out. What is measured is never longer than what the
// screen showed, and the design holds it to less than three seconds: the sign of work
// shows once the console has stood still for two seconds (looked at four times a
// second) and counts on each second.
std::chrono::milliseconds longestPictureSeen(const std::vector<Film::Frame>& frames, const std::vector<Busy>& busy) {
    std::chrono::milliseconds longest{0};
    for (const Busy& stretch : busy) {
        const Film::Frame* first = nullptr;
        for (const Film::Frame& frame : frames) {
            if (frame.at < stretch.from || frame.at > stretch.to) continue;
            if (!first || frame.screen != first->screen) {
                first = &frame;
                continue;
            }
            longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(frame.at - first->at));
        }
    }
    return longest;
}

// Whole runs of the console wizard in a real terminal, in English at 80x24 and in
// German at 40 columns: a first installation, an upgrade, a component added and
// removed again; in Arabic (written right to left) and in Japanese (its characters two
// columns wide) at 80x24, the first installation alone, which meets every kind of
// page the others do and keeps the suite's time. Wherever the wizard waits for the operator, the page's question or
// the hold's text stands where the cursor is and no sign of work stands on the screen
// (the rule every console test holds through Pane::type). The upgrade is filmed: while
// it works no picture stands for three seconds; and no sign counts more seconds than
// have passed since the operator's last answer.
TEST_F(ConsoleInstall, WholeRunsWaitWithTheirQuestionInSight) {
    const struct {
        const char* language;
        const char* environment;
        int columns;
        int rows;
        // Made inside the sandbox first: the host need not have the locale.
        const char* prepare;
        bool firstInstallationOnly;
    } terminals[] = {
        {"English at 80x24", "", 80, 24, "true", false},
        {"German at 40 columns", "LANG=de_DE.UTF-8 ", 40, 24, "localedef -i de_DE -f UTF-8 de_DE.UTF-8", false},
        {"Arabic at 80x24", "LANG=ar_SA.UTF-8 ", 80, 24, "localedef -i ar_SA -f UTF-8 ar_SA.UTF-8", true},
        {"Japanese at 80x24", "LANG=ja_JP.UTF-8 ", 80, 24, "localedef -i ja_JP -f UTF-8 ja_JP.UTF-8", true}};
    const struct {
        const char* what;
        std::vector<Answer> answers;
        const char* core;
        bool filmed;
    } runs[] = {
        {"first installation", wholeRun("Tavix 18.5", {}), "18.5-1", false},
        {"upgrade", wholeRun(debian.release, {}), "19.1-1", true},
        {"component removal", wholeRun(debian.release, {lineOf("] tavix-web")}), "19.1-1", false},
        {"modification", wholeRun(debian.release, {lineOf("] tavix-web")}), "19.1-1", false},
    };
    for (const auto& terminal : terminals) {
        SCOPED_TRACE(terminal.language);
        testsupport::Sandbox::expect([&] {
            ASSERT_NO_FATAL_FAILURE(debian.prepare());
            ASSERT_EQ(std::system(terminal.prepare), 0);
            // apt's whole policy, which the step that prepares the system reads, takes
            // four seconds without a word: the sign of work stands on the console when
            // the pages after it are written.
            ASSERT_EQ(std::system("mkdir -p /tmp/slow && printf '%s\\n' '#!/bin/sh' "
                                  "'if [ \"$*\" = policy ]; then sleep 4; fi' "
                                  "'exec /usr/bin/apt-cache \"$@\"' > /tmp/slow/apt-cache && chmod +x /tmp/slow/apt-cache"),
                      0);
            for (const auto& run : runs) {
                if (terminal.firstInstallationOnly && &run != &runs[0]) break;
                SCOPED_TRACE(run.what);
                tmuxtest::Pane pane("PATH=/tmp/slow:$PATH " + std::string(terminal.environment) + sampleWizard(),
                                    terminal.columns, terminal.rows);
                std::unique_ptr<Film> film;
                if (run.filmed) film = std::make_unique<Film>(pane);
                std::vector<Busy> busy;
                ASSERT_TRUE(answerAll(pane, run.answers, busy));
                ASSERT_TRUE(exits(pane, 0));
                EXPECT_EQ(debian.installedVersion("tavix-core"), run.core);
                EXPECT_GE(pane.waitsHeld(), static_cast<int>(run.answers.size()));
                if (!film) continue;
                film->stop();
                const auto frames = film->frames();
                const auto still = longestPictureSeen(frames, busy);
                std::cout << terminal.language << ", " << run.what << ": longest picture while working "
                          << still.count() / 1000.0 << " s in " << frames.size() << " frames\n";
                EXPECT_LT(still, std::chrono::milliseconds(3000));
                for (const Film::Frame& frame : frames) {
                    const std::size_t at = frame.screen.find("still working, ");
                    if (at == std::string::npos) continue;
                    const long shown = std::atol(frame.screen.c_str() + at + 15);
                    auto answered = busy.front().from;
                    for (const Busy& stretch : busy)
                        if (stretch.from <= frame.at) answered = stretch.from;
                    const auto since = std::chrono::duration_cast<std::chrono::seconds>(frame.at - answered).count();
                    EXPECT_LE(shown, since + 1) << frame.screen;
                }
            }
        });
    }
}

// A film of whole first installations at the widths where the Japanese hold's closing
// bracket stood alone on its row and rows began with the long-vowel mark "ー" (24 to 26
// columns), and in French at 40 columns, each by an operator who has not answered the
// feedback question yet, which the releases page asks: the screen at every wait, each
// read for the wait's rule (Pane::type) and for its rows, none of which begins with a
// mark that closes or ends a phrase, with "ー" or a small kana, nor ends with one that
// opens. The film is written out, a screen for each wait.
TEST_F(ConsoleInstall, NarrowRunsBreakNoRowAtAClosingMark) {
    const struct {
        const char* language;
        const char* environment;
        int columns;
        const char* prepare;
    } terminals[] = {{"Japanese at 24 columns", "LANG=ja_JP.UTF-8 ", 24, "localedef -i ja_JP -f UTF-8 ja_JP.UTF-8"},
                     {"Japanese at 25 columns", "LANG=ja_JP.UTF-8 ", 25, "localedef -i ja_JP -f UTF-8 ja_JP.UTF-8"},
                     {"Japanese at 26 columns", "LANG=ja_JP.UTF-8 ", 26, "localedef -i ja_JP -f UTF-8 ja_JP.UTF-8"},
                     {"French at 40 columns", "LANG=fr_FR.UTF-8 ", 40, "localedef -i fr_FR -f UTF-8 fr_FR.UTF-8"}};
    for (const auto& terminal : terminals) {
        SCOPED_TRACE(terminal.language);
        testsupport::Sandbox::expect([&] {
            ASSERT_NO_FATAL_FAILURE(debian.prepare());
            ASSERT_EQ(std::system("rm -f /var/helvarine/feedback-*"), 0);
            ASSERT_EQ(std::system(terminal.prepare), 0);
            tmuxtest::Pane pane(std::string(terminal.environment) + sampleWizard(), terminal.columns, 24);
            std::vector<Busy> busy;
            int waits = 0;
            const auto film = [&] {
                const std::string screen = pane.screen();
                std::cout << terminal.language << ", wait " << ++waits << ":\n" << screen << "\n";
                EXPECT_EQ(testsupport::screenRowsAtAMark(screen), std::vector<std::string>{}) << screen;
            };
            // The releases page's Forward asks the feedback question before it goes on.
            std::vector<Answer> answers = wholeRun("Tavix 18.5", {});
            answers.insert(answers.begin() + 3, keys("n"));
            ASSERT_TRUE(answerAll(pane, answers, busy, film));
            ASSERT_TRUE(exits(pane, 0));
            EXPECT_EQ(debian.installedVersion("tavix-core"), "18.5-1");
        });
    }
}

TEST_F(ConsoleInstall, FullInstallationOnAnRpmHostToTheSuccessText) { installFully(rocky, {{"tavix-core", "18.5-1"}}); }

// A full installation, then a custom one that removes the web component on the
// components page, then one that adds it again; before each, the same run quit on its
// packages page, which changes nothing and says so in the run's own words, on the
// screen and in the log, once each. What each run wrote to the log (after earlier runs'
// lines, developer lines among them, and with an rc file read) holds no line of a
// developer's.
TEST_F(ConsoleInstall, RemovesAComponentAndAddsItAgain) {
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(debian.prepare());
        ASSERT_NO_FATAL_FAILURE(testsupport::plantEarlierRuns());
        ASSERT_EQ(std::system("printf 'DEBUG=no\\n' > \"${HOME:-/root}/.omnisetuprc\""), 0);
        const std::string installationQuit = "The installation was cancelled. Nothing was changed.";
        const struct {
            const char* what;
            Scenario scenario;
            const char* core;  // dpkg's versions afterwards
            const char* web;
        } runs[] = {
            {"installation quit",
             toInstallationTypes(debian.release) +
                 Scenario{type("", packagesHeader), see(packagesPrompt), type("q", installationQuit)},
             "", ""},
            {"full installation", fullInstallation(debian.release), "19.1-1", "19.1-1"},
            {"web removal quit",
             toggleWeb("=", "X", "There is 1 package that is installed, but will be removed.",
                       "Preparing Your System for Component Removal", "(Q) Cancel removal", "q",
                       "The removal was cancelled. Nothing was changed."),
             "19.1-1", "19.1-1"},
            {"web removed",
             toggleWeb("=", "X", "There is 1 package that is installed, but will be removed.",
                       "Preparing Your System for Component Removal", "(Q) Cancel removal"),
             "19.1-1", ""},
            {"web addition quit",
             toggleWeb(" ", "*", "There is 1 package required for the product",
                       "Preparing Your System for Adding and Removing Components", "(Q) Cancel modifying", "q",
                       "The modification was cancelled. Nothing was changed."),
             "19.1-1", ""},
            {"web added",
             toggleWeb(" ", "*", "There is 1 package required for the product",
                       "Preparing Your System for Adding and Removing Components", "(Q) Cancel modifying"),
             "19.1-1", "19.1-1"},
        };
        for (const auto& run : runs) {
            SCOPED_TRACE(run.what);
            const testsupport::InstallerLogSince log;
            tmuxtest::Pane pane(sampleWizard());
            ASSERT_TRUE(play(pane, run.scenario));
            ASSERT_TRUE(exits(pane, 0));
            EXPECT_EQ(debian.installedVersion("tavix-core"), run.core);
            EXPECT_EQ(debian.installedVersion("tavix-web"), run.web);
            const std::string logged = log.text();
            EXPECT_NE(logged.find("Command line arguments: " + tmuxtest::installerProgram), std::string::npos)
                << logged;
            const bool quit = std::string(run.what).find("quit") != std::string::npos;
            EXPECT_EQ(logged.find(success) != std::string::npos, !quit) << logged;
            if (quit) {
                // The run's own words for it, the last the scenario sees.
                const std::string cancelled = run.scenario.back().expect;
                EXPECT_EQ(testsupport::occurrences(pane.everything(), cancelled), 1u) << pane.everything();
                EXPECT_EQ(testsupport::occurrences(logged, "] " + cancelled + "\n"), 1u) << logged;
                if (cancelled != installationQuit) {
                    EXPECT_EQ(pane.everything().find(installationQuit), std::string::npos);
                }
            }
            EXPECT_EQ(testsupport::developerLinesIn(logged), "") << logged;
        }
    });
}

// Back from the packages page to the releases page and forward again on the same
// choice: the components page keeps its entries, and the installation installs the
// core without the web component that was deselected on the way.
TEST_F(ConsoleInstall, GoingBackToTheReleasesKeepsTheChoices) {
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(debian.prepare());
        tmuxtest::Pane pane(sampleWizard());
        ASSERT_TRUE(play(
            pane, toInstallationTypes(debian.release) + Scenario{type("2", "(*) Custom"), type("", "] tavix-web")}));
        // Whether the custom type starts with the web component selected is the
        // catalogue's choice; the walk needs it deselected.
        if (pane.screen().find("[*] tavix-web") != std::string::npos) {
            ASSERT_TRUE(play(pane, {choose("] tavix-web", "[ ] tavix-web")}));
        }
        ASSERT_TRUE(play(pane, {
                                   type("", packagesPrompt),
                                   // No component has settings: back leads to the components page, still as left.
                                   type("b", componentsPrompt),
                                   see("[ ] tavix-web"),
                                   type("b", typesPrompt),
                                   see("(*) Custom"),
                                   type("b", releasesPrompt),
                                   see("(*) Tavix 19.1"),
                                   type("", typesPrompt),
                                   see("(*) Custom"),
                                   type("", componentsPrompt),
                                   see("[ ] tavix-web"),
                                   type("", packagesPrompt),
                                   type("", success),
                               }));
        EXPECT_TRUE(exits(pane, 0));
        EXPECT_EQ(debian.installedVersion("tavix-core"), "19.1-1");
        EXPECT_EQ(debian.installedVersion("tavix-web"), "");
    });
}

// S on the packages page shows the listing in less with the installer's prompt, and q
// returns to the page at once. A Ctrl-C there is the run's interruption, as anywhere:
// the pager, which takes Ctrl-C for its own, is ended and gives the terminal back, and
// the run ends interrupted with nothing changed. Without less, more shows the listing
// and Enter is asked.
TEST_F(ConsoleInstall, PackagesPageShowsTheListingThroughAPager) {
    const Scenario toPackages = toInstallationTypes(debian.release) + Scenario{type("", packagesPrompt)};
    const std::string lessPrompt = "Use arrow keys for navigation and 'q' to return to installer";
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(debian.prepare());
        {
            tmuxtest::Pane pane(sampleWizard());
            ASSERT_TRUE(play(pane, toPackages + Scenario{
                                                    type("s", lessPrompt),
                                                    see("tavix-web"),
                                                    press("q", packagesHeader),
                                                    see(packagesPrompt),
                                                }));
            EXPECT_EQ(pane.screen().find("press Enter"), std::string::npos) << pane.screen();
            // Quitting says that nothing was changed.
            ASSERT_TRUE(play(pane, {type("q", "The installation was cancelled. Nothing was changed.")}));
            EXPECT_TRUE(exits(pane, 0));
        }
        {
            const testsupport::InstallerLogSince log;
            tmuxtest::Pane pane(sampleWizard());
            ASSERT_TRUE(play(pane, toPackages + Scenario{type("s", lessPrompt), see("tavix-web")}));
            pane.press("C-c");
            EXPECT_TRUE(exits(pane, 2));
            EXPECT_NE(
                log.text().find("process has received termination signal and will stop working (signal number 2)."),
                std::string::npos)
                << log.text();
            // The pager's screen gave way to the terminal's own.
            EXPECT_EQ(pane.screen().find(lessPrompt), std::string::npos) << pane.screen();
            EXPECT_EQ(debian.installedVersion("tavix-core"), "");
        }
        // The sandbox's own copy of the system: less is gone from it alone.
        ASSERT_EQ(std::system("rm -f /usr/bin/less /bin/less"), 0);
        tmuxtest::Pane pane(sampleWizard());
        ASSERT_TRUE(play(pane, toPackages + Scenario{type("s", "tavix-web")}));
        EXPECT_EQ(pane.screen().find("Use arrow keys"), std::string::npos) << pane.screen();
        // more waits at the end of the listing; after it, Enter is asked.
        ASSERT_TRUE(play(pane, {
                                   see("Press space to continue, 'q' to quit."),
                                   press("q", "(press Enter to continue)"),
                                   type("", packagesHeader),
                                   see(packagesPrompt),
                               }));
        pane.type("q");
        EXPECT_TRUE(exits(pane, 0));
    });
}

// A build that forbids removing components, its product installed without the web
// component: the installed core's number is refused on a page of its own and the
// components page stays; choosing the web component then goes on to the installation.
TEST_F(ConsoleInstall, ARefusedToggleKeepsThePageAndAnotherChoiceInstalls) {
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(debian.prepare());
        const std::string description = apttest::sampleCatalogue() + "/tavix/19.1/debian-12.inf3";
        ASSERT_EQ(std::system(("sed -i 's/uninstall_support=\"true\"/uninstall_support=\"false\"/' " +
                               shell_quote(description))
                                  .c_str()),
                  0);
        {
            tmuxtest::Pane pane(sampleWizard());
            ASSERT_TRUE(play(pane, toInstallationTypes(debian.release) +
                                       Scenario{type("2", "(*) Custom"), type("", "] tavix-web")}));
            if (pane.screen().find("[*] tavix-web") != std::string::npos) {
                ASSERT_TRUE(play(pane, {choose("] tavix-web", "[ ] tavix-web")}));
            }
            ASSERT_TRUE(play(pane, {type("", packagesPrompt), type("", success)}));
            ASSERT_TRUE(exits(pane, 0));
            ASSERT_EQ(debian.installedVersion("tavix-web"), "");
        }
        tmuxtest::Pane pane(sampleWizard());
        ASSERT_TRUE(play(pane, chooseRelease(debian.release) +
                                   Scenario{
                                       type("", "Main components list for Tavix"),
                                       see("[=] tavix-core"),
                                       choose("] tavix-core", "The component tavix-core is already installed."),
                                       see("(press Enter to continue)"),
                                       type("", "Main components list for Tavix"),
                                       see("[=] tavix-core"),
                                       choose("] tavix-web", "[*] tavix-web"),
                                       type("", packagesPrompt),
                                       type("", success),
                                   }));
        EXPECT_TRUE(exits(pane, 0));
        EXPECT_EQ(debian.installedVersion("tavix-core"), "19.1-1");
        EXPECT_EQ(debian.installedVersion("tavix-web"), "19.1-1");
    });
}

// Back from the installation types to the releases, another release chosen there,
// and on to the installation: what is installed is the release chosen last.
TEST_F(ConsoleInstall, AnotherReleaseAfterGoingBackIsTheOneInstalled) {
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(debian.prepare());
        tmuxtest::Pane pane(sampleWizard());
        ASSERT_TRUE(play(pane, toInstallationTypes(debian.release) + Scenario{
                                                                           type("b", releasesPrompt),
                                                                           see("(*) Tavix 19.1"),
                                                                           choose(") Tavix 18.5", "(*) Tavix 18.5"),
                                                                           type("", typesPrompt),
                                                                           type("", packagesHeader),
                                                                           see(packagesPrompt),
                                                                           type("", success),
                                                                       }));
        EXPECT_TRUE(exits(pane, 0));
        EXPECT_EQ(debian.installedVersion("tavix-core"), "18.5-1");
        EXPECT_EQ(debian.installedVersion("tavix-web"), "");
    });
}

// An installed release with java and qmail: java marked for removal, on to the
// packages page, back to the components page and a change there. What the operator
// left on the page is what the packages page, its listing and dpkg carry out.
TEST_F(ConsoleInstall, AChangeAfterGoingBackIsWhatThePlanCarriesOut) {
    const std::string install = shell_quote(tmuxtest::installerProgram) + " --source " +
                                shell_quote(apttest::sampleSource()) +
                                " --select-product-id tavix --select-release-id TAVIX_12_5_30 --install-component "
                                "panel --install-component java --install-component qmail 2>&1";
    const Scenario removeJava =
        chooseRelease("Tavix 12.5.30") + Scenario{
                                             type("", "Main components list for Tavix"),
                                             see("[=] java"),
                                             choose("] java", "[X] java"),
                                             type("", packagesPrompt),
                                             see("There is 1 package that is installed, but will be removed."),
                                             // No component has settings: back is the components page.
                                             type("b", "Main components list for Tavix"),
                                             see("[X] java"),
                                         };
    const struct {
        const char* what;
        Scenario change;
        const char* plan;
        std::vector<std::string> listed;
        std::vector<std::string> unlisted;
        const char* java;  // dpkg's versions afterwards
        const char* qmail;
        const char* changed;  // the end's list of changes
    } runs[] = {
        {"java kept, qmail removed instead",
         {choose("] java", "[=] java"), choose("] qmail", "[X] qmail")},
         "There is 1 package that is installed, but will be removed.",
         {"tavix-qmail"},
         {"tavix-java"},
         "12.5.30-1",
         "",
         "Components changed:\n  qmail 12.5.30-1 (removed)\n"},
        {"qmail removed besides",
         {choose("] qmail", "[X] qmail"), see("[X] java")},
         "There are 2 packages that are installed, but will be removed.",
         {"tavix-java", "tavix-qmail"},
         {},
         "",
         "",
         "Components changed:\n  qmail 12.5.30-1 (removed)\n  java 12.5.30-1 (removed)\n"},
    };
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(debian.prepare());
        for (const auto& run : runs) {
            SCOPED_TRACE(run.what);
            const std::string installed = apttest::run(install);
            ASSERT_EQ(debian.installedVersion("tavix-java"), "12.5.30-1") << installed;
            ASSERT_EQ(debian.installedVersion("tavix-qmail"), "12.5.30-1") << installed;
            tmuxtest::Pane pane(sampleWizard());
            ASSERT_TRUE(play(pane, removeJava + run.change +
                                       Scenario{
                                           type("", packagesPrompt),
                                           see(run.plan),
                                           type("s", "Use arrow keys for navigation and 'q' to return to installer"),
                                       }));
            for (const auto& package : run.listed) ASSERT_TRUE(play(pane, {see(package)}));
            const std::string listing = pane.screen();
            for (const auto& package : run.unlisted) EXPECT_EQ(listing.find(package), std::string::npos) << listing;
            // The end tells what changed, as the command line does.
            ASSERT_TRUE(play(pane, {press("q", packagesPrompt), type("", success), see(run.changed)}));
            EXPECT_TRUE(exits(pane, 0));
            EXPECT_EQ(debian.installedVersion("tavix-core"), "12.5.30-1");
            EXPECT_EQ(debian.installedVersion("tavix-java"), run.java);
            EXPECT_EQ(debian.installedVersion("tavix-qmail"), run.qmail);
        }
    });
}

// On the RPM-family host, a release whose core has a number setting: the settings
// page asks it, refuses a value beyond its maximum with the setting's text, takes
// the next, and the installation saves it for the next run.
TEST_F(ConsoleInstall, AnInstallationWithASettingOnAnRpmHost) {
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(rocky.prepare());
        const std::string description = apttest::sampleCatalogue() + "/tavix/18.5/rpm-9.inf3";
        const std::string setting =
            "<settings><setting id=\"port\" type=\"integer\" min=\"1\" max=\"65535\" default-value=\"8443\">"
            "<name>Port</name><description>The web port</description><error-message>Not a port</error-message>"
            "</setting></settings>";
        ASSERT_EQ(std::system(("sed -i 's|\"/></component>|\">" + setting + "</package></component>|' " +
                               shell_quote(description))
                                  .c_str()),
                  0);
        tmuxtest::Pane pane(sampleWizard());
        ASSERT_TRUE(play(pane, toInstallationTypes(rocky.release) +
                                   Scenario{
                                       type("", Messages::getMessage(msg::options_page_hdr)),
                                       see("Select an action [F/b/q]:"),
                                       type("", "The web port\nPort [8443]:"),
                                       type("70000", "Not a port\nPort [8443]:"),
                                       type("8080", "Component 'tavix-core': all required parameters were defined."),
                                       see("Select an action [F/r]:"),
                                       type("", packagesHeader),
                                       see(packagesPrompt),
                                       type("", success),
                                   }));
        EXPECT_TRUE(exits(pane, 0));
        EXPECT_EQ(rocky.installedVersion("tavix-core"), "18.5-1");
        EXPECT_NE(testsupport::readFile("/root/.omnisetup/options.ini").find("port=\"8080\""), std::string::npos)
            << testsupport::readFile("/root/.omnisetup/options.ini");
    });
}

// A terminal the console's searches run in: the language the wizard speaks there and
// the terminal's size. Its locale is made inside the sandbox first: the host need not
// have it.
struct Terminal {
    // The locale ("ja_JP"); empty: the wizard's own English, with no LANG.
    const char* locale;
    int columns;
    int rows;
    // Run by every run of the suite; the others by a run with OMNISETUP_EVERY_TERMINAL=1.
    bool always;

    std::string language() const { return *locale ? locale : "en_US"; }
    std::string environment() const {
        return *locale ? "LANG=" + shell_quote(std::string(locale) + ".UTF-8") + " " : std::string();
    }
    void prepare() const {
        if (!*locale) return;
        const std::string made =
            "localedef -i " + shell_quote(locale) + " -f UTF-8 " + shell_quote(std::string(locale) + ".UTF-8");
        ASSERT_EQ(std::system(made.c_str()), 0) << made;
    }
    // A text of the catalogue in the terminal's language.
    std::string text(MessageKey key) const { return Messages::getMessageIn(language(), key); }
    // The log's line for the run a Ctrl-C ended, which the log writes in the run's language.
    std::string terminationLine() const {
        return format_text(text(msg::log_termination_signal), text(msg::Omnisetup), SIGINT);
    }
};

// The test's name for a terminal: "ja_JP_40x20".
std::string terminalName(const ::testing::TestParamInfo<Terminal>& info) {
    return info.param.language() + "_" + std::to_string(info.param.columns) + "x" + std::to_string(info.param.rows);
}

// A terminal as a test's parameter is named by its test's name.
void PrintTo(const Terminal& terminal, std::ostream* out) {
    *out << terminal.language() << " at " << terminal.columns << "x" << terminal.rows;
}

// A run of the suite with OMNISETUP_EVERY_TERMINAL=1 (a seam of the tests, which the
// installer never reads) searches every terminal of the tables below; others, the few
// marked to stand for the kinds of script.
bool everyTerminal() {
    const char* every = std::getenv("OMNISETUP_EVERY_TERMINAL");
    return every && std::string(every) == "1";
}

class ConsoleTerminal : public ConsoleInstall, public ::testing::WithParamInterface<Terminal> {
protected:
    void SetUp() override {
        if (!GetParam().always && !everyTerminal()) GTEST_SKIP() << "searched with OMNISETUP_EVERY_TERMINAL=1";
    }
};

// An installed Tavix 18.0 where the releases page's question ends on the screen's last
// row, so that its hold comes as the question itself is written: in German at 40x20,
// in the scripts of wide characters, and in those written right to left, at 40 and 120
// columns, each at the rows where its page ends so. The modification that changes
// nothing: the components page counts the installed core as chosen, and F goes on to
// the packages page, which has nothing to do. The upgrade: "4", typed at the releases
// page's hold, chooses Tavix 19.0 there, and the run becomes the upgrade to it.
class ConsoleTypedAhead : public ConsoleTerminal {};

TEST_P(ConsoleTypedAhead, AnAnswerTypedAtTheReleasesHoldChoosesTheUpgrade) {
    const Terminal& terminal = GetParam();
    const std::string counted = format_text(
        Messages::getMessageIn(terminal.language(),
                               counted_key_in(terminal.language(), msg::components_page_num_selected, 2)),
        1, 2);
    const std::string refusal = terminal.text(msg::components_atleast_one);
    const std::string packagesQuestion = terminal.text(msg::wizard_prompt_action) + " [F/b/q/s]:";
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(debian.prepare());
        ASSERT_NO_FATAL_FAILURE(terminal.prepare());
        const std::string installed = apttest::run(shell_quote(tmuxtest::installerProgram) +
                                                   " install tavix-18.0 --source " +
                                                   shell_quote(apttest::sampleSource()) + " 2>&1");
        ASSERT_EQ(debian.installedVersion("tavix-core"), "18.0-1") << installed;
        const std::string wizard = terminal.environment() + sampleWizard();
        std::vector<Busy> busy;
        {
            SCOPED_TRACE("the modification that changes nothing");
            tmuxtest::Pane pane(wizard, terminal.columns, terminal.rows);
            ASSERT_TRUE(answerAll(pane, {keys(""), keys("")}, busy));
            for (pane.holdsTheWaitRule(); pane.waitsAtAHold(); pane.holdsTheWaitRule()) pane.type("");
            ASSERT_NE(tmuxtest::withoutBlanks(pane.everything()).find(tmuxtest::withoutBlanks(counted)),
                      std::string::npos)
                << counted << "\n"
                << pane.everything();
            pane.type("");
            ASSERT_EQ(pane.waitForAnyLaidOutSinceKeys({packagesQuestion}), 0) << pane.writtenSinceKeys();
            EXPECT_EQ(tmuxtest::withoutBlanks(pane.writtenSinceKeys()).find(tmuxtest::withoutBlanks(refusal)),
                      std::string::npos)
                << pane.writtenSinceKeys();
            pane.type("");
            ASSERT_TRUE(exits(pane, 0));
            EXPECT_EQ(debian.installedVersion("tavix-core"), "18.0-1");
        }
        SCOPED_TRACE("the upgrade");
        tmuxtest::Pane pane(wizard, terminal.columns, terminal.rows);
        ASSERT_TRUE(answerAll(pane, {keys("")}, busy));
        pane.holdsTheWaitRule();
        ASSERT_TRUE(pane.waitsAtAHold()) << pane.screen();
        pane.type("4");
        const bool reached = pane.waitForAnyLaidOutSinceKeys({"4. (*) Tavix 19.0"}) == 0;
        std::cout << terminal.language() << " at " << terminal.columns << "x" << terminal.rows
                  << ": the key typed at the hold " << (reached ? "reached" : "did not reach") << " the question\n";
        ASSERT_TRUE(reached) << pane.writtenSinceKeys();
        // On through the release's caution and the packages page.
        ASSERT_TRUE(answerAll(pane, {keys(""), keys("")}, busy));
        ASSERT_TRUE(exits(pane, 0));
        EXPECT_EQ(debian.installedVersion("tavix-core"), "19.0-1");
    });
}

// The rows are those at which the releases page's question ends on the last row in
// that language and width: one row more and the page fits the screen without a hold.
INSTANTIATE_TEST_SUITE_P(Terminals, ConsoleTypedAhead,
                         ::testing::Values(Terminal{"de_DE", 40, 20, true}, Terminal{"ja_JP", 40, 19, true},
                                           Terminal{"he_IL", 120, 16, true}, Terminal{"ja_JP", 120, 16, false},
                                           Terminal{"zh_CN", 40, 16, false}, Terminal{"zh_CN", 120, 16, false},
                                           Terminal{"th_TH", 40, 16, false}, Terminal{"th_TH", 120, 16, false},
                                           Terminal{"ar_SA", 40, 16, false}, Terminal{"ar_SA", 120, 16, false},
                                           Terminal{"he_IL", 40, 16, false}),
                         terminalName);

}  // namespace

namespace {

// Every package dpkg knows with its state and version: what a run that changes
// nothing leaves as it found it.
std::string dpkgPackages() { return apttest::run("dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Version}\\n'"); }

// A page change: the answers that lead to the page, the answer given there (at a hold,
// or at the page's question past the holds of a page longer than the terminal) and the
// text of the page it leads to.
struct PageChange {
    const char* what;
    std::vector<Answer> toThePage;
    bool atAHold;
    Answer answer;
    std::string next;
};

}  // namespace

// The instants of a page change that took `took` from the answer to the next page's
// wait, as offsets from the answer, 50 ms apart: `count` of them from the answer on, or
// where the change takes longer, half of them from the answer on and the rest up to
// its end, where the next page is drawn.
std::vector<std::chrono::milliseconds> instantsOf(std::chrono::milliseconds took, int count) {
    using std::chrono::milliseconds;
    std::vector<milliseconds> instants;
    const milliseconds step(50);
    if (took <= step * (count - 1)) {
        for (int i = 0; i < count; ++i) instants.push_back(step * i);
        return instants;
    }
    for (int i = 0; i < count / 2; ++i) instants.push_back(step * i);
    for (int i = count - count / 2; i >= 1; --i) instants.push_back(took - step * i);
    return instants;
}

namespace {

// A Ctrl-C at every instant of a page change: the terminal's interrupt (SIGINT to its
// foreground process group, as its Ctrl-C sends it) at instants 50 ms apart from the
// operator's answer to a page, and at the next page's wait, over every page change of
// an upgrade from 18.0 to 19.0 (the welcome page, the releases page, its release
// chosen, the preview's hold) and of the components page the installed 18.0 offers, in
// a real terminal: in English at 80x24, and in the scripts of wide characters, of
// characters with marks above and below, and written right to left, at 40 and 120
// columns. Every run ends as interrupted, exit status 2 with the termination line in
// the log in the run's language, and changes nothing; after a Ctrl-C lost, the wizard
// waits for the operator again. The terminal's clear program is made slow here, as a
// loaded machine makes it, and leaves a mark: the wizard clears the screen with the
// terminal's own sequence and starts no program that the operator's Ctrl-C could end
// in its place.
class ConsoleInterrupted : public ConsoleTerminal {};

TEST_P(ConsoleInterrupted, ACtrlCAtEveryInstantOfAPageChangeEndsTheRun) {
    const Terminal& terminal = GetParam();
    const std::string welcomeQuestion = terminal.text(msg::wizard_prompt_action) + " [F/q]:";
    const std::string releasesQuestion = terminal.text(msg::wizard_prompt_action_or_number) + " [F/b/q/s/";
    const std::string packagesQuestion = terminal.text(msg::wizard_prompt_action) + " [F/b/q/s]:";
    const std::string componentsHeader = terminal.text(msg::components_page_hdr1) + "Tavix";
    const std::string hold = terminal.text(msg::message_press_enter);
    const std::string terminated = terminal.terminationLine();
    const std::vector<PageChange> changes{
        {"welcome", {}, false, keys(""), releasesQuestion},
        {"a release chosen", {keys("")}, false, lineOf(") Tavix 19.0"), "(*) Tavix 19.0"},
        {"releases", {keys(""), lineOf(") Tavix 19.0")}, false, keys(""), hold},
        // The upgrade to a preview has no components page: its packages page follows.
        {"the preview's hold", {keys(""), lineOf(") Tavix 19.0"), keys("")}, true, keys(""), packagesQuestion},
        {"releases to the components", {keys(""), lineOf(") Tavix 18.0")}, false, keys(""), componentsHeader},
        {"a component chosen", {keys(""), lineOf(") Tavix 18.0"), keys("")}, false, lineOf("] nightjar-backup"),
         "[*] nightjar-backup"},
    };
    testsupport::Sandbox::expect([&] {
        ASSERT_NO_FATAL_FAILURE(debian.prepare());
        ASSERT_NO_FATAL_FAILURE(terminal.prepare());
        const std::string installed =
            apttest::run(shell_quote(tmuxtest::installerProgram) + " install tavix-18.0 --source " +
                         shell_quote(apttest::sampleSource()));
        ASSERT_EQ(debian.installedVersion("tavix-core"), "18.0-1") << installed;
        ASSERT_EQ(std::system("mkdir -p /tmp/slow && printf '%s\\n' '#!/bin/sh' 'touch /tmp/slow/cleared' 'sleep 0.3' "
                              "'exec /usr/bin/clear \"$@\"' > /tmp/slow/clear && chmod +x /tmp/slow/clear"),
                  0);
        const std::string before = dpkgPackages();
        // What became of the Ctrl-Cs sent, for the search's report.
        int sent = 0, endedAsInterrupted = 0, nothingChanged = 0;
        // A run to the change's page, the answer, the Ctrl-C at the offset or, without
        // one, once the next page waits; then how long the change took to that wait.
        const auto interruptAt = [&](const PageChange& change, std::optional<std::chrono::milliseconds> offset,
                                     std::chrono::milliseconds* took) {
            SCOPED_TRACE(std::string(change.what) + ", Ctrl-C " +
                         (offset ? std::to_string(offset->count()) + " ms after the answer" : "at the next page"));
            ASSERT_EQ(std::system("rm -f /tmp/slow/cleared"), 0);
            const testsupport::InstallerLogSince log;
            tmuxtest::Pane pane("PATH=/tmp/slow:$PATH " + terminal.environment() + sampleWizard(), terminal.columns,
                                terminal.rows);
            std::vector<Busy> busy;
            ASSERT_TRUE(answerAll(pane, change.toThePage, busy));
            // A page longer than the terminal holds its screens before its question.
            for (pane.holdsTheWaitRule(); !change.atAHold && pane.waitsAtAHold(); pane.holdsTheWaitRule())
                pane.type("");
            ASSERT_EQ(pane.waitsAtAHold(), change.atAHold) << pane.screen();
            const std::string answer =
                change.answer.byLine ? keptNumberOf(pane, change.answer.keys) : change.answer.keys;
            ASSERT_FALSE(answer.empty() && change.answer.byLine) << pane.screen();
            const pid_t wizard = pane.pid();
            const pid_t group = pane.foregroundGroup();
            ASSERT_GT(group, 0);
            pane.type(answer);
            const auto answered = std::chrono::steady_clock::now();
            if (offset) {
                std::this_thread::sleep_until(answered + *offset);
            } else {
                // The next page, or the first of its screens' holds where it is longer
                // than the terminal.
                ASSERT_GE(pane.waitForAnyLaidOutSinceKeys({change.next, hold}, std::chrono::seconds(120)), 0)
                    << change.next << "\n"
                    << pane.writtenSinceKeys();
                pane.holdsTheWaitRule();
                *took =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - answered);
            }
            ASSERT_EQ(::kill(-group, SIGINT), 0);
            ++sent;
            if (tmuxtest::afterInterrupt(wizard) != tmuxtest::AfterInterrupt::ended) {
                ADD_FAILURE() << "the Ctrl-C was lost: the wizard waits for the operator\n" << pane.writtenSinceKeys();
                ::kill(wizard, SIGTERM);
            }
            const int status = pane.waitForExit();
            EXPECT_EQ(status, 2) << pane.screen();
            const std::string logged = log.text();
            EXPECT_NE(logged.find(terminated), std::string::npos) << terminated << "\n" << logged;
            if (status == 2 && logged.find(terminated) != std::string::npos) ++endedAsInterrupted;
            const std::string after = dpkgPackages();
            EXPECT_EQ(after, before);
            if (after == before) ++nothingChanged;
            EXPECT_NE(std::system("test -e /tmp/slow/cleared"), 0) << "a program was started to clear the screen";
        };
        const auto began = std::chrono::steady_clock::now();
        for (const PageChange& change : changes) {
            std::chrono::milliseconds took{-1};
            ASSERT_NO_FATAL_FAILURE(interruptAt(change, std::nullopt, &took));
            for (const std::chrono::milliseconds offset : instantsOf(took, 6))
                ASSERT_NO_FATAL_FAILURE(interruptAt(change, offset, nullptr));
        }
        std::cout << terminal.language() << " at " << terminal.columns << "x" << terminal.rows << ": " << sent
                  << " Ctrl-Cs sent, " << endedAsInterrupted << " runs ended with status 2 and the termination line, "
                  << nothingChanged << " left dpkg unchanged, in "
                  << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count()
                  << " s\n";
    });
}

INSTANTIATE_TEST_SUITE_P(Terminals, ConsoleInterrupted,
                         ::testing::Values(Terminal{"", 80, 24, true}, Terminal{"ja_JP", 40, 20, true},
                                           Terminal{"ar_SA", 120, 40, true}, Terminal{"ja_JP", 120, 40, false},
                                           Terminal{"zh_CN", 40, 20, false}, Terminal{"zh_CN", 120, 40, false},
                                           Terminal{"th_TH", 40, 20, false}, Terminal{"th_TH", 120, 40, false},
                                           Terminal{"ar_SA", 40, 20, false}, Terminal{"he_IL", 40, 20, false},
                                           Terminal{"he_IL", 120, 40, false}),
                         terminalName);

}  // namespace
