#include "support/SampleCatalogue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "common/foundation/ShellQuote.h"
#include "support/Scratch.h"

namespace testsupport {

const std::string& sampleCatalogue() {
    static std::unique_ptr<ScratchDir> dir;
    static std::string root;
    static int status = 0;
    if (!dir) {
        dir = std::make_unique<ScratchDir>("omnisetup-sample");
        // APT reads local repositories as its own unprivileged user.
        ::chmod(dir->path.c_str(), 0755);
        root = dir->path + "/cat/";
        const std::string script = std::string(OMNISETUP_SOURCE_DIR) + "/scripts/make-sample-catalogue";
        status = std::system((shell_quote(script) + " " + shell_quote(root) + " >/dev/null").c_str());
    }
    if (status != 0) ADD_FAILURE() << "make-sample-catalogue failed with status " << status;
    return root;
}

}  // namespace testsupport
