#pragma once

// A shared library opened when a run first needs it instead of at start-up. The
// dynamic loader's work for a library and everything it pulls in is most of what a
// short run (the version, help, the status query) costs, and most runs never touch
// the downloader or the RPM reader; so the few layers that need a large library open
// it by its soname here and bind the entry points they call.
//
// A library is never closed: the ones opened this way keep process-wide state (a
// global initialisation, a read configuration, handlers registered at exit) that
// would point nowhere once it was unmapped.

#include <optional>
#include <string>

#include "common/messagestore/Said.h"

class SharedLibrary {
public:
    // Where `bind` looks a name up. `own`: in this library and what it loads, apart
    // from the rest of the process. `process`: the library joins the process's global
    // scope and names are found there first, as for a linked library, so a library
    // preloaded to stand in for it (a test's PAM stand-in) still does.
    enum class Scope { own, process };

    // Opens `soname` with every symbol bound now, so a missing one fails here and not
    // in the middle of a transfer. When the loader refuses, raises a system error of
    // `failure` with the loader's reason, which names the library, in brackets after it.
    SharedLibrary(std::string soname, Said failure, Scope scope = Scope::own);
    // Opens `soname` for a run that does without it where it is missing, as without a
    // nicety it gives: nothing is raised. Where the loader refuses the library it stays
    // closed (`opened`), where it has no function of a name `bind` leaves the entry
    // null; the loader's reason goes to the debug log.
    struct DoWithout {};
    SharedLibrary(std::string soname, DoWithout);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Points `entry` at the library's function `name`; raises the failure of the
    // constructor, naming the library and the function, when it has none.
    template <typename Function>
    void bind(Function*& entry, const char* name) const {
        static_assert(sizeof(Function*) == sizeof(void*), "a function address fits an object address");
        void* found = address(name);
        // POSIX guarantees the conversion that ISO C++ leaves to the platform.
        static_assert(sizeof entry == sizeof found);
        __builtin_memcpy(&entry, &found, sizeof entry);
    }

    const std::string& soname() const { return name; }
    bool opened() const { return handle != nullptr; }

private:
    void* address(const char* symbol) const;

    std::string name;
    std::optional<Said> failure;  // none for a library the run does without
    Scope scope;
    void* handle = nullptr;
};

// The process's one table of a library's entry points, made on the first call: opens
// `soname` (raising `makeFailure()` as the constructor above does) and lets
// `bindAll(library, table)` fill a fresh table, binding every entry and doing any
// once-per-process set-up the library asks for. The statics make the first call
// happen on one thread while the others wait, and keep nothing when opening or a
// bind raises, so the next call tries again. Each library has a table type of its
// own, which keeps the statics apart.
template <typename Api, typename MakeFailure, typename BindAll>
const Api& open_once(const char* soname, MakeFailure makeFailure, BindAll bindAll) {
    static const Api api = [&] {
        static const SharedLibrary library(soname, makeFailure());
        Api table{};
        bindAll(library, table);
        return table;
    }();
    return api;
}

// The same for a library the run does without where it is missing: null when the
// library or one of the entries is, for the rest of the process (the loader's reason
// in the debug log once). `bindAll(library, table)` binds every entry and answers
// whether each was found.
template <typename Api, typename BindAll>
const Api* open_once_where_present(const char* soname, BindAll bindAll) {
    static const std::optional<Api> api = [&]() -> std::optional<Api> {
        static const SharedLibrary library(soname, SharedLibrary::DoWithout{});
        Api table{};
        if (!library.opened() || !bindAll(library, table)) return std::nullopt;
        return table;
    }();
    return api ? &*api : nullptr;
}
