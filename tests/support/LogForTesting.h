#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/foundation/Log.h"
#include "common/messagestore/Said.h"
#include "common/messagestore/SaidSources.h"

// The log's own tests write lines of every level and kind with any text, to see where
// each part goes: the program itself says a line at those levels only through the
// catalogue (Log::say) or as a command's output (Log::commandOutput). Said.h and Log.h
// let these seams in only where OMNISETUP_TEST_SEAMS is defined, which the test
// programs alone are compiled with (tests/CMakeLists.txt).
struct SaidForTesting {
    static Said text(std::string text) { return Said(std::move(text)); }
    // A release's caution as if the catalogue's vendor had written it.
    static VendorText vendor(std::string text) { return VendorText(std::move(text)); }
    // A value a question offers as if a setting held it.
    static SettingValue setting(std::string text) { return SettingValue(std::move(text)); }
    // What a command would have written, as if the command runner had collected it.
    static CommandOutput command(const std::string& text) {
        CommandOutput output;
        output.collected_ << text;
        return output;
    }
    // What a page would show of a text that may be nothing: empty then.
    static std::string shown(const std::optional<Said>& text) { return text ? text->text() : std::string(); }
};

// A line of any level that takes anything, streamed as a debug line is.
class LogLineForTesting : public DebugLog {
public:
    explicit LogLineForTesting(int level, bool newline = true) : DebugLog(level, newline) {}
    LogLineForTesting(int level, Log::Kind kind) : DebugLog(level, kind) {}
};

// A command's bytes as a runner echoes them while the command runs, in chunks that need
// not end a line (Log::commandBytes, which only the runners reach).
inline void commandBytesForTesting(Log::Level level, const std::string& bytes) {
    LogLineForTesting(level, Log::raw).writeRaw(bytes.data(), bytes.size());
}
