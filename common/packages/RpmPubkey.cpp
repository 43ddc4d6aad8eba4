/*
 * Has librpm parse an armoured key and formats the last four bytes of its key ID as text.
 */
#include "common/packages/RpmPubkey.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/RpmLibrary.h"

std::string rpm_pubkey_version(const std::string& armoredKey) {
    uint8_t* packets = nullptr;
    size_t length = 0;
    const pgpArmor armor = rpm_library().pgpParsePkts(armoredKey.c_str(), &packets, &length);
    // Frees the parsed packets on every way out, the throw included.
    const std::unique_ptr<uint8_t, void (*)(void*)> owned(packets, std::free);
    pgpKeyID_t keyId;
    if (armor != PGPARMOR_PUBKEY || rpm_library().pgpPubkeyKeyID(packets, length, keyId) != 0)
        throw keyed_error(errkind::badText, msg::err_gpg_not_armoured);
    // Eight digits and the terminating null: bytes 01 ab 00 ff give "01ab00ff".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", keyId[4], keyId[5], keyId[6], keyId[7]);
    return hex;
}
