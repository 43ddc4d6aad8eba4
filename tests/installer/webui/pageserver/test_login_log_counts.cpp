#include <gtest/gtest.h>

#include <string>

#include "common/foundation/Messages.h"
#include "installer/webui/kit/ServerLog.h"
#include "installer/webui/login/LoginLimit.h"
#include "support/LogCapture.h"
#include "support/LogForTesting.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// The count of lines held back chooses its text by the plural rule of the log's language,
// not by English's one-or-more: Czech writes "2 další řádky" but "5 dalších řádků".
TEST(LoginLimitLog, TheLinesHeldBackAgreeWithTheirCount) {
    const struct {
        const char* locale;
        unsigned held;
        const char* reads;
    } rows[] = {
        {"en_US", 1, "Web login: 1 more line about logins was held back in the last 60 seconds."},
        {"en_US", 2, "Web login: 2 more lines about logins were held back in the last 60 seconds."},
        {"cs_CZ", 2, "Webové přihlášení: 2 další řádky o\u00A0přihlášeních byly zadrženy za posledních 60\u00A0s."},
        {"cs_CZ", 5, "Webové přihlášení: 5 dalších řádků o\u00A0přihlášeních bylo zadrženo za posledních 60\u00A0s."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + ", " + std::to_string(row.held));
        // The console's language is another: the log's own decides.
        Messages::setLocale("en_US");
        setServerLogLocale(row.locale);
        long seconds = 1000000;
        LoginLimit limit([&seconds] { return timeval{seconds, 0}; });
        testsupport::LogFile log;
        // The first line about the client is written, the next ones held back; the count
        // comes out a period later, with the next line written.
        for (unsigned i = 0; i <= row.held; ++i) limit.log("token", "192.0.2.1", SaidForTesting::text("line about the client"));
        seconds += LoginLimit::logPeriodSeconds;
        limit.log("token", "192.0.2.1", SaidForTesting::text("line about the client"));
        const std::string text = log.text();
        EXPECT_NE(text.find(row.reads), std::string::npos) << text;
    }
    setServerLogLocale(std::string());
}

}  // namespace
