#include "installer/driver/run/SelfUpgrade.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "common/foundation/StandardStreams.h"
#include "common/foundation/BuildInfo.h"
#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Md5.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Process.h"
#include "common/foundation/Progress.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Version.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/download/FileFetcher.h"
#include "installer/options/Options.h"
#include "installer/options/SourceUrl.h"

namespace SelfUpgrade {

namespace {

const char* const cacheDirectory = "/var/cache/helvarine_installer";

// In the environment of an installer that a self-upgrade started: the demand it
// answered, its version and the file that made it, one per line. A run upgrades
// itself once; another version demanded after that is a contradiction of the
// catalogue, which restarting again would only repeat without end.
const char* const upgradedForVariable = "OMNISETUP_SELF_UPGRADED_FOR";

// The last demand read wins: each catalogue file, product file and build
// description may carry one.
struct Required {
    std::string version;
    std::string binaryDirectory;
    std::string binaryName;
    std::string md5;
    std::string file;  // the catalogue file that made the demand
};
Required required;

// Why the cache folder could not be made, when it could not.
std::string cacheCreationFailure;
// The log says once per process why the cache is not used.
bool refusalLogged = false;
std::function<void()> beforeStart;

std::vector<char*> restartArguments;

constexpr ErrorKind unsatisfied{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};

void addArgument(const std::string& text) { restartArguments.push_back(::strdup(text.c_str())); }

bool isThreeNumberVersion(const std::string& text) {
    int parts = 0;
    std::size_t i = 0;
    while (i <= text.size()) {
        std::size_t digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
        if (digits == 0) return false;
        ++parts;
        if (i == text.size()) break;
        if (text[i] != '.') return false;
        ++i;
    }
    return parts == 3;
}

std::string normalisedSystemVersion(const Opsys& os) {
    if (os.name() != "Linux") return os.version();
    std::vector<std::string> parts;
    std::string part;
    for (char c : os.version()) {
        if (c == '.') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    std::size_t keep = parts.size();
    std::size_t pad = 0;
    if (os.isDebian()) {
        keep = os.vendor() == "Debian" ? 1 : 2;
        pad = 2;
    } else if (os.isRedHat()) {
        keep = 1;
    }
    parts.resize(std::min(keep, parts.size()));
    while (parts.size() < pad) parts.push_back("0");
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "." : "") + parts[i];
    return out;
}

bool isMd5Text(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Why the demand cannot be what names the cache's file and the mirror's, in the
// catalogue's words, or empty.
// The version becomes part of the cached binary's name (a name of three numbers, as
// the cache is read), the binary's name a file of the mirror's folder and the folder
// part of the mirror's address: none may lead out of the cache or the mirror.
std::string demandProblem(const Required& demand) {
    const auto plainName = [](const std::string& name, bool folders) {
        if (name.empty()) return false;
        for (const char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && std::strchr("._+~-", c) == nullptr &&
                !(folders && c == '/'))
                return false;
        if (name.front() == '/') return false;
        std::size_t from = 0;
        for (;;) {
            const std::size_t slash = name.find('/', from);
            const std::string part = name.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            if (part.empty() || part == "." || part == "..") return false;
            if (slash == std::string::npos) return true;
            from = slash + 1;
        }
    };
    // The values come from the catalogue: said with their control characters escaped.
    if (!isThreeNumberVersion(demand.version))
        return format_message(msg::err_selfupg_demand_version, escape_control_characters(demand.version));
    // The name the installer gives its own binary when the catalogue names none is
    // taken as the system calls itself.
    if (demand.binaryName != get_binary_name() && !plainName(demand.binaryName, false))
        return format_message(msg::err_selfupg_demand_name, escape_control_characters(demand.binaryName));
    if (!plainName(demand.binaryDirectory, true))
        return format_message(msg::err_selfupg_demand_folder, escape_control_characters(demand.binaryDirectory));
    if (!demand.md5.empty() && !isMd5Text(demand.md5))
        return format_message(msg::err_selfupg_demand_md5, escape_control_characters(demand.md5));
    return std::string();
}

bool sameFileContents(const std::string& path, const std::string& md5) {
    try {
        return !md5.empty() && fileops::exists(path) && get_file_md5(path) == md5;
    } catch (const error&) {
        return false;
    }
}

// Why the cache folder may not hold a binary that root runs; empty when it may. Root
// runs what lies there: whoever else could write the folder could rename a program of
// theirs over the checked binary, or plant a link that makes root write elsewhere. So
// the folder itself, not what a link leads to, must be root's and writable by root
// alone.
std::optional<Said> cacheRefusal() {
    const std::string folder = cacheDirectory;
    struct stat st {};
    if (::lstat(cacheDirectory, &st) != 0) {
        const int failure = errno;
        if (!cacheCreationFailure.empty()) return said(msg::err_selfupg_cache_not_made, folder, cacheCreationFailure);
        return said(msg::err_selfupg_cache_unusable, folder, std::strerror(failure));
    }
    if (S_ISLNK(st.st_mode)) return said(msg::err_selfupg_cache_link, folder);
    if (!S_ISDIR(st.st_mode)) return said(msg::err_selfupg_cache_not_folder, folder);
    if (st.st_uid != 0) return said(msg::err_selfupg_cache_owner, folder, std::to_string(st.st_uid));
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return said(msg::err_selfupg_cache_writable, folder);
    return std::nullopt;
}

// Whether the cache may be used; the reason when not, said in the log once.
bool cacheUsable(std::optional<Said>& why) {
    get_cache_dir();
    why = cacheRefusal();
    if (!why) return true;
    if (!refusalLogged) {
        DebugLog() << "DEBUG: SelfUpgrade: cache directory is unsecure, avoid to using it. " << *why;
        refusalLogged = true;
    }
    return false;
}

// Where the run needs the cache (to download into it, to start from it).
void requireUsableCache() {
    std::optional<Said> why;
    if (!cacheUsable(why))
        throw text_error(ErrorKind{ErrorClass::system, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                         *why);
}

std::string md5Through(int fd) {
    Md5 sum;
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return "";
        if (n == 0) return sum.hexDigest();
        sum.update(buffer, static_cast<std::size_t>(n));
        offset += n;
    }
}

// The binary at path, opened once and checked through that descriptor: a regular
// file of root's with the contents of the sum. What later runs through the same
// descriptor (its version, the restart) is what was checked, whatever is renamed
// into the folder meanwhile. A fresh download is then made executable by root only;
// a binary already there must already be writable by root alone. The descriptor is
// not closed on exec: an interpreted binary is read by its interpreter through the
// descriptor's name. Empty, with the reason, when the file does not pass.
UniqueFd openChecked(const std::string& path, const std::string& md5, bool fresh, std::optional<Said>& why) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW));
    if (!fd) {
        why = said(msg::err_fileread1, path, std::strerror(errno));
        return UniqueFd();
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != 0 ||
        (!fresh && (st.st_mode & (S_IWGRP | S_IWOTH)))) {
        why = said(msg::err_selfupg_binary_unsafe, path);
        return UniqueFd();
    }
    const std::string actual = md5Through(fd.get());
    if (md5.empty() || actual != md5) {
        why = said(msg::err_mk5check, path, md5, actual);
        return UniqueFd();
    }
    if (fresh && ::fchmod(fd.get(), 0500) != 0) {
        why = said(msg::err_selfupg_binary_chmod, path, std::strerror(errno));
        return UniqueFd();
    }
    return fd;
}

