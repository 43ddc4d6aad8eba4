#include "common/foundation/Mail.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <boost/thread/thread.hpp>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

void send_mail(const std::string& recipients, const std::string& subject, const std::string& body) {
    // Every value reaches the shell quoted; each recipient stays its own argument.
    std::string cmd = "mail -s " + shell_quote(subject);
    std::string::size_type pos = 0;
    while ((pos = recipients.find_first_not_of(" \t\n", pos)) != std::string::npos) {
        auto end = recipients.find_first_of(" \t\n", pos);
        cmd += " " + shell_quote(recipients.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end;
    }
    // "e": the pipe's end stays out of other commands started meanwhile.
    FILE* pipe = ::popen(cmd.c_str(), "we");
    if (!pipe) {
        std::fprintf(stderr, "Can't run mail command, mail not sent.\n");
        std::fprintf(stderr, "Mail cmd failed: %s\n", cmd.c_str());
        std::fprintf(stderr, "The body of mail:\n%s\n", body.c_str());
        return;
    }
    // A mail command that ends without reading (or is missing) must not kill the
    // installer with SIGPIPE: block it on this thread and take a pending one back.
    sigset_t pipeSet, oldSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    sigset_t pendingBefore;
    sigpending(&pendingBefore);
    const bool wasPending = sigismember(&pendingBefore, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldSet);
    std::fwrite(body.data(), 1, body.size(), pipe);
    std::fflush(pipe);
    int rc = ::pclose(pipe);
    if (!wasPending) {
        struct timespec zero = {0, 0};
        while (sigtimedwait(&pipeSet, nullptr, &zero) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &oldSet, nullptr);
    if (rc != 0) Log::say(Log::warning, said(msg::err_send_mail));
}
