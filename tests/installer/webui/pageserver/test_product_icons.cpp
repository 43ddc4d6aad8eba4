// Product icons: the back end's icon decoded, asked afresh on every request, the
// built-in one when the back end has none or cannot be asked. Served without a session.

#include <gtest/gtest.h>
#include <sys/time.h>

#include <string>

#include "common/foundation/Error.h"
#include "installer/webui/pageserver/EmbeddedFiles.h"
#include "installer/webui/pageserver/PageServerState.h"
#include "installer/webui/pageserver/ProductIcons.h"
#include "support/LogCapture.h"
#include "support/LogForTesting.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

timeval now() {
    timeval t{};
    ::gettimeofday(&t, nullptr);
    return t;
}

// The body of a PNG reply (after the blank line of its header).
std::string bodyOf(const HandlerArg& arg) {
    const std::string out = arg.output();
    const std::size_t end = out.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : out.substr(end + 4);
}

std::string iconRequest(PageServerState& state, const std::string& query, bool enabled = true) {
    HandlerArg arg;
    arg.method = "GET";
    arg.hasQuery = true;
    arg.query = query;
    if (enabled)
        handleEnabledProductIcon(state, arg);
    else
        handleDisabledProductIcon(state, arg);
    return bodyOf(arg);
}

std::string defaultIcon(bool enabled) {
    const EmbeddedFile& f = embeddedFile(enabled ? "/images/icon_default_product.png"
                                                 : "/images/icon_default_product_disabled.png");
    return std::string(reinterpret_cast<const char*>(f.bytes), f.size);
}

const char* const okIcon =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><omnisetup status=\"ok\">"
    "<data encoding=\"base64\">iVBO\r\nRw==</data></omnisetup>";

// The catalogue may change under the page server (another source, a new release): the
// icon of the next request is the back end's icon of that moment.
TEST(ProductIcons, TheBackEndIsAskedOnEveryRequest) {
    testsupport::quietLog();
    int asked = 0;
    std::string lastRequest;
    std::string answer = okIcon;
    PageServerState state(now, [&](const std::string& request) {
        ++asked;
        lastRequest = request;
        return answer;
    });
    const std::string icon("\x89PNG", 4);  // decoded across the back end's line break
    EXPECT_EQ(icon, iconRequest(state, "prod_id=tavix"));
    EXPECT_NE(std::string::npos, lastRequest.find("prod_id=\"tavix\" enabled=\"true\"")) << lastRequest;
    answer = "<omnisetup status=\"ok\"><data>R0lG</data></omnisetup>";
    EXPECT_EQ("GIF", iconRequest(state, "prod_id=tavix")) << "the changed catalogue's icon";
    EXPECT_EQ(2, asked);
    answer = "<omnisetup status=\"ok\"/>";
    EXPECT_EQ(defaultIcon(true), iconRequest(state, "prod_id=tavix")) << "an icon the catalogue no longer has";
    answer = "<omnisetup status=\"ok\"><data>R0lG</data></omnisetup>";
    EXPECT_EQ("GIF", iconRequest(state, "prod_id=tavix", false));
    EXPECT_NE(std::string::npos, lastRequest.find("enabled=\"false\"")) << lastRequest;
    EXPECT_EQ(4, asked);
}

TEST(ProductIcons, TheDefaultWhenTheBackEndHasNone) {
    testsupport::quietLog();
    std::string answer;
    bool fail = false;
    PageServerState state(now, [&](const std::string&) -> std::string {
        if (fail) throw text_error(ErrorKind{}, SaidForTesting::text("no back end"));
        return answer;
    });
    const struct {
        const char* name;
        std::string answer;
        bool fails;
        std::string query;
        bool enabled;
    } cases[] = {
        {"no query", okIcon, false, "", true},
        {"empty id", okIcon, false, "prod_id=", false},
        {"warning", "<omnisetup status=\"warning\"><data>iVBO</data></omnisetup>", false, "prod_id=a", true},
        {"no data", "<omnisetup status=\"ok\"/>", false, "prod_id=b", true},
        {"empty data", "<omnisetup status=\"ok\"><data></data></omnisetup>", false, "prod_id=c", false},
        {"error", "<omnisetup status=\"error\" error_message=\"x\"/>", false, "prod_id=d", true},
        {"back end unreachable", okIcon, true, "prod_id=e", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.answer;
        fail = c.fails;
        EXPECT_EQ(defaultIcon(c.enabled), iconRequest(state, c.query, c.enabled));
    }
}

}  // namespace
