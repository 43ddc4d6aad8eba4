#include "installer/pkgmanager/GpgKeyManager.h"

#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Process.h"
#include "common/foundation/ShellQuote.h"

const char* const aptLegacyKeyringPath = "/etc/apt/trusted.gpg";
const char* const aptTrustedPartsKeyringPath = "/etc/apt/trusted.gpg.d/tavix.gpg";
const char* const aptKeyringsKeyringPath = "/etc/apt/keyrings/tavix.gpg";

bool isCommandAvailable(const std::string& program) {
    try {
        return check_exit_status("command -v " + shell_quote(program), false, false) == 0;
    } catch (const error&) {
        // A shell that cannot start finds nothing either.
        return false;
    }
}

GpgKeyManager::~GpgKeyManager() = default;

std::unique_ptr<GpgKeyManager> GpgKeyManager::create() { return create(Opsys()); }

std::unique_ptr<GpgKeyManager> GpgKeyManager::create(const Opsys& host) {
    if (host.isDebian()) return std::make_unique<AptGpgKeyManager>();
    if (host.isRedHat()) return std::make_unique<YumGpgKeyManager>();
    throw text_error(ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                     "GpgKeyManager is not implemented for current OS");
}
