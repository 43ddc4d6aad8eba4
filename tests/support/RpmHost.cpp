#include "support/RpmHost.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "common/foundation/ShellQuote.h"
#include "support/Commands.h"
#include "support/Scratch.h"

namespace testsupport {

namespace {

void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace

void makeRpmHost() {
    run("rm -f /etc/debian_version /etc/lsb-release"
        " && echo 'Rocky Linux release 9.3 (Blue Onyx)' > /etc/rocky-release"
        " && mkdir -p /etc/yum.repos.d /etc/rpm /usr/libexec /var/lib/rpm"
        " && echo '%_dbpath /var/lib/rpm' > /etc/rpm/macros.dbpath"
        " && rm -rf /var/lib/rpm/* && rpm --initdb"
        " && ln -sfn /usr/bin/python3 /usr/libexec/platform-python"
        " && test -x /usr/bin/dnf-3");
}

void replaceWrapperInterpreter(int exitCode) {
    writeFile("/usr/libexec/platform-python.standin", "#!/bin/sh\nexit " + std::to_string(exitCode) + "\n");
    run("chmod 755 /usr/libexec/platform-python.standin"
        " && mv -f /usr/libexec/platform-python.standin /usr/libexec/platform-python");
}

const std::string& sampleCatalogue() {
    static std::unique_ptr<ScratchDir> dir;
    static std::string root;
    if (!dir) {
        dir = std::make_unique<ScratchDir>("omnisetup-rpm-catalogue");
        root = dir->path + "/cat";
        const std::string script = std::string(OMNISETUP_SOURCE_DIR) + "/scripts/make-sample-catalogue";
        run(shell_quote(script) + " " + shell_quote(root) + " >/dev/null 2>&1");
        // A yum section's baseurl is the folder of its build description followed by
        // the build's folder ("repo/rpm-9"); the sample keeps one repository at its
        // top, which every description's folder is given a way to.
        run("cd " + shell_quote(root) +
            " && for d in */*/rpm-9.inf3; do ln -sfn \"$(dirname \"$d\" | sed 's|[^/]*|..|g')/repo\" "
            "\"$(dirname \"$d\")/repo\"; done");
    }
    return root;
}

std::string installedRpms() { return commandOutput("rpm -qa --queryformat '%{NAME}-%{VERSION}-%{RELEASE}\\n' | sort"); }

}  // namespace testsupport