// The name under which a child started now opens the descriptor.
std::string descriptorPath(const UniqueFd& fd) { return "/proc/self/fd/" + std::to_string(fd.get()); }

// Replaces the process by the checked binary, the path its name in the arguments.
[[noreturn]] void startInstead(const UniqueFd& binary, const std::string& path, char** arguments) {
    arguments[0] = ::strdup(path.c_str());
    {
        DebugLog line;
        line << "DEBUG: try to do execv with following args:";
        for (char** a = arguments; *a; ++a) line << " '" << *a << "'";
    }
    if (!required.version.empty()) set_env(upgradedForVariable, required.version + "\n" + required.file);
    // From here until the new installer has its own handlers, a Ctrl-C or a stop would
    // end the process without a word: held back (the mask and what is pending outlive
    // the exec), it reaches the new installer once it can say why the run ends.
    sigset_t stops, previous;
    sigemptyset(&stops);
    for (int sig : {SIGINT, SIGHUP, SIGTERM}) sigaddset(&stops, sig);
    ::pthread_sigmask(SIG_BLOCK, &stops, &previous);
    // A termination asked for before ends the run here.
    try {
        Progress::checkTermination();
    } catch (const Progress::Interrupted&) {
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        throw;
    }
    if (beforeStart) beforeStart();
    ::fexecve(binary.get(), arguments, environ);
    const int failure = errno;
    print_said_error_line(said(msg::err_selfupg_restart, std::strerror(failure)));
    ::_exit(1);
}

}  // namespace

