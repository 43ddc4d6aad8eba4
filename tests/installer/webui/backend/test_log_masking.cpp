// What the debug log shows of the page server's requests and the back end's answers:
// the session id, the proxy password and the values of password settings masked,
// everything else as it was.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "common/foundation/TinyBind.h"
#include "common/messagestore/Messages.h"
#include "installer/components/ParamManager.h"
#include "installer/webui/backend/LogMasking.h"
#include "support/OptionStore.h"
#include "support_components.h"

namespace {

// Each XML case below starts with this declaration and no expected text has it, so the cases also
// check that the logged copy leaves it out.
const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

// The setting ids match those SetUp defines, and only the product id varies, so three cases can
// send the same two values and differ in what can be learned about them. The line break at the end
// is absent from the expected texts too.
std::string settingsRequest(const std::string& product) {
    return head + "<request><command value=\"set_component_params\" /><products><product id=\"" + product +
           "\"><settings><setting id=\"port\" value=\"8080\" /><setting id=\"pw\" value=\"S3ttingS3cret\" />"
           "</settings></product></products></request>\n";
}

// Gives each test a ParamManager that knows two settings, one of them a password. SetUp makes the
// option store first and TearDown lets it go last, so the store is there for the manager's whole
// life; keep that order when adding members.
class LogMasking : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<testsupport::ScratchOptionStore>("omnisetup-log-masking");
        Messages::setLocale("en_US");
        params = std::make_unique<ParamManager>();
        tinybind::Document settings;
        // The type attribute is what the cases turn on: "pw" is a password and "port" is not, so
        // only the first is to be masked when the types are known.
        settings.Parse(
            "<settings><setting id=\"port\" type=\"integer\"><name>Port</name></setting>"
            "<setting id=\"pw\" type=\"password\"><name>Password</name></setting></settings>");
        // "web" is the component's name, while the requests address settings by product id; the
        // cases expect these settings to be found under "prod".
        auto web = w.componentIn(OmComponent::INSTALL, "web");
        web->setRequestMode(OmComponent::REQ_INSTALL);
        params->createParams(web, settings.RootElement());
    }
    void TearDown() override {
        params.reset();
        home.reset();
    }

    std::unique_ptr<testsupport::ScratchOptionStore> home;
    World w;
    std::unique_ptr<ParamManager> params;
};

// Whole strings are compared, so a change in attribute order, spacing or an unrelated value fails
// as surely as a secret that shows. The three settings cases cover the ways a type can be looked
// up: found, not found under that product id, and no manager to ask. With a null manager nothing
// tells a password from a port, so both values are masked. Text that is not XML is replaced by its
// length: password="Pr0xyS3cret" has 8 + 1 + 13 = 22 bytes.
TEST_F(LogMasking, RequestsLoseTheirSecretsAndKeepTheRest) {
    const struct {
        const char* what;
        std::string request;
        ParamManager* params;
        std::string shown;
    } cases[] = {
        {"the session id",
         head + "<request><command value=\"get_releases_list\" session_id=\"abcdefghijklmnopqrstuvwx\" /></request>",
         nullptr, "<request><command value=\"get_releases_list\" session_id=\"********\" /></request>"},
        {"the proxy password",
         head +
             "<request><command value=\"set_preferences\" /><preferences><proxy use=\"true\" host=\"h\" port=\"3128\">"
             "<auth use=\"true\" user=\"u\" password=\"Pr0xyS3cret\" /></proxy></preferences></request>",
         nullptr,
         "<request><command value=\"set_preferences\" /><preferences><proxy use=\"true\" host=\"h\" port=\"3128\">"
         "<auth use=\"true\" user=\"u\" password=\"********\" /></proxy></preferences></request>"},
        {"a password setting, by its type", settingsRequest("prod"), params.get(),
         "<request><command value=\"set_component_params\" /><products><product id=\"prod\"><settings>"
         "<setting id=\"port\" value=\"8080\" /><setting id=\"pw\" value=\"********\" /></settings></product>"
         "</products></request>"},
        {"a setting of another product of that id", settingsRequest("other"), params.get(),
         "<request><command value=\"set_component_params\" /><products><product id=\"other\"><settings>"
         "<setting id=\"port\" value=\"8080\" /><setting id=\"pw\" value=\"S3ttingS3cret\" /></settings></product>"
         "</products></request>"},
        {"every setting without settings to ask", settingsRequest("prod"), nullptr,
         "<request><command value=\"set_component_params\" /><products><product id=\"prod\"><settings>"
         "<setting id=\"port\" value=\"********\" /><setting id=\"pw\" value=\"********\" /></settings></product>"
         "</products></request>"},
        // Printed as read, the declaration's attribute would end it early and pass the
        // setting in its quotes for one of the copy's own.
        {"a declaration inside the request",
         head + "<request><command value=\"get_releases_list\" /><?xml version='\"?><setting value=\"S3cret\"/>"
                "<?xml v=\"' ?></request>",
         nullptr, "<request><command value=\"get_releases_list\" /></request>"},
        {"no XML", "password=\"Pr0xyS3cret\"", nullptr, "(no XML request, 22 bytes)"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's label
    // tells which one it was.
    for (const auto& c : cases) EXPECT_EQ(c.shown, requestForLog(c.request, c.params)) << c.what;
}

// An answer carries each setting's type itself, so no ParamManager is passed. The default of a
// password setting is masked like its value, while the integer setting keeps even the malformed
// "abc".
TEST_F(LogMasking, AnswersLosePasswordsAndPasswordSettingsValues) {
    TiXmlDocument answer;
    answer.Parse(
        "<omnisetup status=\"bad_values\"><preferences><proxy use=\"true\"><auth user=\"u\" password=\"Pr0xyS3cret\"/>"
        "</proxy></preferences><products><product id=\"prod\"><settings>"
        "<setting id=\"pw\" type=\"password\" value=\"S3ttingS3cret\" default=\"D3faultS3cret\"/>"
        "<setting id=\"port\" type=\"integer\" value=\"abc\"/></settings></product></products></omnisetup>");
    const std::string shown = answerForLog(answer);
    EXPECT_EQ(
        "<omnisetup status=\"bad_values\"><preferences><proxy use=\"true\"><auth user=\"u\" password=\"********\" />"
        "</proxy></preferences><products><product id=\"prod\"><settings>"
        "<setting id=\"pw\" type=\"password\" value=\"********\" default=\"********\" />"
        "<setting id=\"port\" type=\"integer\" value=\"abc\" /></settings></product></products></omnisetup>",
        shown);
    // Masking has to work on a copy: the first setting of the document, "pw", must still hold its
    // real value after answerForLog. Each step of this chain returns null if its element is
    // missing, so it has to follow the structure parsed above.
    EXPECT_NE(std::string::npos, std::string(answer.RootElement()
                                                 ->FirstChildElement("products")
                                                 ->FirstChildElement("product")
                                                 ->FirstChildElement("settings")
                                                 ->FirstChildElement("setting")
                                                 ->Attribute("value"))
                                     .find("S3ttingS3cret"))
        << "the answer itself is sent as it is";
}

}  // namespace
