#pragma once

#include <string>

namespace pageserver {

// Makes OpenSSL loadable for the HTTP library, which opens it by the development
// names "libssl.so" and "libcrypto.so" and asks for a function OpenSSL 3 exports under
// another name. Two tiny libraries of ours, carried in the program, take those names
// over the real OpenSSL; they are loaded from memory, so nothing is written to disk.
// Once per process, before the HTTP library starts; false (with the reason) when the
// libraries cannot be loaded.
bool loadTlsLibraries(std::string& reason);

}  // namespace pageserver