const char* installer_version() { return build::version; }

std::string get_cache_dir() {
    std::string dir = cacheDirectory;
    struct stat st {};
    // A link is not followed here either: whatever it names is never made.
    if (::lstat(cacheDirectory, &st) != 0 && errno == ENOENT) {
        const mode_t old = ::umask(077);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        ::umask(old);
        cacheCreationFailure = ec ? ec.message() : std::string();
    }
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string get_binary_name() {
    const Opsys os;
    std::string arch = os.arch();
    if (arch == "i486" || arch == "i586" || arch == "i686") arch = "i386";
    return "helvarine_installer_" + os.vendor() + "_" + normalisedSystemVersion(os) + "_" + arch;
}

std::string find_cached_binaries() {
    const std::string base = get_binary_name();
    if (!required.version.empty()) return base + "_" + required.version;
    std::string bestText = installer_version();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(get_cache_dir(), ec)) {
        std::error_code fileEc;
        if (!entry.is_regular_file(fileEc)) continue;
        const std::string name = entry.path().filename().string();
        if (name.compare(0, base.size() + 1, base + "_") != 0) continue;
        const std::string candidate = name.substr(base.size() + 1);
        if (!isThreeNumberVersion(candidate)) continue;
        if (Version(bestText) < Version(candidate)) bestText = candidate;
    }
    return base + "_" + bestText;
}

std::string get_binary_version(const std::string& path) {
    try {
        const std::string out = get_command_output_checked(shell_quote(path), "--print-version-of-this-binary");
        DebugLog() << "DEBUG: SelfUpgrade: version is " << out;
        return trim(out);
    } catch (const Progress::Interrupted&) {
        // The check ended of the operator's interrupt: that is the run's end, not a
        // binary without a version.
        throw;
    } catch (...) {
        DebugLog() << "Warning: unable to get version from OM executable " << path;
        return "";
    }
}

