#include "common/foundation/SharedLibrary.h"

#include <dlfcn.h>

namespace {
// The loader's text of its last failure in this thread; it names the file it could
// not open or the library that failed to load with it.
std::string loaderReason() {
    const char* reason = ::dlerror();
    return reason ? reason : "unknown reason";
}
}  // namespace

SharedLibrary::SharedLibrary(std::string soname, error failureToRaise, Scope scope)
    : name(std::move(soname)), failure(std::move(failureToRaise)), scope(scope) {
    handle = ::dlopen(name.c_str(), RTLD_NOW | (scope == Scope::process ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!handle) {
        error raised = failure;
        raised << ": " << loaderReason();
        throw raised;
    }
}

void* SharedLibrary::address(const char* symbol) const {
    ::dlerror();
    void* found = ::dlsym(scope == Scope::process ? RTLD_DEFAULT : handle, symbol);
    if (!found) {
        error raised = failure;
        raised << ": " << name << " has no " << symbol;
        throw raised;
    }
    return found;
}
