#include "support/RpmHost.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "common/foundation/ShellQuote.h"
#include "support/Commands.h"
#include "support/Scratch.h"

namespace testsupport {

namespace {

// A nonzero wait status covers a failing exit code, a death by signal and a shell that could not
// be started.
void runOrThrow(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace

void makeRpmHost() {
    runOrThrow(
        "rm -f /etc/debian_version /etc/lsb-release"
        " && echo 'Rocky Linux release 9.3 (Blue Onyx)' > /etc/rocky-release"
        " && mkdir -p /etc/yum.repos.d /etc/rpm /usr/libexec /var/lib/rpm"
        " && echo '%_dbpath /var/lib/rpm' > /etc/rpm/macros.dbpath"
        " && rm -rf /var/lib/rpm/* && rpm --initdb"
        " && ln -sfn /usr/bin/python3 /usr/libexec/platform-python"
        " && test -x /usr/bin/dnf-3");
}

void addSystemRepository() {
    runOrThrow("mkdir -p /tmp/baseos && createrepo_c --quiet /tmp/baseos >/dev/null");
    writeFile("/etc/yum.repos.d/rocky.repo",
              "[baseos]\nname=Rocky Linux 9 - BaseOS\nbaseurl=file:///tmp/baseos/\nenabled=1\ngpgcheck=0\n");
}

void replaceWrapperInterpreter(int exitCode) { replaceWrapperInterpreterWith("exit " + std::to_string(exitCode)); }

void replaceWrapperInterpreterWith(const std::string& script) {
    // Written beside the link and then renamed over it: writing to platform-python itself would
    // follow the link and overwrite python3.
    writeFile("/usr/libexec/platform-python.standin", "#!/bin/sh\n" + script + "\n");
    runOrThrow(
        "chmod 755 /usr/libexec/platform-python.standin"
        " && mv -f /usr/libexec/platform-python.standin /usr/libexec/platform-python");
}

// The doubled backslash leaves \n for rpm to expand.
std::string installedRpms() { return commandOutput("rpm -qa --queryformat '%{NAME}-%{VERSION}-%{RELEASE}\\n' | sort"); }

}  // namespace testsupport
