/*
 * Makes script-built fixtures once per build tree and hands each caller a private copy. A digest
 * of the sources names the kept folder, so changed sources lead to a new one. The sample catalogue
 * adds a second level of reuse, one copy per process.
 */
#include "support/SampleCatalogue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "common/foundation/ShellQuote.h"
#include "support/Commands.h"

namespace testsupport {

namespace {

// Runs the command with its error output merged in, so that exceptions can quote it; status is -1
// when the shell did not exit normally.
std::string run(const std::string& command, int& status) {
    int raw = 0;
    const std::string out = commandOutput("(" + command + ") 2>&1", &raw);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

}  // namespace

std::string madeOnce(ScratchDir& dir, const std::string& script, const std::string& sources) {
    int status = 0;
    const std::string digest = run("find " + sources + " -type f | sort | xargs cat | md5sum | cut -c1-16", status);
    if (status != 0 || digest.size() < 16) throw std::runtime_error("the digest of " + sources + " failed: " + digest);
    const std::string kept = std::string(OMNISETUP_BINARY_DIR) + "/tests/apt-fixtures/" +
                             script.substr(script.rfind('/') + 1) + "-" + digest.substr(0, 16);
    struct stat st;
    if (::stat(kept.c_str(), &st) != 0) {
        // Built under a name of this process's own, so a half-made folder never stands under the
        // kept name.
        const std::string made = kept + ".new" + std::to_string(::getpid());
        const std::string out =
            run("mkdir -p " + shell_quote(made) + " && " + shell_quote(script) + " " + shell_quote(made), status);
        if (status != 0) throw std::runtime_error(script + " failed: " + out);
        // Renaming onto a filled folder fails: another process got there first, so this one drops
        // its own and copies the other's.
        if (::rename(made.c_str(), kept.c_str()) != 0) run("rm -rf " + shell_quote(made), status);
    }
    // mkdtemp creates the directory with mode 0700, closed to other users.
    if (::chmod(dir.path.c_str(), 0755) != 0) throw std::runtime_error("chmod " + dir.path + " failed");
    const std::string out = run("cp -a " + shell_quote(kept) + "/. " + shell_quote(dir.path), status);
    if (status != 0) throw std::runtime_error("copying " + kept + " failed: " + out);
    return dir.path;
}

const std::string& sampleCatalogue() {
    // Declared before root, whose initializer uses both dir and failure.
    static ScratchDir dir("omnisetup-sample");
    static std::string failure;
    static const std::string root = [] {
        const std::string script = std::string(OMNISETUP_SOURCE_DIR) + "/scripts/make-sample-catalogue";
        try {
            return madeOnce(dir, script,
                            shell_quote(script) + " " + shell_quote(std::string(OMNISETUP_SOURCE_DIR) + "/sample-catalogue")) +
                   "/";
        } catch (const std::exception& e) {
            // Kept rather than thrown: an exception would leave root uninitialized and the next
            // call would run the script again. This way each call reports the same failure.
            failure = e.what();
            return dir.path + "/";
        }
    }();
    if (!failure.empty()) ADD_FAILURE() << failure;
    return root;
}

}  // namespace testsupport
