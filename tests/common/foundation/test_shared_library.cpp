#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/SharedLibrary.h"
#include "support/LogForTesting.h"

namespace {
Said failure() { return SaidForTesting::text("The library could not be loaded"); }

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
        {"libomnisetup-absent.so.1", nullptr, {"The library could not be loaded (", "libomnisetup-absent.so.1"}},
        {"libc.so.6",
         "omnisetup_absent_function",
         {"The library could not be loaded (", "libc.so.6", "omnisetup_absent_function"}},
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

namespace {
// Tables of their own for the tests below, each with its own statics, and how often
// their binding ran.
struct LengthTable {
    std::size_t (*length)(const char*);
};
int lengthBinds = 0;
const LengthTable& lengthTable() {
    return open_once<LengthTable>("libc.so.6", failure, [](const SharedLibrary& library, LengthTable& table) {
        ++lengthBinds;
        library.bind(table.length, "strlen");
    });
}

struct AbsentTable {
    void (*entry)();
};
int absentBinds = 0;
const AbsentTable& absentTable() {
    return open_once<AbsentTable>("libc.so.6", failure, [](const SharedLibrary& library, AbsentTable& table) {
        ++absentBinds;
        library.bind(table.entry, "omnisetup_absent_function");
    });
}

struct UnopenedTable {
    void (*entry)();
};
const UnopenedTable& unopenedTable() {
    return open_once<UnopenedTable>(
        "libomnisetup-absent.so.1", failure,
        [](const SharedLibrary& library, UnopenedTable& table) { library.bind(table.entry, "anything"); });
}
}  // namespace

// One table for the process, bound on the first call only.
TEST(SharedLibrary, OpenOnceBindsTheTableOnTheFirstCallOnly) {
    const LengthTable& first = lengthTable();
    EXPECT_EQ(&lengthTable(), &first);
    EXPECT_EQ(lengthBinds, 1);
    ASSERT_NE(first.length, nullptr);
    EXPECT_EQ(first.length("seven c"), 7u);
}

// A failed first call keeps nothing: the next call opens and binds again and raises
// the same error, naming what is missing.
TEST(SharedLibrary, OpenOnceTriesAgainAfterAFailure) {
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const std::string message = raisedBy([] { absentTable(); });
        EXPECT_EQ(message.rfind("The library could not be loaded (", 0), 0u) << message;
        EXPECT_NE(message.find("libc.so.6: undefined symbol: omnisetup_absent_function)"), std::string::npos)
            << message;
        EXPECT_EQ(absentBinds, attempt);
        const std::string unopened = raisedBy([] { unopenedTable(); });
        EXPECT_NE(unopened.find("The library could not be loaded ("), std::string::npos) << unopened;
        EXPECT_NE(unopened.find("libomnisetup-absent.so.1"), std::string::npos) << unopened;
    }
}

namespace {
// Tables of libraries the run does without where they are missing, and how often their
// binding ran.
struct PresentTable {
    std::size_t (*length)(const char*);
};
int presentBinds = 0;
const PresentTable* presentTable() {
    return open_once_where_present<PresentTable>("libc.so.6", [](const SharedLibrary& library, PresentTable& table) {
        ++presentBinds;
        library.bind(table.length, "strlen");
        return table.length != nullptr;
    });
}

struct MissingFunctionTable {
    std::size_t (*length)(const char*);
    void (*absent)();
};
int missingFunctionBinds = 0;
const MissingFunctionTable* missingFunctionTable() {
    return open_once_where_present<MissingFunctionTable>("libc.so.6",
                                                         [](const SharedLibrary& library, MissingFunctionTable& table) {
                                                             ++missingFunctionBinds;
                                                             library.bind(table.length, "strlen");
                                                             library.bind(table.absent, "omnisetup_absent_function");
                                                             return table.length && table.absent;
                                                         });
}

struct MissingLibraryTable {
    void (*entry)();
};
int missingLibraryBinds = 0;
const MissingLibraryTable* missingLibraryTable() {
    return open_once_where_present<MissingLibraryTable>("libomnisetup-absent.so.1",
                                                        [](const SharedLibrary& library, MissingLibraryTable& table) {
                                                            ++missingLibraryBinds;
                                                            library.bind(table.entry, "anything");
                                                            return table.entry != nullptr;
                                                        });
}
}  // namespace

// A library the run does without: its table where it is there, bound once; none where
// it or a function is missing, without a word to the operator or a second try.
TEST(SharedLibrary, ALibraryTheRunDoesWithoutGivesNoTableWhereItIsMissing) {
    for (int call = 1; call <= 2; ++call) {
        const PresentTable* present = presentTable();
        ASSERT_NE(present, nullptr);
        EXPECT_EQ(present->length("seven c"), 7u);
        EXPECT_EQ(presentBinds, 1);
        EXPECT_EQ(missingFunctionTable(), nullptr);
        EXPECT_EQ(missingFunctionBinds, 1);
        EXPECT_EQ(missingLibraryTable(), nullptr);
        EXPECT_EQ(missingLibraryBinds, 0);
    }
    const SharedLibrary absent("libomnisetup-absent.so.1", SharedLibrary::DoWithout{});
    EXPECT_FALSE(absent.opened());
}
