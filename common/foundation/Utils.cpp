/*
 * Gathers helpers over the C library and the system: environment and terminal access, text
 * trimming and quoting, file digests, mail, and lookups of the home directory, host name and
 * network interfaces. The host lookups build on one another: get_host_name() tries get_fqdn() and
 * then get_primary_ip(), which sorts the table get_interfaces() fills with a shortened copy of
 * what list_interfaces() reads from the kernel. The home directory found first and the text of the
 * primary address stay in static storage between calls. Failure shows as an empty text, zero or
 * null in some helpers and as a thrown error in others, so a caller has to know which kind it
 * uses.
 */
#include "common/foundation/Utils.h"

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

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Md5.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/UniqueFd.h"

namespace {
// The six characters that isspace() accepts in the "C" locale, so trim() and rtrim() cut what
// trim_in_place() cuts there.
const char* const whiteSpace = " \f\n\r\t\v";

// Fills a fixed field completely: the text, cut to size - 1 bytes, then zeros to the end, so the
// field is terminated and holds no stale bytes. A 20-byte name put into 16 bytes keeps its first
// 15. size must be at least 1.
void copy_text(char* dest, std::size_t size, const std::string& text) {
    std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(dest, text.data(), n);
    std::memset(dest + n, 0, size - n);
}
}  // namespace

// ---- environment, time, terminal

std::string get_env(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    // getenv() gives null for an unset variable, and a std::string must not be built from null.
    return v ? std::string(v) : std::string();
}

void set_env(const std::string& name, const std::string& value) { ::setenv(name.c_str(), value.c_str(), 1); }

void unset_env(const std::string& name) { ::unsetenv(name.c_str()); }

