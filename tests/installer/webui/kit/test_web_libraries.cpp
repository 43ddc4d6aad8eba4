// The libraries only the page server uses are opened when its work begins: one that
// cannot be loaded is an error that names it, both where the work begins and from a
// stub called before that, never a call into nothing. Each case runs in a fresh
// process (a death test run afresh), as a real run opens the libraries once.

#include <gtest/gtest.h>
#include <openssl/err.h>

#include <cstdio>
#include <string>

#include "common/foundation/Error.h"
#include "installer/webui/kit/WebLibraries.h"

namespace {

#if OMNISETUP_WEB_LIBRARY_STUBS
const char* const absentSoname = "libomnisetup-absent.so.7";

class WebLibraries : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(WebLibraries, AMissingLibraryIsAnErrorThatNamesIt) {
    // TLS, crypto, PAM: whichever is missing is the one named.
    for (int position : {0, 1, 2}) {
        SCOPED_TRACE(position);
        EXPECT_EXIT(
            {
                pageserver::kit::set_web_library_soname_for_testing(position, absentSoname);
                try {
                    pageserver::kit::load_web_libraries();
                } catch (const error& e) {
                    std::fputs(e.getMessage().c_str(), stderr);
                    std::exit(3);
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(3), "Can't start the built-in web server: it needs libomnisetup-absent\\.so\\.7 \\(libomnisetup-absent\\.so\\.7: ");
    }
}

TEST_F(WebLibraries, AFailedOpeningIsTriedAgain) {
    EXPECT_EXIT(
        {
            const std::string pam = pageserver::kit::set_web_library_soname_for_testing(2, absentSoname);
            bool refused = false;
            try {
                pageserver::kit::load_web_libraries();
            } catch (const error&) {
                refused = true;
            }
            pageserver::kit::set_web_library_soname_for_testing(2, pam);
            pageserver::kit::load_web_libraries();
            // Bound now: the stub reaches the library's function.
            ERR_clear_error();
            std::exit(refused && ERR_get_error() == 0 ? 4 : 5);
        },
        ::testing::ExitedWithCode(4), "");
}

TEST_F(WebLibraries, AStubCalledFirstEndsTheProcessWithTheErrorInsteadOfCrashing) {
    EXPECT_EXIT(
        {
            pageserver::kit::set_web_library_soname_for_testing(0, absentSoname);
            ERR_clear_error();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "Can't start the built-in web server: it needs libomnisetup-absent\\.so\\.7");
}

TEST_F(WebLibraries, AStubCalledFirstOpensTheLibrariesItself) {
    EXPECT_EXIT(
        {
            ERR_clear_error();
            std::exit(ERR_get_error() == 0 ? 6 : 7);
        },
        ::testing::ExitedWithCode(6), "");
}
#endif

}  // namespace
