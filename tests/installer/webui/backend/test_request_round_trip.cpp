// A value posted to the settings page, through the request the page server writes and
// the back end's reader, comes back as it was posted, whatever its bytes; and no form
// makes a request larger than the back end reads.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/WebUiTransport.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/pageserver/ComponentPages.h"
#include "installer/webui/pageserver/ComponentSettingsPage.h"
#include "installer/webui/pageserver/PreferencesPage.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace {

std::string percentEncoded(const std::string& bytes) {
    std::string out;
    for (const unsigned char c : bytes) {
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        out += escape;
    }
    return out;
}

// The value the back end reads of the one setting "s" of product "p".
std::string roundTrip(const std::string& value) {
    const std::string request =
        pageserver::componentParamsRequest("product_list=p&p_parameters=s&p_s=" + percentEncoded(value));
    std::string command;
    const auto document = BackendProtocol::parseRequest(request, command);
    EXPECT_EQ(protocol::command::setComponentParams, command);
    BackendProtocol reader;
    return reader.parseComponentParams(document->RootElement()).at("p").at("s");
}

TEST(RequestRoundTrip, PostedBytesComeBackAsPosted) {
    const std::vector<std::string> values = {
        "caf\xC3\xA9",         // UTF-8
        "\xE9t\xE9",           // Latin-1, as a script or an old browser posts it
        "\xC3",                // a lead byte that ends the value
        "x\xF0\"y",            // a lead byte before a quote
        "\xE2\x82",            // a character cut short
        "\xFF\xFE\x80\xBF",    // bytes that start no character
        "&#x41; <b>\"'&amp;",  // what looks like a reference or markup
        "\x01\x1F\x7F\r\n\t",  // control bytes
    };
    for (const std::string& value : values) EXPECT_EQ(value, roundTrip(value)) << percentEncoded(value);
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string alone(1, static_cast<char>(byte));
        EXPECT_EQ(alone, roundTrip(alone)) << byte;
        EXPECT_EQ("a" + alone + "b", roundTrip("a" + alone + "b")) << byte;
    }
}

TEST(RequestRoundTrip, TheProxyPasswordToo) {
    pageserver::PreferencesForm form;
    form.useProxy = true;
    form.proxyHost = "proxy";
    form.proxyPort = "3128";
    form.proxyAuthentication = true;
    form.proxyUser = "\xE9ric";
    form.proxyPassword = "p\xC3";
    std::string command;
    const auto document = BackendProtocol::parseRequest(pageserver::setPreferencesRequest(form), command);
    BackendProtocol reader;
    reader.reset();
    BackendProtocol::Preferences read;
    ASSERT_TRUE(reader.parsePreferences(read, document->RootElement()->FirstChildElement("preferences")));
    EXPECT_EQ(form.proxyUser, read.proxy.user);
    EXPECT_EQ(form.proxyPassword, read.proxy.password);
}

// The largest settings and components forms a browser can post (a body of 1 MiB, the
// page server's limit) make requests the back end reads, by their length and by their
// markup; fields read again and again are refused
// before the page server has built more than that.
TEST(RequestSize, TheLargestFormsFitAndRepeatedFieldsAreRefused) {
    const std::size_t body = 1u << 20;
    std::string smallSettings = "product_list=p&p_parameters=";
    std::string values;
    for (int i = 0; smallSettings.size() + values.size() < body - 32; ++i) {
        const std::string id = std::to_string(i);
        smallSettings += id + "+";
        values += "&p_" + id + "=";
    }
    std::string quoted = "product_list=p&p_parameters=s&p_s=";
    while (quoted.size() < body - 3) quoted += "%01";
    for (const std::string& form : {smallSettings + values, quoted}) {
        ASSERT_LE(form.size(), body);
        const std::string request = pageserver::componentParamsRequest(form);
        EXPECT_LE(request.size(), WebUiTransport::maxRequestLength);
        EXPECT_LE(WebUiTransport::markupCount(request), WebUiTransport::maxRequestMarkup);
    }

    // The components page with as many components as a whole body names, by the
    // shortest ids that tell them apart and the shortest state.
    std::string list = "product_list=p&p_components=";
    std::string states;
    const std::string digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t i = 0;; ++i) {
        std::string id;
        for (std::size_t n = i; id.empty() || n > 0; n /= digits.size()) id += digits[n % digits.size()];
        const std::string field = "&p_" + id + "=leave";
        if (list.size() + states.size() + id.size() + 1 + field.size() > body) break;
        list += id + "+";
        states += field;
    }
    const std::string components = pageserver::componentSelectionRequest(list + states);
    EXPECT_LE(components.size(), WebUiTransport::maxRequestLength);
    EXPECT_LE(WebUiTransport::markupCount(components), WebUiTransport::maxRequestMarkup);

    // A product listed a hundred thousand times, each time with its 100 kB value.
    std::string repeated = "product_list=";
    for (int i = 0; i < 100000; ++i) repeated += "p+";
    repeated += "&p_parameters=s&p_s=" + std::string(100000, 'v');
    try {
        pageserver::componentParamsRequest(repeated);
        ADD_FAILURE() << "not refused";
    } catch (const error& e) {
        EXPECT_EQ(WebUiTransport::requestTooLarge().getMessage(), e.getMessage());
    }
}

}  // namespace
