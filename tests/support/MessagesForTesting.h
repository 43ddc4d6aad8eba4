#pragma once

#include <string>

#include "common/messagestore/Messages.h"

// The catalogues' own checks read every key of every language by its name, as the
// catalogue tables list them, and a few tests look up a name no catalogue holds to see
// what the store answers: the program itself names a key only by its constant
// (msg::install_ok). Messages.h lets this seam in only where OMNISETUP_TEST_SEAMS is
// defined, which the test programs alone are compiled with (tests/CMakeLists.txt).
struct MessagesForTesting {
    static const std::string& text(const char* key) { return Messages::lookup(key); }
    static const std::string& text(const std::string& key) { return Messages::lookup(key.c_str()); }
    static const std::string& textIn(const std::string& locale, const std::string& key) {
        return Messages::lookupIn(locale, key.c_str());
    }
};
