#pragma once

#include <cstddef>
#include <string>

namespace pageserver::kit {

// Everything that guards the web wizard (session ids, CSRF tokens, the certificate's
// serial) is drawn from the kernel's generator: a time-seeded rand() would let anyone
// who sees one cookie compute the operator's next session.
void secureRandomBytes(unsigned char* bytes, std::size_t count);

// count lower-case letters, each equally likely (bytes past the largest multiple of
// 26 are thrown away instead of skewing the letters by a modulo).
std::string secureRandomLetters(std::size_t count);

// A random (version 4) UUID in its 36-character lower-case text form.
std::string secureRandomUuid();

}  // namespace pageserver::kit