void msleep(unsigned long milliseconds) {
    // Throws boost::thread_interrupted if an interruption was requested before the sleep. The
    // standard sleep after it does not watch for one, so a request made meanwhile takes effect at
    // the thread's next interruption point.
    boost::this_thread::interruption_point();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void sleep_seconds(unsigned long seconds) { msleep(seconds * 1000); }

int get_terminal_width() {
    struct winsize ws;
    // Output sent to a file or a pipe has no size; 0 tells the caller that the width is unknown.
    if (!::isatty(STDOUT_FILENO) || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0) return 0;
    return ws.ws_col;
}

int get_terminal_height() {
    struct winsize ws;
    if (!::isatty(STDOUT_FILENO) || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0) return 0;
    return ws.ws_row;
}

void put_char_flush(char c) {
    std::fputc(c, stdout);
    std::fflush(stdout);
}

void Stopwatch::start() { startTime = stopTime = std::time(nullptr); }

// Takes a new end time at each call and leaves the start alone, so it can be asked repeatedly
// while the watch runs. start() must come first: with startTime still 0 the result counts from the
// epoch.
double Stopwatch::elapsed() {
    stopTime = std::time(nullptr);
    if (startTime == static_cast<std::time_t>(-1) || stopTime == static_cast<std::time_t>(-1)) return -1;
    return std::difftime(stopTime, startTime);
}

// ---- texts

std::string trim(const std::string& text) {
    auto b = text.find_first_not_of(whiteSpace);
    // A text of nothing but white space has no first character to keep, so the subtraction below
    // is reached with both positions valid. For "  ab " they are 2 and 3, which keeps 2
    // characters.
    if (b == std::string::npos) return std::string();
    auto e = text.find_last_not_of(whiteSpace);
    return text.substr(b, e - b + 1);
}

std::string rtrim(const std::string& text) {
    auto e = text.find_last_not_of(whiteSpace);
    return e == std::string::npos ? std::string() : text.substr(0, e + 1);
}

void trim_in_place(char* text) {
    if (!text) return;
    // The end is cut first, so len is already the shortened length when the leading blanks are
    // counted; a text of blanks alone ends up empty with start at 0.
    std::size_t len = std::strlen(text);
    while (len > 0 && std::isspace(static_cast<unsigned char>(text[len - 1]))) text[--len] = '\0';
    std::size_t start = 0;
    while (start < len && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    // The ranges overlap, hence memmove; the extra byte carries the terminating zero along.
    if (start > 0) std::memmove(text, text + start, len - start + 1);
}

void chomp(char* text) {
    if (!text) return;
    std::size_t len = std::strlen(text);
    // Takes away a single newline: "a\n\n" keeps one, and "a\r\n" keeps its carriage return.
    if (len > 0 && text[len - 1] == '\n') text[len - 1] = '\0';
}

std::string& to_lower(std::string& text) {
    // Changes ASCII letters alone, whatever the locale, so the bytes of a UTF-8 character pass
    // through intact.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool ends_with(const std::string& text, const std::string& suffix) {
    // The sizes are compared first because the unsigned subtraction would wrap around for a suffix
    // longer than the text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Without a dot find() returns npos, and substr() then gives back the whole text.
std::string cut_at_first_dot(const std::string& text) { return text.substr(0, text.find('.')); }

bool to_bool(const std::string& text) {
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off" || text.empty()) return false;
    // The comparison is exact, case included: "True" lands here, is logged and reads as false. An
    // empty text is false without a log entry.
    Log(2) << "Converting to boolean: '" << text << "' has been converted to 'false'";
    return false;
}

bool to_bool(const char* text) { return text ? to_bool(std::string(text)) : false; }

long long to_long(const std::string& text) {
    // Blanks and letters are refused before the conversion. An empty text passes this check and
    // converts to 0, and a number out of range is held at the limit of long long by strtoll().
    if (text.find_first_not_of("0123456789+-") != std::string::npos) {
        throw keyed_error(errkind::unclassified, "err_non_digit");
    }
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::string quote_c_string(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : text) {
        // Unsigned, so that bytes from 0x80 up give a valid index into hex and do not turn
        // negative.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c >= 0x20 && c <= 0x7E)
            out += ch;
        else {
            out += "\\x";
            // High half of the byte first: a newline, 0x0a, becomes \x0a.
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    out += '"';
    return out;
}

// Builds a JSON string whose content is HTML: markup characters become entities and a line break
// becomes a <br> tag followed by an escaped newline. The text is read once, character by
// character, so the & of an entity just written is not escaped again.
std::string quote_json_html(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "<br>\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '/':
                out += "\\/";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                // c is unsigned, so UTF-8 bytes from 0x80 up are not taken for control characters
                // and are kept.
                if (c < 0x20) break;  // the remaining control characters are dropped
                out += ch;
        }
    }
    out += '"';
    return out;
}

std::string nl_to_br(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The newline alone makes the break and a carriage return is dropped, so "\r\n" gives one
        // break, not two.
        if (c == '\n')
            out += "<br />\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string quote_regex(const std::string& text) {
    static const std::string special = ".^$|()[]{}*+?\\";
    std::string out;
    for (char c : text) {
        // Puts a backslash before each character with a meaning in a regular expression, so the
        // text matches itself: "a.b" becomes "a\.b".
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

// ---- files, users, hosts

std::string get_home_dir() {
    static std::string cached;
    static bool known = false;
    // The first answer holds for the life of the process, even if the effective user changes
    // later. A flag of its own marks it, since an empty directory is a possible answer too.
    if (known) return cached;
    const uid_t uid = ::geteuid();
    Log(3) << "DEBUG: get_home_dir: effective uid " << static_cast<unsigned long>(uid);
    {
        struct passwd pw;
        struct passwd* found = nullptr;
        // The strings of the entry lie in this buffer, so they are logged inside the block. This
        // lookup feeds the log; the directory returned comes from the walk over the entries below.
        std::vector<char> buf(16384);
        int rc = ::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found);
        Log(3) << "DEBUG: get_home_dir: getpwuid result " << rc << ", "
               << (found && found->pw_dir ? found->pw_dir : "no entry");
    }
    std::string dir;
    bool got = false;
    ::setpwent();
    while (struct passwd* entry = ::getpwent()) {
        Log(3) << "DEBUG: get_home_dir: passwd entry " << (entry->pw_name ? entry->pw_name : "") << " uid "
               << static_cast<unsigned long>(entry->pw_uid);
        if (entry->pw_uid == uid) {
            // An entry without a home directory still counts as found: dir stays empty and the
            // fallback below is not taken.
            dir = std::string(entry->pw_dir ? entry->pw_dir : "").substr(0, 4095);
            Log(3) << "DEBUG: get_home_dir: passwdLine not NULL, get value " << dir;
            got = true;
            break;
        }
    }
    ::endpwent();
    if (!got) {
        if (fileops::exists("/root")) {
            Log(3) << "DEBUG: get_home_dir: passwdLine is NULL, return /root";
            dir = "/root";
        } else {
            Log(3) << "DEBUG: get_home_dir: passwdLine is NULL, return /";
            dir = "/";
        }
    }
    Log(3) << "DEBUG: get_home_dir: return " << dir;
    cached = dir;
    known = true;
    return cached;
}

std::string get_file_md5(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return std::string();
    Md5 m;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            // A signal arriving before any data was read is no failure, so the read is repeated.
            // Any other error gives up the digest, as one over part of the file would look valid.
            if (errno == EINTR) continue;
            return std::string();
        }
        if (n == 0) break;
        m.update(buf, static_cast<std::size_t>(n));
    }
    return m.hexDigest();
}

std::string get_fqdn() {
    // One byte more than gethostname() may fill, so a name cut at 64 bytes still ends in a zero.
    char host[65] = {0};
    if (::gethostname(host, 64) != 0) {
        Log(2) << format_text("Unable to get hostname: %s", std::strerror(errno));
        return std::string();
    }
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // Asks the resolver for the canonical name, which comes with the first entry of the result
    // list.
    hints.ai_flags = AI_CANONNAME;
    struct addrinfo* res = nullptr;
    int rc = ::getaddrinfo(host, nullptr, &hints, &res);
    if (rc != 0) {
        Log(2) << format_text("Unable to resolve fqdn: %s", ::gai_strerror(rc));
        return std::string();
    }
    std::string name;
    if (!res || !res->ai_canonname) {
        Log(2) << "Unable to resolve fqdn";
    } else if (!std::strchr(res->ai_canonname, '.')) {
        Log(2) << "Canonname is not correct fqdn";
    } else {
        // Copied before the list is freed, because ai_canonname belongs to it. A name without a
        // dot was turned away above and leaves the result empty.
        name = res->ai_canonname;
    }
    if (res) ::freeaddrinfo(res);
    return name;
}

std::string get_host_name() {
    std::string name = get_fqdn();
    // A loopback name says nothing to another machine, so the primary address is returned in its
    // place.
    if (name.empty() || name == "localhost" || name == "localhost.localdomain") {
        const char* ip = get_primary_ip();
        // A host without an outside IPv4 address keeps the loopback name.
        return ip ? std::string(ip) : std::string("localhost");
    }
    return name;
}

std::vector<ifaceinfo> list_interfaces(std::size_t* count) {
    int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) {
        error e(errkind::systemFault);
        e << "Can't create socket:" << std::strerror(errno);
        throw e;
    }
    // Closes the socket on each way out, the throws below included.
    const UniqueFd closer(sock);

    std::vector<struct ifreq> reqs(2);
    struct ifconf conf;
    for (;;) {
        conf.ifc_len = static_cast<int>(reqs.size() * sizeof(struct ifreq));
        conf.ifc_req = reqs.data();
        if (::ioctl(sock, SIOCGIFCONF, &conf) != 0) {
            error e(errkind::systemFault);
            e << "unable to query SIOCGIFCONF: " << std::strerror(errno);
            throw e;
        }
        // The kernel fills what fits and does not report the rest, so a full table may be a cut
        // one. With two addresses the first query fills both slots, the table grows to four and
        // the second query leaves room to spare, which ends the loop.
        if (static_cast<std::size_t>(conf.ifc_len) < reqs.size() * sizeof(struct ifreq)) break;
        reqs.resize(reqs.size() * 2);
    }
    const std::size_t answered = static_cast<std::size_t>(conf.ifc_len) / sizeof(struct ifreq);
    std::vector<ifaceinfo> out;
    try {
        out.reserve(answered + 1);
    } catch (const std::bad_alloc&) {
        error e(errkind::systemFault);
        e << "Can't allocate ifaceinfo buffer from " << answered + 1 << " elements";
        throw e;
    }
    for (std::size_t i = 0; i < answered; ++i) {
        const struct ifreq& r = reqs[i];
        struct sockaddr_in sin;
        std::memcpy(&sin, &r.ifr_addr, sizeof sin);
        if ((ntohl(sin.sin_addr.s_addr) >> 24) == 127) continue;
        ifaceinfo info;
        std::memset(&info, 0, sizeof info);
        std::string name(r.ifr_name, strnlen(r.ifr_name, IFNAMSIZ));
        copy_text(info.name, sizeof info.name, name);
        info.address = sin.sin_addr;
        char text[INET_ADDRSTRLEN] = {0};
        ::inet_ntop(AF_INET, &sin.sin_addr, text, sizeof text);
        copy_text(info.addressText, sizeof info.addressText, text);
        // An alias such as eth0:1 is not asked for a hardware address, and its macText stays empty
        // from the memset above.
        if (name.find(':') == std::string::npos) {
            copy_text(info.macText, sizeof info.macText, "00:00:00:00:00:00");
            struct ifreq hw;
            std::memset(&hw, 0, sizeof hw);
            std::memcpy(hw.ifr_name, r.ifr_name, IFNAMSIZ);
            // A failed query for the hardware address ends the whole listing with an error, while
            // a missing netmask below is replaced by that of a single host.
            if (::ioctl(sock, SIOCGIFHWADDR, &hw) != 0) {
                error e(errkind::systemFault);
                e << "Can't get Mac-addr with SIOCGIFHWADDR";
                throw e;
            }
            const unsigned char* m = reinterpret_cast<const unsigned char*>(hw.ifr_hwaddr.sa_data);
            std::snprintf(info.macText, sizeof info.macText, "%02x:%02x:%02x:%02x:%02x:%02x", m[0], m[1], m[2], m[3],
                          m[4], m[5]);
        }
        struct ifreq mask;
        std::memset(&mask, 0, sizeof mask);
        std::memcpy(mask.ifr_name, r.ifr_name, IFNAMSIZ);
        if (::ioctl(sock, SIOCGIFNETMASK, &mask) == 0) {
            struct sockaddr_in msin;
            std::memcpy(&msin, &mask.ifr_netmask, sizeof msin);
            char mtext[INET_ADDRSTRLEN] = {0};
            ::inet_ntop(AF_INET, &msin.sin_addr, mtext, sizeof mtext);
            copy_text(info.netmaskText, sizeof info.netmaskText, mtext);
        } else {
            copy_text(info.netmaskText, sizeof info.netmaskText, "255.255.255.255");
        }
        out.push_back(info);
    }
    // Counted before the end entry is added, so the number covers real addresses only.
    if (count) *count = out.size();
    ifaceinfo end;
    std::memset(&end, 0, sizeof end);
    out.push_back(end);
    return out;
}

std::size_t get_interfaces(ifaceinfo_compact* entries) {
    std::size_t count = 0;
    std::vector<ifaceinfo> all = list_interfaces(&count);
    // entries must have room for this many; get_primary_ip() sizes its table to the same limit.
    count = std::min<std::size_t>(count, 16384);
    for (std::size_t i = 0; i < count; ++i) {
        ifaceinfo_compact& c = entries[i];
        std::memset(&c, 0, sizeof c);
        copy_text(c.name, sizeof c.name, all[i].name);
        c.address = all[i].address;
        if (::inet_pton(AF_INET, all[i].netmaskText, &c.netmask) != 1) c.netmask.s_addr = 0xffffffffu;
        copy_text(c.macText, sizeof c.macText, all[i].macText);
    }
    return count;
}

bool compareInterfaceAddress(const ifaceinfo_compact& a, const ifaceinfo_compact& b) {
    int byName = std::strncmp(a.name, b.name, sizeof a.name);
    if (byName != 0) return byName < 0;
    if (a.address.s_addr != b.address.s_addr) return ntohl(a.address.s_addr) < ntohl(b.address.s_addr);
    return ntohl(a.netmask.s_addr) < ntohl(b.netmask.s_addr);
}

const char* get_primary_ip() {
    static char buffer[4098];
    std::vector<ifaceinfo_compact> table(16384);
    std::size_t n = get_interfaces(table.data());
    table.resize(n);
    // The order decides which address is primary: the lowest interface name wins, so docker0 comes
    // before eth0, then the lowest address on it. Sorting also brings equal entries together, as
    // std::unique() removes neighbours alone.
    std::sort(table.begin(), table.end(), compareInterfaceAddress);
    auto same = [](const ifaceinfo_compact& a, const ifaceinfo_compact& b) {
        // Equal means that neither sorts before the other; the hardware address takes no part.
        return !compareInterfaceAddress(a, b) && !compareInterfaceAddress(b, a);
    };
    table.erase(std::unique(table.begin(), table.end(), same), table.end());
    for (const auto& e : table) {
        if ((ntohl(e.address.s_addr) >> 24) == 127) continue;
        ::inet_ntop(AF_INET, &e.address, buffer, sizeof buffer);
        return buffer;
    }
    return nullptr;
}

std::string sockaddr_to_string(const struct sockaddr* address) {
    if (!address) {
        error e(errkind::unclassified);
        e << "Socket address is NULL";
        throw e;
    }
    // Sized for the longest IPv6 text, which covers IPv4 too. The port is not part of the result.
    char text[INET6_ADDRSTRLEN] = {0};
    const void* src = nullptr;
    if (address->sa_family == AF_INET)
        src = &reinterpret_cast<const struct sockaddr_in*>(address)->sin_addr;
    else if (address->sa_family == AF_INET6)
        src = &reinterpret_cast<const struct sockaddr_in6*>(address)->sin6_addr;
    else {
        error e(errkind::unclassified);
        e << "Unexpected protocol family: " << static_cast<int>(address->sa_family);
        throw e;
    }
    if (!::inet_ntop(address->sa_family, src, text, sizeof text)) {
        error e(errkind::unclassified);
        e << "inet_ntop failed: " << std::strerror(errno);
        throw e;
    }
    return text;
}

std::string addrinfo_to_string(const struct addrinfo* info) {
    if (!info || !info->ai_addr) {
        error e(errkind::unclassified);
        e << "Socket address is NULL";
        throw e;
    }
    // Checks the family the list entry states; sockaddr_to_string() then goes by the one in the
    // address itself.
    if (info->ai_family != AF_INET && info->ai_family != AF_INET6) {
        error e(errkind::unclassified);
        e << "Unknown protocol family " << info->ai_family;
        throw e;
    }
    return sockaddr_to_string(info->ai_addr);
}

void send_mail(const std::string& recipients, const std::string& subject, const std::string& body) {
    // Every value reaches the shell quoted; each recipient stays its own argument.
    std::string cmd = "mail -s " + shell_quote(subject);
    std::string::size_type pos = 0;
    // Splits at blanks, tabs and newlines, and runs of them give no empty argument. After the last
    // recipient pos is npos, from which the search finds nothing and the loop ends.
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
    // Remembers a SIGPIPE that was waiting before the write, so that it is not swallowed below.
    // The command was started before the signal is blocked and so keeps the caller's mask.
    const bool wasPending = sigismember(&pendingBefore, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldSet);
    std::fwrite(body.data(), 1, body.size(), pipe);
    std::fflush(pipe);
    // Sends the end of input and waits for the command to finish, so all writing is over before
    // the signal is looked for.
    int rc = ::pclose(pipe);
    if (!wasPending) {
        struct timespec zero = {0, 0};
        // A zero timeout takes a waiting signal or returns at once. This must happen before the
        // mask is restored, or the signal would be delivered then.
        while (sigtimedwait(&pipeSet, nullptr, &zero) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &oldSet, nullptr);
    // A failed command is logged and not thrown: the caller goes on without knowing that the mail
    // was not sent.
    if (rc != 0) Log(1) << Messages::getMessage("err_send_mail");
}
