#pragma once

// What the two option-file targets share: a scratch home for the store to read its
// files from, and a store rebuilt from it for each input.

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzSupport.h"
#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "installer/options/Options.h"

namespace fuzz {

// A fresh home under the temporary folder, removed when the run ends. The name is
// never freed: the removal at exit runs after static objects are gone.
inline const std::string& scratch_home() {
    static const std::string* const home = [] {
        auto* dir = new std::string((std::filesystem::temp_directory_path() / "omnisetup-fuzz-XXXXXX").string());
        FUZZ_CHECK(mkdtemp(&(*dir)[0]) != nullptr);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratch_home(), ignored);
        });
        return dir;
    }();
    return *home;
}

inline void set_up_options() {
    quiet_log();
    for (const char* name :
         {"XDG_CONFIG_HOME", "WEB_SECRET", "TAVIX_INSTALLER_DEBUG", "OM_WEB_UI_DEFAULT_PAGE_OVERRIDE"})
        unsetenv(name);
    Options::setHomeDirForTesting(scratch_home());
}

inline void write_home_file(const std::string& relative, const std::string& content) {
    const std::filesystem::path path = std::filesystem::path(scratch_home()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Builds the store from the files of the scratch home as a run without arguments
// does. The store it replaces is no longer referred to, so it goes. The `error`
// of a bad file is the reader's answer; any other exception escapes as a finding.
inline Options& rebuild_store() {
    static Options* previous = nullptr;
    for (std::string* o : {&Opsys::overrideName, &Opsys::overrideVendor, &Opsys::overrideVersion, &Opsys::overrideArch,
                           &Opsys::overrideEnvironment})
        o->clear();
    char arg0[] = "installer";
    char* argv[] = {arg0, nullptr};
    try {
        Options::rebuildForTesting(1, argv);
    } catch (const error&) {
    }
    delete previous;
    previous = &Options::instance();
    return *previous;
}

}  // namespace fuzz
