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
#include <vector>

#include <boost/program_options/errors.hpp>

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

// Builds the store from the files of the scratch home and the arguments after the
// program name, as a run does. The store it replaces is no longer referred to, so
// it goes. The `error` of a bad file or argument is the reader's answer, and so is
// the option library's own error; any other exception escapes as a finding. Says
// whether the store was built from everything given.
inline bool rebuild_store(const std::vector<std::string>& args, Options*& store) {
    static Options* previous = nullptr;
    for (std::string* o : {&Opsys::overrideName, &Opsys::overrideVendor, &Opsys::overrideVersion, &Opsys::overrideArch,
                           &Opsys::overrideEnvironment})
        o->clear();
    std::vector<std::string> words{"installer"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    bool whole = false;
    try {
        Options::rebuildForTesting(static_cast<int>(words.size()), argv.data());
        whole = true;
    } catch (const error& e) {
        refuse_internal(e);
    } catch (const boost::program_options::error&) {
    }
    delete previous;
    previous = &Options::instance();
    store = previous;
    return whole;
}

inline Options& rebuild_store() {
    Options* store = nullptr;
    rebuild_store({}, store);
    return *store;
}

}  // namespace fuzz
