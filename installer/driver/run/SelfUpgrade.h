#pragma once

#include <functional>
#include <string>

#include "installer/download/DownloadPolicy.h"

class BuildManager;
class SourceUrl;
class TiXmlElement;

// Keeps the running installer at the exact version the catalogue demands: loading
// stops with NeedSelfUpgrade, the flow fetches the demanded binary into a private
// cache and replaces the process by it; at the next start a newer binary waiting
// in the cache is used at once. The cache is used only while it is a real folder of
// root's that root alone may write, and a run upgrades itself at most once.
namespace SelfUpgrade {

// Not an error: the flows catch it to fetch and restart, and nothing may report it.
struct NeedSelfUpgrade {};

// At start (unless self-upgrade is disabled): may replace the process.
void run_cached();
// Called with the root element of each catalogue file, product file and build
// description; raises NeedSelfUpgrade when another installer version is demanded,
// and an error naming both demands when this process is already the answer to one.
// Unless upgradeAllowed (the run disabled self-upgrade), a demand is only logged.
void check_required_OM_version(const TiXmlElement* root, bool upgradeAllowed = true);
// Fetches the demanded binary into the cache and checks it, trying as the run's
// downloads do.
void download(const std::string& sourceUrl, const DownloadPolicy& downloads);
// The saved command line with the state of the wizard appended; null-terminated.
char** get_arguments_with_state(const std::string& state, const SourceUrl& source, const std::string& target,
                                const DownloadProxy& proxy, BuildManager* builds);
// Runs the cached binary through the descriptor its checks read; an error when the
// cache or the binary does not pass them, or when a termination was asked for.
[[noreturn]] void restart(char** arguments);
// restart with the command line the process was started with.
[[noreturn]] void restart_with_saved_arguments();

std::string get_cache_dir();
std::string get_binary_name();
std::string find_cached_binaries();
std::string get_binary_version(const std::string& path);
std::string check_md5sum(const std::string& md5sumPath);

// The installer's own version as the catalogue's demand is compared with it.
const char* installer_version();

namespace testing {
// Forgets the demand read so far.
void reset();
std::string required_version();
std::string required_binary_name();
std::string required_binary_directory();
std::string required_md5();
// Called after the last check, right before the process is replaced.
void setBeforeStart(std::function<void()> step);
}  // namespace testing

}  // namespace SelfUpgrade
