/*
 * Reads and changes the process environment, and finds the home directory of the effective user in
 * the password database rather than in HOME. The first get_home_dir call does the search and logs
 * its steps; later calls return the answer kept in function statics.
 */
#include "common/foundation/Environment.h"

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

std::string get_env(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    // getenv gives null for an unset variable, and a std::string cannot be built from null.
    return v ? std::string(v) : std::string();
}

void set_env(const std::string& name, const std::string& value) { ::setenv(name.c_str(), value.c_str(), 1); }

void unset_env(const std::string& name) { ::unsetenv(name.c_str()); }

std::string get_home_dir() {
    static std::string cached;
    static bool known = false;
    if (known) return cached;
    const uid_t uid = ::geteuid();
    DebugLog() << "DEBUG: get_home_dir: effective uid " << static_cast<unsigned long>(uid);
    {
        struct passwd pw;
        struct passwd* found = nullptr;
        std::vector<char> buf(16384);
        // This answer goes to the debug log alone; the directory returned comes from the scan
        // below.
        int rc = ::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found);
        DebugLog() << "DEBUG: get_home_dir: getpwuid result " << rc << ", "
               << (found && found->pw_dir ? found->pw_dir : "no entry");
    }
    std::string dir;
    bool got = false;
    ::setpwent();
    while (struct passwd* entry = ::getpwent()) {
        DebugLog() << "DEBUG: get_home_dir: passwd entry " << (entry->pw_name ? entry->pw_name : "") << " uid "
               << static_cast<unsigned long>(entry->pw_uid);
        if (entry->pw_uid == uid) {
            // An entry without a directory counts as found and yields an empty string, not the
            // fallback; a longer path is cut to 4095 characters.
            dir = std::string(entry->pw_dir ? entry->pw_dir : "").substr(0, 4095);
            DebugLog() << "DEBUG: get_home_dir: passwdLine not NULL, get value " << dir;
            got = true;
            break;
        }
    }
    ::endpwent();
    // No entry carries this uid: /root stands in if it exists, else the root of the tree.
    if (!got) {
        if (fileops::exists("/root")) {
            DebugLog() << "DEBUG: get_home_dir: passwdLine is NULL, return /root";
            dir = "/root";
        } else {
            DebugLog() << "DEBUG: get_home_dir: passwdLine is NULL, return /";
            dir = "/";
        }
    }
    DebugLog() << "DEBUG: get_home_dir: return " << dir;
    // A fallback is kept as well, so a later change of the effective uid or of the password
    // database goes unseen.
    cached = dir;
    known = true;
    return cached;
}
