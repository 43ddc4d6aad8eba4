#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/SharedLibrary.h"

namespace {
error failure() { return text_error(errkind::system, "The library could not be loaded"); }

std::string raisedBy(const std::function<void()>& action) {
    try {
        action();
    } catch (const error& e) {
        EXPECT_EQ(e.kind(), errkind::system);
        return e.getMessage();
    }
    ADD_FAILURE() << "nothing raised";
    return {};
}
}  // namespace

TEST(SharedLibrary, BoundEntryPointsCallTheLibrary) {
    const SharedLibrary libc("libc.so.6", failure());
    std::size_t (*length)(const char*) = nullptr;
    libc.bind(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("seven c"), 7u);
    EXPECT_EQ(libc.soname(), "libc.so.6");
}

// The operator sees which library is missing and the error the caller chose, so a
// host without the package learns what to install.
TEST(SharedLibrary, MissingLibraryOrFunctionIsNamedInTheCallersError) {
    struct Case {
        const char* soname;
        const char* function;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"libomnisetup-absent.so.1", nullptr, {"The library could not be loaded: ", "libomnisetup-absent.so.1"}},
        {"libc.so.6", "omnisetup_absent_function",
         {"The library could not be loaded: ", "libc.so.6", "omnisetup_absent_function"}},
    };
    for (const Case& c : cases) {
        const std::string message = raisedBy([&] {
            const SharedLibrary library(c.soname, failure());
            void (*entry)() = nullptr;
            if (c.function) library.bind(entry, c.function);
        });
        for (const std::string& part : c.named)
            EXPECT_NE(message.find(part), std::string::npos) << c.soname << ": " << message;
    }
}
