#include "common/foundation/SharedLibrary.h"

#include <dlfcn.h>

#include <optional>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"

namespace {
// The caller's failure, with the loader's cause where it gave one (it names the file or
// the symbol).
[[noreturn]] void raiseLoaderFailure(const Said& failure) {
    const std::optional<SystemCause> cause = SystemCause::ofLoader();
    throw text_error(errkind::system, cause ? said_with_cause(failure, *cause) : failure);
}
}  // namespace

SharedLibrary::SharedLibrary(std::string soname, Said failureToRaise, Scope scope)
    : name(std::move(soname)), failure(std::move(failureToRaise)), scope(scope) {
    handle = ::dlopen(name.c_str(), RTLD_NOW | (scope == Scope::process ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!handle) raiseLoaderFailure(*failure);
}

SharedLibrary::SharedLibrary(std::string soname, DoWithout) : name(std::move(soname)), scope(Scope::own) {
    // A library the run does without where missing leaves no line of its own: the log
    // lays its lines out with the line breaker, which opens a library through here.
    handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* SharedLibrary::address(const char* symbol) const {
    if (!handle) return nullptr;
    ::dlerror();
    void* found = ::dlsym(scope == Scope::process ? RTLD_DEFAULT : handle, symbol);
    if (!found && failure) raiseLoaderFailure(*failure);
    return found;
}
