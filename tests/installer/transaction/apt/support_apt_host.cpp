#include "installer/transaction/apt/support_apt_host.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "common/foundation/ShellQuote.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/Release.h"
#include "installer/options/Options.h"
#include "support/Commands.h"
#include "support/LogCapture.h"
#include "support/OptionStore.h"

namespace apttest {

namespace {

const std::string sourceTree = std::string(OMNISETUP_FIXTURES_DIR) + "/../..";

// What a script makes from sources of the tree: made once per build tree and kept in
// the build folder under the digest of its sources (test programs run side by side:
// each makes its own and the first to rename it into place wins), then copied into
// a folder of this program under /tmp, opened to all: APT reads local repositories
// as its own unprivileged user, who may not reach into the build folder.
std::string madeOnce(testsupport::ScratchDir& dir, const std::string& script, const std::string& sources) {
    const std::string digest = run("find " + sources + " -type f | sort | xargs cat | md5sum | cut -c1-16");
    const std::string kept = std::string(OMNISETUP_BINARY_DIR) + "/tests/apt-fixtures/" +
                             script.substr(script.rfind('/') + 1) + "-" + digest.substr(0, 16);
    struct stat st;
    if (::stat(kept.c_str(), &st) != 0) {
        const std::string made = kept + ".new" + std::to_string(::getpid());
        int status = 0;
        const std::string out =
            run("mkdir -p " + shell_quote(made) + " && " + shell_quote(script) + " " + shell_quote(made), &status);
        if (status != 0) throw std::runtime_error(script + " failed: " + out);
        if (::rename(made.c_str(), kept.c_str()) != 0) run("rm -rf " + shell_quote(made));
    }
    if (::chmod(dir.path.c_str(), 0755) != 0) throw std::runtime_error("chmod " + dir.path + " failed");
    int status = 0;
    const std::string out = run("cp -a " + shell_quote(kept) + "/. " + shell_quote(dir.path), &status);
    if (status != 0) throw std::runtime_error("copying " + kept + " failed: " + out);
    return dir.path;
}

void sh(const std::string& command) {
    int status = 0;
    const std::string out = run(command, &status);
    if (status != 0) throw std::runtime_error("'" + command + "' failed: " + out);
}

}  // namespace

const std::string& sampleCatalogue() {
    static testsupport::ScratchDir dir("apt-sample-catalogue");
    static const std::string path = madeOnce(dir, sourceTree + "/scripts/make-sample-catalogue",
                                             shell_quote(sourceTree + "/scripts/make-sample-catalogue") + " " +
                                                 shell_quote(sourceTree + "/sample-catalogue"));
    return path;
}

const std::string& testRepos() {
    static testsupport::ScratchDir dir("apt-test-repos");
    static const std::string path = madeOnce(dir, std::string(OMNISETUP_FIXTURES_DIR) + "/apt/make-test-repos",
                                             shell_quote(std::string(OMNISETUP_FIXTURES_DIR) + "/apt"));
    return path;
}

std::string sampleSource() {
    std::string folder = sampleCatalogue();
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/products.inf3";
}

std::string run(const std::string& command, int* status) {
    int raw = 0;
    const std::string out = testsupport::commandOutput("(" + command + ") 2>&1", &raw);
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

void prepareHost(const std::string& systemRelease, const std::string& debianVersion) {
    const std::string codename = systemRelease.rfind("12.", 0) == 0 ? "bookworm" : "bullseye";
    sh("printf '%s\\n' " + shell_quote(debianVersion) + " > /etc/debian_version");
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
    build->setDescription(std::make_shared<BuildInfFile>(fetcher.getFile(build->getConfig()), build->getConfig()));
}

const Package* SampleFlow::buildPackage(const std::string& name) const {
    for (const auto& component : build->getDescription()->components)
        for (const Package* p : component->packages)
            if (name == p->getName()) return p;
    throw std::runtime_error("no package " + name + " in " + build->getConfig());
}

}  // namespace apttest
