#pragma once

#include <string>

// The version under which rpm records an armoured public key once it is imported
// (the package gpg-pubkey-<version>-<release>): the last eight hexadecimal digits,
// lower case, of the primary key's ID, worked out by rpm's own library so that it
// always names the key as rpm does. A text rpm cannot read as a public key raises
// errkind::badText.
std::string rpm_pubkey_version(const std::string& armoredKey);
