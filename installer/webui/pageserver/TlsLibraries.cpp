#include "installer/webui/pageserver/TlsLibraries.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "common/foundation/UniqueFd.h"

namespace tls_library_ssl {
extern const unsigned char bytes[];
extern const std::size_t size;
}  // namespace tls_library_ssl
namespace tls_library_crypto {
extern const unsigned char bytes[];
extern const std::size_t size;
}  // namespace tls_library_crypto

namespace pageserver {
namespace {

// The loader keeps a library it has opened under the name it was opened by and under
// its own name (its soname); a later dlopen of "libssl.so" finds it by the latter.
// The memory file stays open in `file` until the caller has loaded all of them.
bool loadFromMemory(const char* name, const unsigned char* bytes, std::size_t size, UniqueFd& file,
                    std::string& reason) {
    file.reset(::memfd_create(name, MFD_CLOEXEC));
    if (!file) {
        reason = std::string("memfd_create: ") + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(file.get(), bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = std::string("write: ") + std::strerror(errno);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const std::string path = "/proc/self/fd/" + std::to_string(file.get());
    if (::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL) == nullptr) {
        const char* why = ::dlerror();
        reason = std::string(name) + ": " + (why ? why : "dlopen failed");
        return false;
    }
    return true;
}

}  // namespace

bool loadTlsLibraries(std::string& reason) {
    static bool loaded = false;
    if (loaded) return true;
    // Both memory files are open together: the loader tells libraries apart by path,
    // and a reused descriptor number would look like the library already loaded.
    UniqueFd crypto, ssl;
    if (!loadFromMemory("libcrypto.so", tls_library_crypto::bytes, tls_library_crypto::size, crypto, reason))
        return false;
    if (!loadFromMemory("libssl.so", tls_library_ssl::bytes, tls_library_ssl::size, ssl, reason)) return false;
    loaded = true;
    return true;
}

}  // namespace pageserver
