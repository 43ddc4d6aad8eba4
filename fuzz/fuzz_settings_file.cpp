// The saved-settings file (options.ini): any text read as the store reads it, and
// the writer's quoting read back byte for byte by the reader.

#include <sstream>
#include <string>

#include "OptionsFuzz.h"
#include "installer/options/SettingsFile.h"

namespace {

// The line the writer makes for a value, read back by the reader's grammar.
void check_round_trip(const std::string& value) {
    const std::string quoted = settings_file::quoteValue(value);
    std::string back;
    FUZZ_CHECK(settings_file::unquoteValue(quoted, back));
    FUZZ_CHECK(back == value);
    std::istringstream line("some-id_1 = " + quoted + "\n");
    std::string name;
    FUZZ_CHECK(settings_file::parseLine(line, name, back, settings_file::SettingIds, true));
    FUZZ_CHECK(name == "some-id_1");
    FUZZ_CHECK(back == value);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::set_up_options();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text_of(data, size);
    check_round_trip(text);

    // unquoteValue is the exact inverse of quoteValue: what it accepts, quoteValue
    // writes back the same way up to the choice of escapes.
    std::string value;
    if (settings_file::unquoteValue(text, value)) check_round_trip(value);

    // Every value the reader takes from a line is written so that it reads back.
    std::istringstream in(text);
    std::string name;
    try {
        while (settings_file::parseLine(in, name, value, settings_file::SettingIds, true)) check_round_trip(value);
    } catch (const error&) {
    }

    fuzz::write_home_file(".omnisetup/options.ini", text);
    Options& store = fuzz::rebuild_store();
    for (const auto& product : store.componentSettings)
        for (const auto& setting : product.second) check_round_trip(setting.second);
    return 0;
}
