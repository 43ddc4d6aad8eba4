/*
 * Gives the option tests a scratch home, cleared process-wide values and shortcuts from argument
 * words to a built store or its failure. SetUp and TearDown bracket each store; tables call both
 * per row. A file the store should read must be written after SetUp and before parse.
 */
#include "installer/options/support_options.h"

#include <cstdlib>
#include <fstream>

#include <boost/filesystem.hpp>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "support/MessagesForTesting.h"

void OptionsTest::SetUp() {
    for (const char* name :
         {"XDG_CONFIG_HOME", "WEB_SECRET", "TAVIX_INSTALLER_DEBUG", "OM_WEB_UI_DEFAULT_PAGE_OVERRIDE"})
        unsetenv(name);
    // Table tests call SetUp again for each row: the previous row's home goes first.
    scratch.reset();
    // Assigning alone would build the new scratch store while the old one still lived, hence the
    // reset first.
    scratch = std::make_unique<testsupport::ScratchOptionStore>("omnisetup-options",
                                                                testsupport::ScratchOptionStore::later);
    home = scratch->path;
    xml_output = false;
    no_clear = false;
    xml_status_prefix = StatusPrefix::none;
    // These overrides outlive a store: without clearing, an --override-os-arch i686 row would
    // still hold i686 in the next.
    for (std::string* o : {&Opsys::overrideName, &Opsys::overrideVendor, &Opsys::overrideVersion, &Opsys::overrideArch,
                           &Opsys::overrideEnvironment})
        o->clear();
    Log::resetForTesting();
}

void OptionsTest::TearDown() { scratch.reset(); }

Options& OptionsTest::parse(const std::vector<std::string>& args) {
    std::vector<std::string> all{"installer"};
    all.insert(all.end(), args.begin(), args.end());
    return testsupport::rebuildOptions(all);
}

ParseFailure OptionsTest::parseFailure(const std::vector<std::string>& args) {
    // A parse that succeeds leaves thrown false and the text empty, so callers check thrown.
    ParseFailure f;
    try {
        parse(args);
    } catch (const error& e) {
        f.thrown = true;
        f.isError = true;
        f.text = e.getMessage();
    } catch (const std::exception& e) {
        f.thrown = true;
        f.text = e.what();
    }
    return f;
}

std::string OptionsTest::writeHomeFile(const std::string& relative, const std::string& content) {
    const std::string path = home + "/" + relative;
    boost::filesystem::create_directories(boost::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string OptionsTest::message(const char* key, const std::vector<std::string>& fields) {
    return format_text_list(MessagesForTesting::text(key), fields) + "\n";
}

std::string OptionsTest::logText() { return Log::preOpenBuffer.str(); }
