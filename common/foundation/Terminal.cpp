#include "common/foundation/Terminal.h"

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
#include <mutex>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/SharedLibrary.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

int terminal_columns(int fd) {
    struct winsize ws;
    if (!::isatty(fd) || ::ioctl(fd, TIOCGWINSZ, &ws) != 0) return 0;
    return ws.ws_col;
}

int get_terminal_width() { return terminal_columns(STDOUT_FILENO); }

int get_terminal_height() {
    struct winsize ws;
    if (!::isatty(STDOUT_FILENO) || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0) return 0;
    return ws.ws_row;
}

void put_char_flush(char c) {
    std::fputc(c, stdout);
    std::fflush(stdout);
}

namespace {

// The entry points of the terminal descriptions' library (X/Open Curses), typed as
// its header declares them; the header itself would define a macro for each
// capability's name in every source of a batch. A description is an opaque record.
struct TerminalDescription;
struct TerminfoLibrary {
    int (*setupterm)(const char* name, int fd, int* error);
    char* (*tigetstr)(const char* capability);
    TerminalDescription* (*set_curterm)(TerminalDescription* description);
    int (*del_curterm)(TerminalDescription* description);
};

const TerminfoLibrary* terminfo() {
    return open_once_where_present<TerminfoLibrary>(
        OMNISETUP_TINFO_SONAME, [](const SharedLibrary& library, TerminfoLibrary& api) {
            library.bind(api.setupterm, "setupterm");
            library.bind(api.tigetstr, "tigetstr");
            library.bind(api.set_curterm, "set_curterm");
            library.bind(api.del_curterm, "del_curterm");
            return api.setupterm && api.tigetstr && api.set_curterm && api.del_curterm;
        });
}

// A capability's string without its padding ("$<5>", "$<2*/>"): a delay for terminals
// that needed one, which no byte stands for.
std::string withoutPadding(const char* capability) {
    std::string text;
    for (const char* at = capability; *at;) {
        if (at[0] == '$' && at[1] == '<') {
            const char* end = at + 2;
            while (*end && std::strchr("0123456789.*/", *end)) ++end;
            if (*end == '>') {
                at = end + 1;
                continue;
            }
        }
        text += *at++;
    }
    return text;
}

}  // namespace

std::string terminal_clear_sequence(const std::string& name) {
    const TerminfoLibrary* library = terminfo();
    if (!library || name.empty()) return std::string();
    // The library reads a description into its one current record.
    static std::mutex reading;
    const std::lock_guard<std::mutex> held(reading);
    int error = 0;
    // With a place for its error, it says nothing and never ends the process.
    if (library->setupterm(name.c_str(), STDOUT_FILENO, &error) != 0) return std::string();
    // Null: not in the description; -1: not a string's name.
    const auto string = [&](const char* capability) {
        const char* text = library->tigetstr(capability);
        return text && text != reinterpret_cast<const char*>(-1) ? withoutPadding(text) : std::string();
    };
    std::string sequence = string("clear");
    // The scrollback's erasure after it, where the terminal has one.
    if (!sequence.empty()) sequence += string("E3");
    library->del_curterm(library->set_curterm(nullptr));
    return sequence;
}

const std::string& clear_sequence() {
    static const std::string sequence = [] {
        const char* name = std::getenv("TERM");
        return terminal_clear_sequence(name ? name : "");
    }();
    return sequence;
}
