/*
 * Builds the surroundings of the APT tests: fixtures made once per process, a host whose APT
 * sources point at them, and the objects of one flow over the sample catalogue. The two path
 * functions keep their results in statics, so a first call before any sandbox fixes the paths for
 * them all. Host preparation then runs shell commands that must succeed, and the session points
 * the option store at the same catalogue file the flow reads.
 */
#include "installer/transaction/apt/support_apt_host.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/Release.h"
#include "installer/options/Options.h"
#include "support/Commands.h"
#include "support/LogCapture.h"
#include "support/OptionStore.h"
#include "support/SampleCatalogue.h"

namespace apttest {

namespace {

// For steps that must succeed: a non-zero status becomes an exception carrying the command and its
// output.
void sh(const std::string& command) {
    int status = 0;
    const std::string out = run(command, &status);
    if (status != 0) throw std::runtime_error("'" + command + "' failed: " + out);
}

}  // namespace

const std::string& sampleCatalogue() {
    static const std::string path = [] {
        // Trailing slashes go, so that appending "/products.inf3" never doubles one.
        std::string folder = testsupport::sampleCatalogue();
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        return folder;
    }();
    return path;
}

const std::string& testRepos() {
    // Static like the path below, so the folder lasts as long as the path that refers to it.
    static testsupport::ScratchDir dir("apt-test-repos");
    static const std::string path =
        testsupport::madeOnce(dir, std::string(OMNISETUP_FIXTURES_DIR) + "/apt/make-test-repos",
                              shell_quote(std::string(OMNISETUP_FIXTURES_DIR) + "/apt"));
    return path;
}

std::string sampleSource() { return sampleCatalogue() + "/products.inf3"; }

std::string run(const std::string& command, int* status) {
    int raw = 0;
    // The parentheses make the redirection cover a whole list: in "a; b" the errors of a are
    // caught too.
    const std::string out = testsupport::commandOutput("(" + command + ") 2>&1", &raw);
    // A shell that did not exit normally gives -1, which sh() also takes as a failure.
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// The two releases are independent: "11.11" with "12.11" gives a host that calls itself 12.11 but
// has only a bullseye system source.
void prepareHost(const std::string& systemRelease, const std::string& debianVersion) {
    const std::string codename = systemRelease.rfind("12.", 0) == 0 ? "bookworm" : "bullseye";
    sh("printf '%s\\n' " + shell_quote(debianVersion) + " > /etc/debian_version");
    // Must come before the new lists are written, since it empties their folder.
    sh("rm -f /etc/apt/sources.list /etc/apt/sources.list.d/* /etc/apt/trusted.gpg /etc/apt/trusted.gpg.d/*");
    sh("echo " +
       shell_quote("deb [trusted=yes] file:" + testRepos() + "/debian-" + systemRelease + " " + codename +
                   " main contrib") +
       " > /etc/apt/sources.list.d/system.list");
    sh("echo " + shell_quote("deb [trusted=yes] file:" + testRepos() + "/fixtures ./") +
       " > /etc/apt/sources.list.d/fixtures.list");
    // A host that knows i386 already would hide whether the configurator registers it.
    sh("for a in $(dpkg --print-foreign-architectures); do dpkg --remove-architecture $a; done");
}

// Members are destroyed in reverse order, so the log file outlives the option store.
struct Session::Parts {
    testsupport::LogFile file;
    std::unique_ptr<testsupport::ScratchOptionStore> home;
};

Session::Session() : parts(new Parts) {
    Messages::setLocale("en_US");
    Log::consoleLevel = -1;
    parts->home = std::make_unique<testsupport::ScratchOptionStore>("apt-session-home",
                                                                    testsupport::ScratchOptionStore::defaults,
                                                                    "omnisetup");
    Options::instance().source = SourceUrl(sampleSource());
}

// Defaulted here because unique_ptr can delete Parts only where the type is complete.
Session::~Session() = default;

std::string Session::log() const { return parts->file.text(); }

SampleFlow::SampleFlow(const std::string& releaseId) : fetcher(sampleSource(), target.path) {
    catalogue = std::make_unique<BuildManager>(fetcher, "");
    const std::shared_ptr<Release> release = catalogue->getRelease(releaseId);
    if (!release) throw std::runtime_error("no release " + releaseId + " in the sample catalogue");
    // Picked by vendor: the sample's builds name the distribution where the running
    // system has the kernel's name, so the strict rule of getBestBuild refuses them.
    for (const std::shared_ptr<Build>& b : release->getBuilds())
        if (b->getOsVendor() == "Debian" && !build) build = b;
    if (!build) throw std::runtime_error("no Debian build of " + releaseId);
    // buildPackage() reads this description, so it is set before the constructor ends.
    build->setDescription(std::make_shared<BuildInfFile>(fetcher.getFile(build->getConfig()), build->getConfig()));
}

// Never returns null: an unknown name throws.
const Package* SampleFlow::buildPackage(const std::string& name) const {
    for (const auto& component : build->getDescription()->components)
        for (const Package* p : component->packages)
            if (name == p->getName()) return p;
    throw std::runtime_error("no package " + name + " in " + build->getConfig());
}

}  // namespace apttest
