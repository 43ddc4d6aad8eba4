#include "installer/webui/kit/WebLibraries.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/SharedLibrary.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/webui/kit/ServerLog.h"

#if OMNISETUP_WEB_LIBRARY_STUBS
// The stubs' tables, written by cmake/WebLibraryStubs.cmake into the stubs' own archive
// (webui_library_stubs), linked after every archive that calls the libraries.
extern "C" {
extern const std::uint32_t omnisetup_web_stub_count __attribute__((visibility("hidden")));
extern const unsigned char omnisetup_web_stub_libraries[] __attribute__((visibility("hidden")));
extern const char omnisetup_web_stub_names[] __attribute__((visibility("hidden")));
extern void* omnisetup_web_stub_slots[] __attribute__((visibility("hidden")));
void* omnisetup_web_stub_resolve(std::uint32_t index) noexcept __attribute__((visibility("hidden")));
}
#endif

namespace pageserver::kit {

namespace {

std::array<std::string, 3>& sonames() {
    static std::array<std::string, 3> names = {OMNISETUP_SSL_SONAME, OMNISETUP_CRYPTO_SONAME, OMNISETUP_PAM_SONAME};
    return names;
}

std::mutex loadMutex;

#if OMNISETUP_WEB_LIBRARY_STUBS
Said missingLibrary(const std::string& soname) { return said(msg::err_web_library, soname); }

bool loaded = false;
#endif

}  // namespace

std::string set_web_library_soname_for_testing(int position, const std::string& soname) {
    std::lock_guard<std::mutex> lock(loadMutex);
    std::string& slot = sonames().at(static_cast<std::size_t>(position));
    std::string previous = slot;
    slot = soname;
    return previous;
}

void load_web_libraries() {
#if OMNISETUP_WEB_LIBRARY_STUBS
    std::lock_guard<std::mutex> lock(loadMutex);
    if (loaded) return;
    // Opened in the order of the stubs' library numbers; the loader keeps each one
    // mapped for the rest of the process (SharedLibrary), so a retry after a failure
    // only opens what is still missing.
    static std::array<const SharedLibrary*, 3> libraries{};
    for (std::size_t i = 0; i < libraries.size(); ++i)
        if (!libraries[i])
            libraries[i] = new SharedLibrary(sonames()[i], missingLibrary(sonames()[i]), SharedLibrary::Scope::process);
    // Every slot bound before any is published, so a stub either finds its function
    // or asks here and waits for this lock.
    std::vector<void*> bound(omnisetup_web_stub_count);
    const char* name = omnisetup_web_stub_names;
    for (std::uint32_t i = 0; i < omnisetup_web_stub_count; ++i) {
        libraries[omnisetup_web_stub_libraries[i]]->bind(bound[i], name);
        while (*name) ++name;
        ++name;
    }
    for (std::uint32_t i = 0; i < omnisetup_web_stub_count; ++i)
        __atomic_store_n(&omnisetup_web_stub_slots[i], bound[i], __ATOMIC_RELEASE);
    loaded = true;
#endif
}

}  // namespace pageserver::kit

#if OMNISETUP_WEB_LIBRARY_STUBS
// A stub whose slot is still empty: the libraries were not opened where the page
// server's work begins. Opens them now; a stub cannot raise, so a failure ends the
// process with the error's text instead of calling nowhere.
void* omnisetup_web_stub_resolve(std::uint32_t index) noexcept {
    try {
        pageserver::kit::load_web_libraries();
    } catch (const error& e) {
        std::string text = e.getMessage();
        Log::say(Log::info, said_error(e));
        if (!text.empty() && text.back() == '\n') text.pop_back();
        pageserver::kit::printKitMessage(text);
        ::_exit(1);
    } catch (...) {
        pageserver::kit::printKitMessage("Can't start build-in web-server");
        ::_exit(1);
    }
    return __atomic_load_n(&omnisetup_web_stub_slots[index], __ATOMIC_ACQUIRE);
}
#endif
