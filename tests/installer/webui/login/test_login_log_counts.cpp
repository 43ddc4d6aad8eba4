#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common/messagestore/Messages.h"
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
        {"cs_CZ", 2, "Webové přihlášení: 2 další řádky o\u00A0přihlášeních byly za posledních 60\u00A0s vynechány."},
        {"cs_CZ", 5, "Webové přihlášení: 5 dalších řádků o\u00A0přihlášeních bylo za posledních 60\u00A0s vynecháno."},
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

// The seconds a refused or a turned-away client is told to wait choose their text by the
// log language's rule too: Romanian "1 secundă", "2 secunde", "20 de secunde".
TEST(LoginLimitLog, TheSecondsToWaitAgreeWithTheirCount) {
    const struct {
        const char* locale;
        long wait;
        const char* refused;
        const char* busy;
    } rows[] = {
        {"en_US", 1, "checked again in 1 second.", "told to come back in 1 second."},
        {"en_US", 2, "checked again in 2 seconds.", "told to come back in 2 seconds."},
        {"ro_RO", 1, "verificate din nou peste 1 secundă.", "rugat să încerce din nou peste 1 secundă."},
        {"ro_RO", 2, "verificate din nou peste 2 secunde.", "rugat să încerce din nou peste 2 secunde."},
        {"ro_RO", 20, "verificate din nou peste 20 de secunde.", "rugat să încerce din nou peste 20 de secunde."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + ", " + std::to_string(row.wait));
        Messages::setLocale("en_US");
        setServerLogLocale(row.locale);
        long seconds = 1000000;
        LoginLimit limit([&seconds] { return timeval{seconds, 0}; });
        testsupport::LogFile log;
        // Locked by its failures, the address is refused until the lock runs out. A
        // second apart, the tries stay below the ceiling of checks a second.
        for (unsigned i = 0; i < LoginLimit::maxFailures; ++i, ++seconds) {
            ASSERT_EQ(limit.begin("192.0.2.1").wait, 0);
            limit.finish("192.0.2.1", false);
        }
        --seconds;
        seconds += LoginLimit::lockSeconds - row.wait;
        const auto refused = limit.begin("192.0.2.1");
        EXPECT_TRUE(refused.locked);
        EXPECT_EQ(refused.wait, row.wait);
        // No check could wait for another address's post: it is told when to come back.
        const long wait = row.wait;
        EXPECT_EQ(limit.begin("192.0.2.2", [wait](bool, std::size_t) { return wait; }).wait, row.wait);
        const std::string text = log.text();
        EXPECT_NE(text.find(row.refused), std::string::npos) << text;
        EXPECT_NE(text.find(row.busy), std::string::npos) << text;
    }
    setServerLogLocale(std::string());
}

}  // namespace
