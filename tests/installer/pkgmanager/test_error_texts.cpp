/*
 * Checks that errors from the package manager code and the layers under it come out in German and
 * with the right error kind. The fixture switches the locale, each table row raises one error, and
 * germanText builds the expected text from the message catalogue. Only the keys, the order of the
 * lines and the field values are fixed here, so a reworded message does not break the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/WebUiTransport.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "common/packages/RpmPubkey.h"
#include "installer/pkgmanager/GpgKeyManager.h"
#include "installer/pkgmanager/SourceManager.h"
#include "support/ErrorChecks.h"
#include "support/MessagesForTesting.h"

namespace {

// The failures of the key managers, the sources and the layers below them reach a
// German operator in German: each text is the German catalogue's row, filled with the
// raiser's values, one row per line of the error, the newest line first.
class GermanErrorTexts : public ::testing::Test {
protected:
    void SetUp() override { Messages::setLocale("de_DE.UTF-8"); }
    // The locale is set through a static call and outlives the fixture, so it goes back to English
    // for tests that run later in the same process.
    void TearDown() override { Messages::setLocale("en_US"); }
};

struct Line {
    const char* key;
    std::vector<std::string> fields;
};

std::string germanText(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) {
        const std::string german = MessagesForTesting::textIn("de_DE", line.key);
        // A row that English fills in would make the case pass on English texts.
        EXPECT_NE(german, MessagesForTesting::textIn("en_US", line.key)) << line.key;
        // Each line ends in a newline, the last one too: two lines give "first\nsecond\n".
        text += format_text_list(german, line.fields) + "\n";
    }
    return text;
}

TEST_F(GermanErrorTexts, RaisersSpeakTheRunsLanguage) {
    const ErrorKind noKeyManager{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                 SupportAdvice::need};
    const ErrorKind templateTwice{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                  SupportAdvice::maybe};
    Repository repository;
    SourceManager sources(&repository, "http://h.invalid/");
    // This call sets the name, so the table's call with "-el9" is the second one. The expected
    // error gives the old value first, then the refused one.
    sources.setOsTemplateName("-deb12");
    const struct {
        const char* what;
        // Deferred, so that building the table throws nothing and the error is raised inside
        // EXPECT_RAISES.
        std::function<void()> raise;
        ErrorKind kind;
        std::vector<Line> lines;
    } cases[] = {
        {"a host without a key manager",
         [] { GpgKeyManager::create(Opsys("Linux", "Gentoo", "2.14", "x86_64", "")); },
         noKeyManager,
         {{"err_gpg_os_unsupported", {}}}},
        {"a second OS template", [&] { sources.setOsTemplateName("-el9"); }, templateTwice,
         {{"err_os_template_twice", {"-deb12", "-el9"}}}},
        {"a text that is no key", [] { rpm_pubkey_version("not a key"); }, errkind::badText,
         {{"err_gpg_not_armoured", {}}}},
        {"a key rpm cannot read, before any is imported",
         [] {
             YumGpgKeyManager manager;
             // The text opens like an armoured key but holds none. addKey accepts it; the failure
             // comes from applyKeys.
             manager.addKey("-----BEGIN PGP PUBLIC KEY BLOCK-----\nnot a key\n");
             manager.applyKeys();
         },
         errkind::system,
         {{"err_gpg_import", {}}, {"err_gpg_not_armoured", {}}}},
        {"a request too large for the web interface", [] { throw WebUiTransport::requestTooLarge(); },
         errkind::user,
         {{"err_webui_request_too_large", {std::to_string(WebUiTransport::maxRequestLength)}}}},
        {"an internal error", [] { throw make_internal_error("installer/pkgmanager/SourceTavix.cpp", 31); },
         errkind::internal,
         {{"err_internal_at", {build::version, build::revision, "installer/SourceTavix", "31"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_RAISES(c.raise(), c.kind, germanText(c.lines));
    }
}

}  // namespace
