#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "common/foundation/Log.h"
#include "common/foundation/Said.h"

// The log's own tests write lines of every level and kind with any text, to see where
// each part goes: the program itself says a line at those levels only through the
// catalogue (Log::say) or as a command's output (Log::commandOutput).
struct SaidForTesting {
    static Said text(std::string text) { return Said(std::move(text)); }
};

class LogLineForTesting {
public:
    explicit LogLineForTesting(int level, bool newline = true) : line(level, newline) {}
    LogLineForTesting(int level, Log::Kind kind) : line(level, kind) {}

    template <typename T>
    LogLineForTesting& operator<<(const T& value) {
        line.put(value);
        return *this;
    }
    LogLineForTesting& writeRaw(const char* bytes, std::size_t length) {
        line.writeRaw(bytes, length);
        return *this;
    }

private:
    Log line;
};
