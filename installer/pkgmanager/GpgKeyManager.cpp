/*
 * Chooses the key manager that fits the host's package system, and defines the APT keyring paths
 * and the program lookup.
 */
#include "installer/pkgmanager/GpgKeyManager.h"

#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Process.h"
#include "common/foundation/ProgramPath.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"

const char* const aptLegacyKeyringPath = "/etc/apt/trusted.gpg";
const char* const aptTrustedPartsKeyringPath = "/etc/apt/trusted.gpg.d/tavix.gpg";
const char* const aptKeyringsKeyringPath = "/etc/apt/keyrings/tavix.gpg";

bool isCommandAvailable(const std::string& program) {
    const std::string path = find_program(program);
    return !path.empty() && is_executable_file(path);
}

GpgKeyManager::~GpgKeyManager() = default;

std::unique_ptr<GpgKeyManager> GpgKeyManager::create() { return create(Opsys()); }

// There is no fallback manager: a host of neither family raises. The APT choice can raise too,
// since its constructor looks for a gpg program and makes a temporary home.
std::unique_ptr<GpgKeyManager> GpgKeyManager::create(const Opsys& host) {
    if (host.isDebian()) return std::make_unique<AptGpgKeyManager>();
    if (host.isRedHat()) return std::make_unique<YumGpgKeyManager>();
    throw keyed_error(ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                      msg::err_gpg_os_unsupported);
}
