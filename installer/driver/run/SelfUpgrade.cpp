#include "installer/driver/run/SelfUpgrade.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Md5.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Process.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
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

// The last demand read wins: each catalogue file, product file and build
// description may carry one.
struct Required {
    std::string version;
    std::string binaryDirectory;
    std::string binaryName;
    std::string md5;
};
Required required;

// Heap copies that live until the process is replaced.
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

bool sameFileContents(const std::string& path, const std::string& md5) {
    try {
        return !md5.empty() && fileops::exists(path) && get_file_md5(path) == md5;
    } catch (const error&) {
        return false;
    }
}

}  // namespace

const char* installer_version() { return build::version; }

std::string get_cache_dir() {
    std::string dir = cacheDirectory;
    if (!fileops::exists(dir)) {
        const mode_t old = ::umask(077);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        ::umask(old);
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
        Log(3) << "DEBUG: SelfUpgrade: version is " << out;
        return trim(out);
    } catch (...) {
        Log(3) << "Warning: unable to get version from OM executable " << path;
        return "";
    }
}

std::string check_md5sum(const std::string& md5sumPath) {
    std::ifstream in(md5sumPath);
    std::string word;
    if (in) in >> word;
    if (word.empty()) throw keyed_error(unsatisfied, "err_self_upgrade_no_md5sum");
    return word;
}

void check_required_OM_version(const TiXmlElement* root) {
    Log(3) << "DEBUG: SelfUpgrade::check_required_OM_version entry";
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
        Log(3) << "Current omnisetup version '" << installer_version() << "', required = '" << required.version << "'";
        // Equality, not order: a demand of an older version is honoured too.
        if (!(Version(installer_version()) == Version(required.version))) {
            if (!Options::instance().disableSelfUpgrade) throw NeedSelfUpgrade();
            Log(1) << "Current omnisetup version '" << installer_version() << "', required = '" << required.version
                   << "', but won't upgrade self due --disable-self-upgrade";
        }
        Log(3) << "DEBUG: SelfUpgrade::check_required_OM_version out";
    } catch (error& e) {
        e.addLine(ErrorKind{}) << format_message("err_self_upgrade_failed");
        throw;
    }
}

void run_cached() {
    Log(3) << "DEBUG: SelfUpgrade: current version OM is " << installer_version();
    const std::string dir = get_cache_dir();
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        Log(3) << "DEBUG: SelfUpgrade: unable to get status of cache directory.";
        return;
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        Log(2) << "DEBUG: SelfUpgrade: cache directory is unsecure, avoid to using it.";
        return;
    }
    const std::string candidate = dir + find_cached_binaries();
    const std::string program = saved_argc > 0 && saved_argv && saved_argv[0] ? saved_argv[0] : "";
    if (program.compare(0, dir.size(), dir) == 0) {
        Log(3) << "DEBUG: SelfUpgrade: already runing from cache.";
        return;
    }
    Log(3) << "DEBUG: SelfUpgrade: search cached OM binary in " << candidate;
    if (!fileops::exists(candidate)) {
        Log(3) << "DEBUG: SelfUpgrade: not exists, return ";
        return;
    }
    Log(3) << "DEBUG: SelfUpgrade: exists, checking md5sum for it";
    if (!fileops::exists(candidate + ".md5sum")) {
        Log(3) << "DEBUG: SelfUpgrade: md5sum file is not exists, return ";
        return;
    }
    const std::string expected = check_md5sum(candidate + ".md5sum");
    if (!sameFileContents(candidate, expected)) {
        Log(2) << "SelfUpgrade: md5 missmatch, do not execute this file.";
        return;
    }
    const std::string version = get_binary_version(candidate);
    Log(3) << "DEBUG: SelfUpgrade: version OM in cache is " << version;
    if (version.empty()) return;
    bool newer = false;
    try {
        newer = Version(installer_version()) < Version(version);
    } catch (...) {
        Log(3) << "Warning: unable to execute version from OM self-upgrade cache.";
        return;
    }
    if (newer) {
        Log(3) << "DEBUG: SelfUpgrade: in cache is more recent, switch to it";
        restart_with_saved_arguments();
    }
    Log(3) << "DEBUG: SelfUpgrade: not execute from cache, clean it.";
    fileops::remove(candidate);
}

void download(const std::string& sourceUrl) {
    Log(0) << "Getting new version of Tavix Installer...";
    try {
        const std::string dir = get_cache_dir();
        std::string base = urlDirName(sourceUrl);
        if (!base.empty() && base.back() != '/') base += '/';
        FileFetcher fetcher(base + required.binaryDirectory + "/", dir,
                            DownloadPolicy{Options::instance().downloadRetryCount});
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
            // Nothing unchecked is ever made executable.
            if (!sameFileContents(local, required.md5)) throw keyed_error(unsatisfied, "err_self_upgrade_no_md5sum");
            fileops::replace_contents_durably(local + ".md5sum", required.md5);
        }
        if (::chmod(local.c_str(), 0500) != 0)
            throw text_error(
                ErrorKind{ErrorClass::system, RetryAdvice::again, SystemState::stable, SupportAdvice::need},
                "Unable to change permissions on fresh Tavix Installer file.");
        if (!required.version.empty()) {
            const std::string found = get_binary_version(local);
            if (found != required.version) throw keyed_error(unsatisfied, "err_selfupg_avail_ver_too_low", found);
            Log(3) << "DEBUG: SelfUpgrade: just downloaded version is satisfy requires from product's config";
        }
    } catch (error& e) {
        e.addLine(unsatisfied) << format_message("err_unable_to_satisfy_version", required.version);
        throw;
    }
    Log(0) << "Getting done, Tavix Installer is ready to restart.";
}

char** get_arguments_with_state(const std::string& state, const SourceUrl& source, const std::string& target,
                                const Downloader::Proxy& proxy, BuildManager* builds) {
    Log(3) << "DEBUG: SelfUpgrade::get_arguments_with_state entry.";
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
    Log(0) << "Doing restart of Tavix Installer...";
    const std::string path = get_cache_dir() + find_cached_binaries();
    arguments[0] = ::strdup(path.c_str());
    {
        Log line(3);
        line << "DEBUG: try to do execv with following args:";
        for (char** a = arguments; *a; ++a) line << " '" << *a << "'";
    }
    ::execv(path.c_str(), arguments);
    std::cerr << "Can't re-run Omnisetup: " << std::strerror(errno) << std::endl;
    ::_exit(1);
}

void restart_with_saved_arguments() {
    restartArguments.clear();
    for (int i = 0; i < saved_argc; ++i) addArgument(saved_argv[i]);
    restartArguments.push_back(nullptr);
    restart(restartArguments.data());
}

namespace testing {
void reset() { required = Required(); }
std::string required_version() { return required.version; }
}  // namespace testing

}  // namespace SelfUpgrade
