// The requests the page server prints, read by the back end's own request reader:
// one printer serves them all, so each is one line the reader takes whole, and a
// posted value stays a value however it is spelt.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <utility>

#include "common/foundation/TinyBind.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/pageserver/BackendRequests.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace {

// A form's request with a posted value that would break a pasted document.
std::string formRequest(const std::string& posted) {
    auto root = pageserver::newRequestRoot("set_params");
    pageserver::appendChild(*root, "value")->SetAttribute("text", posted);
    return pageserver::printRequest(std::move(root));
}

const std::string hostile = "a\" /></request><request><command value=\"install\" />&amp;<";

TEST(PageServerRequests, TheBackEndReadsEveryPrintedRequestWhole) {
    const struct {
        const char* what;
        std::string request;
        const char* command;
        // The attribute of the root's second element and the value it must hold.
        const char* element;
        const char* attribute;
        std::string value;
    } rows[] = {
        {"a bare command", pageserver::commandRequest(protocol::command::getCurrentPage),
         protocol::command::getCurrentPage, nullptr, nullptr, ""},
        {"the language", pageserver::setLocaleRequest("fr_FR"), protocol::command::setLocale, "locale", "name",
         "fr_FR"},
        {"the releases list", pageserver::releasesListRequest("s-1"), protocol::command::getReleasesList, nullptr,
         nullptr, ""},
        {"a form with a hostile value", formRequest(hostile), "set_params", "value", "text", hostile},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // One line, declaration first, ended by its line feed.
        ASSERT_FALSE(row.request.empty());
        EXPECT_EQ(row.request.find('\n'), row.request.size() - 1) << row.request;
        EXPECT_EQ(row.request.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><request>", 0), 0u)
            << row.request;
        std::string command;
        const auto document = BackendProtocol::parseRequest(row.request, command);
        EXPECT_EQ(command, row.command);
        const TiXmlElement* root = document->RootElement();
        // Nothing follows the one root: the reader took the whole text.
        EXPECT_EQ(root->NextSibling(), nullptr);
        if (row.element == nullptr) continue;
        const TiXmlElement* element = root->FirstChildElement(row.element);
        ASSERT_NE(element, nullptr) << row.request;
        EXPECT_EQ(tinybind::get_attribute(element, row.attribute), row.value);
    }
}

// The session id the back end keeps for the progress page travels on the command.
TEST(PageServerRequests, TheReleasesListCarriesTheSessionOnItsCommand) {
    std::string command;
    const auto document = BackendProtocol::parseRequest(pageserver::releasesListRequest("s-1"), command);
    const TiXmlElement* element = document->RootElement()->FirstChildElement(protocol::commandElement);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(tinybind::get_attribute(element, "session_id"), "s-1");
}

}  // namespace
