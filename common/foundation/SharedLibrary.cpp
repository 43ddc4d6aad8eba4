#include "common/foundation/SharedLibrary.h"

#include <dlfcn.h>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"

SharedLibrary::SharedLibrary(std::string soname, Said failureToRaise, Scope scope)
    : name(std::move(soname)), failure(std::move(failureToRaise)), scope(scope) {
    handle = ::dlopen(name.c_str(), RTLD_NOW | (scope == Scope::process ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!handle) {
        throw text_error(errkind::system, said_with_cause(*failure, SystemCause::ofLoader(name)));
    }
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
    if (!found && failure) {
        throw text_error(errkind::system, said_with_cause(*failure, SystemCause::ofLoader(symbol)));
    }
    return found;
}