std::string check_md5sum(const std::string& md5sumPath) {
    std::ifstream in(md5sumPath);
    std::string word;
    if (in) in >> word;
    // A sum is compared with the lower-case digits of the binary's own: anything else
    // in the file (an error page of the server, a sum of another kind) is no sum.
    if (!isMd5Text(word)) throw keyed_error(unsatisfied, msg::err_self_upgrade_no_md5sum);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

namespace {
// This process came from a self-upgrade and is asked for another version still.
void refuseASecondUpgrade() {
    const std::string earlier = get_env(upgradedForVariable);
    if (earlier.empty()) return;
    const std::size_t cut = earlier.find('\n');
    const std::string version = earlier.substr(0, cut);
    const std::string file = cut == std::string::npos ? std::string() : earlier.substr(cut + 1);
    throw keyed_error(unsatisfied, msg::err_selfupg_second, version, file, required.version, required.file);
}
}  // namespace

void check_required_OM_version(const TiXmlElement* root, bool upgradeAllowed) {
    DebugLog() << "DEBUG: SelfUpgrade::check_required_OM_version entry";
    try {
        const TiXmlElement* demand = root ? root->FirstChildElement("exact_required_omnisetup") : nullptr;
        if (!demand) return;
        required.version = tinybind::get_attribute(demand, "version");
        if (required.version.empty()) return;
        required.binaryDirectory = tinybind::get_attribute(demand, "binary_directory");
        if (required.binaryDirectory.empty()) required.binaryDirectory = "Tavix_Installer";
        required.binaryName = tinybind::get_attribute(demand, "binary_name");
        if (required.binaryName.empty()) required.binaryName = get_binary_name();
        required.md5 = tinybind::get_attribute(demand, "md5");
        for (char& c : required.md5) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const TiXmlDocument* document = root->GetDocument();
        required.file = document ? document->ValueStr() : std::string();
        DebugLog() << "Current omnisetup version '" << installer_version() << "', required = '" << required.version << "'";
        // Equality, not order: a demand of an older version is honoured too.
        if (!(Version(installer_version()) == Version(required.version))) {
            if (upgradeAllowed) {
                const std::string problem = demandProblem(required);
                if (!problem.empty()) {
                    const std::string file = required.file;
                    required = Required();
                    // A demand read from a document without a file's name (made in memory) names none.
                    if (file.empty()) throw keyed_error(unsatisfied, msg::err_selfupg_demand_unnamed, problem);
                    throw keyed_error(unsatisfied, msg::err_selfupg_demand, file, problem);
                }
                refuseASecondUpgrade();
                throw NeedSelfUpgrade();
            }
            DebugLog() << "Current omnisetup version '" << installer_version() << "', required = '" << required.version
                   << "', but won't upgrade self due --disable-self-upgrade";
        }
        DebugLog() << "DEBUG: SelfUpgrade::check_required_OM_version out";
    } catch (error& e) {
        e.addLine(ErrorKind{}) << said(msg::err_self_upgrade_failed);
        throw;
    }
}

void run_cached() {
    DebugLog() << "DEBUG: SelfUpgrade: current version OM is " << installer_version();
    const std::string dir = get_cache_dir();
    std::optional<Said> why;
    if (!cacheUsable(why)) return;
    const std::string candidate = dir + find_cached_binaries();
    const std::string program = saved_argc > 0 && saved_argv && saved_argv[0] ? saved_argv[0] : "";
    if (program.compare(0, dir.size(), dir) == 0) {
        DebugLog() << "DEBUG: SelfUpgrade: already runing from cache.";
        return;
    }
    DebugLog() << "DEBUG: SelfUpgrade: search cached OM binary in " << candidate;
    if (!fileops::exists(candidate)) {
        DebugLog() << "DEBUG: SelfUpgrade: not exists, return ";
        return;
    }
    DebugLog() << "DEBUG: SelfUpgrade: exists, checking md5sum for it";
    if (!fileops::exists(candidate + ".md5sum")) {
        DebugLog() << "DEBUG: SelfUpgrade: md5sum file is not exists, return ";
        return;
    }
    const std::string expected = check_md5sum(candidate + ".md5sum");
    const UniqueFd binary = openChecked(candidate, expected, false, why);
    if (!binary) {
        DebugLog() << "SelfUpgrade: md5 missmatch, do not execute this file. " << *why;
        return;
    }
    const std::string version = get_binary_version(descriptorPath(binary));
    DebugLog() << "DEBUG: SelfUpgrade: version OM in cache is " << version;
    if (version.empty()) return;
    bool newer = false;
    try {
        newer = Version(installer_version()) < Version(version);
    } catch (...) {
        DebugLog() << "Warning: unable to execute version from OM self-upgrade cache.";
        return;
    }
    if (newer) {
        DebugLog() << "DEBUG: SelfUpgrade: in cache is more recent, switch to it";
        Log::say(Log::error, said(msg::self_upgrade_restart, Messages::getMessage(msg::Omnisetup)));
        restartArguments.clear();
        for (int i = 0; i < saved_argc; ++i) addArgument(saved_argv[i]);
        restartArguments.push_back(nullptr);
        startInstead(binary, candidate, restartArguments.data());
    }
    DebugLog() << "DEBUG: SelfUpgrade: not execute from cache, clean it.";
    fileops::remove(candidate);
}

void download(const std::string& sourceUrl, const DownloadPolicy& downloads) {
    Log::say(Log::error, said(msg::self_upgrade_getting, Messages::getMessage(msg::Omnisetup)));
    try {
        const std::string dir = get_cache_dir();
        requireUsableCache();
        std::string base = urlDirName(sourceUrl);
        if (!base.empty() && base.back() != '/') base += '/';
        FileFetcher fetcher(base + required.binaryDirectory + "/", dir, downloads);
        const std::string name = find_cached_binaries();
        const std::string binaryName = required.binaryName.empty() ? get_binary_name() : required.binaryName;
        if (required.md5.empty()) {
            const std::string sums = fetcher.getFile(binaryName + ".md5sum", "", name + ".md5sum");
            required.md5 = check_md5sum(sums);
        }
        const std::string local = dir + name;
        if (!sameFileContents(local, required.md5)) {
            const std::string fetched = fetcher.getFile(binaryName, required.md5, name);
            // A local source hands back the mirror's own file: copy it, never move
            // it out of the operator's mirror (nor fail across filesystems).
            if (fetched != local) {
                const std::string temporary = local + ".part";
                fileops::copy_file(fetched, temporary);
                fileops::rename(temporary, local);
            }
            fileops::replace_contents_durably(local + ".md5sum", required.md5);
        }
        // Nothing unchecked is ever made executable, and what runs for its version
        // is what was checked.
        std::optional<Said> why;
        const UniqueFd binary = openChecked(local, required.md5, true, why);
        if (!binary)
            throw text_error(
                ErrorKind{ErrorClass::system, RetryAdvice::again, SystemState::stable, SupportAdvice::need}, *why);
        if (!required.version.empty()) {
            const std::string found = get_binary_version(descriptorPath(binary));
            if (found != required.version) throw keyed_error(unsatisfied, msg::err_selfupg_avail_ver_too_low, found);
            DebugLog() << "DEBUG: SelfUpgrade: just downloaded version is satisfy requires from product's config";
        }
    } catch (error& e) {
        e.addLine(unsatisfied) << said(msg::err_unable_to_satisfy_version, required.version);
        throw;
    }
    Log::say(Log::error, said(msg::self_upgrade_got, Messages::getMessage(msg::Omnisetup)));
}

char** get_arguments_with_state(const std::string& state, const SourceUrl& source, const std::string& target,
                                const DownloadProxy& proxy, BuildManager* builds) {
    DebugLog() << "DEBUG: SelfUpgrade::get_arguments_with_state entry.";
    restartArguments.clear();
    for (int i = 0; i < saved_argc; ++i) addArgument(saved_argv[i]);
    addArgument("--source");
    addArgument(source.url);
    addArgument("--target");
    addArgument(target);
    if (!proxy.host.empty()) {
        addArgument("--proxy-host");
        addArgument(proxy.host);
        addArgument("--proxy-port");
        addArgument(std::to_string(proxy.port));
        if (!proxy.user.empty()) {
            addArgument("--proxy-user");
            addArgument(proxy.user);
            addArgument("--proxy-password");
            addArgument(proxy.password);
        }
    }
    if (builds) {
        struct V : BuildManager::Visitor {
            std::string last;
            void visitRelease(std::shared_ptr<Release> r) override {
                if (!r->isSelected()) return;
                const std::string product = r->prod()->getId();
                if ((last.empty() && product == "tavix") || (!last.empty() && product == last)) {
                    addArgument("--select-release-id");
                    addArgument(r->getId());
                    return;
                }
                if (product.empty()) throw OM_INTERNAL_ERROR_AT("installer/SelfUpgrade", 241);
                last = product;
                addArgument("--select-product-id");
                addArgument(product);
                addArgument("--select-release-id");
                addArgument(r->getId());
            }
            void visitAddon(Addon&) override {}
            void visitBuild(Build&) override {}
        } v;
        builds->accept(v);
    }
    addArgument("--disable-browser");
    addArgument("--set-user-interaction-mode");
    addArgument(state);
    restartArguments.push_back(nullptr);
    return restartArguments.data();
}

void restart(char** arguments) {
    Log::say(Log::error, said(msg::self_upgrade_restart, Messages::getMessage(msg::Omnisetup)));
    requireUsableCache();
    const std::string path = get_cache_dir() + find_cached_binaries();
    const std::string md5 = required.md5.empty() ? check_md5sum(path + ".md5sum") : required.md5;
    std::optional<Said> why;
    const UniqueFd binary = openChecked(path, md5, false, why);
    if (!binary) throw text_error(unsatisfied, *why);
    startInstead(binary, path, arguments);
}

void restart_with_saved_arguments() {
    restartArguments.clear();
    for (int i = 0; i < saved_argc; ++i) addArgument(saved_argv[i]);
    restartArguments.push_back(nullptr);
    restart(restartArguments.data());
}

namespace testing {
void reset() {
    required = Required();
    cacheCreationFailure.clear();
    refusalLogged = false;
}
void setBeforeStart(std::function<void()> step) { beforeStart = std::move(step); }
std::string required_version() { return required.version; }
std::string required_binary_name() { return required.binaryName; }
std::string required_binary_directory() { return required.binaryDirectory; }
std::string required_md5() { return required.md5; }
}  // namespace testing

}  // namespace SelfUpgrade
