// The component settings page: what it offers by how much is defined, and the walk
// that asks each setting by its kind until the setting accepts the answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/components/ParamManager.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/TextDlgOptions.h"
#include "support/ErrorChecks.h"
#include "support/OptionStore.h"
#include "support_components.h"
#include "support_dialogs.h"

using dialogtest::ScriptedTerminal;

namespace {

using M = OmComponent::install_mode_t;

const char* const settingsXml = R"(<settings>
  <setting id="port" type="integer" default-value="8443" min="1" max="65535">
    <name>Port</name><description>The web port</description><error-message>Not a port</error-message>
  </setting>
  <setting id="pw" type="password" min-length="4">
    <name>Password</name><description>The admin password</description><error-message>Too short</error-message>
  </setting>
  <setting id="engine" type="enum">
    <name>Engine</name><description>The database engine</description>
    <choice id="a"><name>Alpha</name></choice><choice id="b"><name>Beta</name></choice>
  </setting>
</settings>)";

class SettingsPage : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<testsupport::ScratchOptionStore>("omnisetup-settings-page");
        Messages::setLocale("en_US");
        params = std::make_unique<ParamManager>();
    }
    void TearDown() override {
        params.reset();
        home.reset();
    }
    std::shared_ptr<OmComponent> installing(const std::string& name, const char* xml) {
        auto c = w.componentIn(M::INSTALL, name);
        c->setRequestMode(OmComponent::REQ_INSTALL);
        tinybind::Document doc;
        doc.Parse(xml);
        params->createParams(c, doc.RootElement());
        return c;
    }
    TextDlgOptions& page() {
        made = DlgMaker::create()->createOptions(params.get());
        auto* text = dynamic_cast<TextDlgOptions*>(made.get());
        EXPECT_NE(text, nullptr);
        return *text;
    }
    param_ptr setting(const std::string& id) {
        for (const auto& p : params->getParams())
            if (p->getId() == id) return p;
        return nullptr;
    }

    std::unique_ptr<testsupport::ScratchOptionStore> home;
    World w;
    std::unique_ptr<ParamManager> params;
    std::unique_ptr<DlgOptions> made;
};

// A non-number for an integer, a number beyond its maximum, passwords that differ,
// a choice out of range: each is answered on the spot with the setting's error
// text and asked again until the setting accepts.
TEST_F(SettingsPage, TheWalkValidatesEveryAnswer) {
    installing("web", settingsXml);
    ScriptedTerminal t("\nabc\n70000\n\n3\nB\n2\nf\n", {"abcd", "abce", "ab", "ab", "secret", "secret"});
    EXPECT_EQ(page().show(), Dialog::Forward);
    EXPECT_EQ(setting("port")->getValue(), "8443");
    EXPECT_EQ(setting("pw")->getValue(), "secret");
    EXPECT_EQ(setting("engine")->getValue(), "b");
    const std::string legend =
        "Available actions:\n(F) Go forward and specify parameters for all components\n(B) Go back\n"
        "(Q) Cancel installation\n\nSelect an action [F/b/q]: ";
    const std::string numberRetry = "Type a number from the list above to select an item";
    EXPECT_EQ(t.printed(),
              dialogtest::header(Messages::getMessage(msg::options_page_hdr)) +
                  "1 component selected for installation requires that you specify certain settings.\n"
                  "Now you need to define each parameter you will be asked for.\n\n" +
                  legend +
                  "\n\n1) Component: web description\n\n"
                  "The web port\nPort [8443]: Not a port\nPort [8443]: Not a port\nPort [8443]: \n"
                  "The admin password\nPassword: Retype password: "
                  "The specified passwords do not match\n"
                  "Password: Retype password: Too short - The specified password is too short. The password "
                  "should be at least 4 characters long.\n"
                  "Password: Retype password: \n"
                  "The database engine\n 1. ( ) Alpha\n 2. ( ) Beta\nSelect a number [1-2]: " +
                  numberRetry + " [1-2]: " + numberRetry + " [1-2]: \n" +
                  "\nComponent 'web description': all required parameters were defined.\n\n"
                  "Available actions:\n(F) Go forward\n(R) Redefine the values I just entered\n\n"
                  "Select an action [F/r]: ");
}

// A setting whose catalogue gives no error text, refused by a check that explains
// nothing, is not answered by an empty line: the general text names it and the value.
TEST_F(SettingsPage, ARefusalWithoutAnyTextNamesTheSettingAndTheValue) {
    installing("web", R"(<settings><setting id="port" type="integer"><name>Port</name></setting>
      <setting id="nameless" type="integer"/></settings>)");
    ScriptedTerminal t("\nabc\n80\n<b>\n81\nf\n");
    EXPECT_EQ(page().show(), Dialog::Forward);
    EXPECT_EQ(setting("port")->getValue(), "80");
    EXPECT_EQ(setting("nameless")->getValue(), "81");
    EXPECT_NE(t.printed().find("Port: Unable to apply the setting 'Port' because of incorrect value ('abc')\nPort: "),
              std::string::npos)
        << t.printed();
    EXPECT_NE(t.printed().find("Unable to apply the setting 'nameless' because of incorrect value ('<b>')\n"),
              std::string::npos)
        << t.printed();
}

// A choice without a description is asked under its name, else the list of choices
// would stand under an empty line with nothing saying what it chooses.
TEST_F(SettingsPage, AChoiceWithoutADescriptionIsAskedWithItsName) {
    installing("web", R"(<settings><setting id="engine" type="enum"><name>Engine</name>
      <choice id="a"><name>Alpha</name></choice><choice id="b"><name>Beta</name></choice></setting></settings>)");
    ScriptedTerminal t("\n2\nf\n");
    EXPECT_EQ(page().show(), Dialog::Forward);
    EXPECT_EQ(setting("engine")->getValue(), "b");
    EXPECT_NE(t.printed().find("\n\nEngine\n 1. ( ) Alpha\n 2. ( ) Beta\nSelect a number [1-2]: "), std::string::npos)
        << t.printed();
}

// A group's description stands set apart above its settings, and a fixed setting shows
// its description, then its name and its text: the vendor's words as the catalogue
// gives them, laid out by the page.
TEST_F(SettingsPage, AGroupIsSetApartAndAFixedSettingShowsItsNameAndText) {
    installing("web", R"(<settings><group><description>Mail options</description>
      <setting id="mode" type="static-text" default-value="Relay only"><name>Mode</name>
        <description>How mail leaves</description></setting></group></settings>)");
    ScriptedTerminal t("\n\n\n");
    EXPECT_EQ(page().show(), Dialog::Forward);
    EXPECT_NE(t.printed().find("1) Component: web description\n\n\n --- Mail options ---\n\n"
                               "How mail leaves\nMode: Relay only\n\n\nComponent 'web description': "),
              std::string::npos)
        << t.printed();
}

// All defined: F goes on without a question; R asks again; with two components R
// after the second asks only the second's settings, numbered 1 again.
TEST_F(SettingsPage, RedefiningOneComponentAsksOnlyItsSettings) {
    installing("web", R"(<settings><setting id="port" type="integer"><name>Port</name></setting></settings>)");
    installing("mail", R"(<settings><setting id="box" type="string"><name>Box</name></setting></settings>)");
    setting("port")->setValue("80");
    setting("box")->setValue("in");
    {
        ScriptedTerminal t("r\n\nf\n\nr\nout\n\n");
        TextDlgOptions& shown = page();
        EXPECT_EQ(shown.show(), Dialog::Forward);
        EXPECT_EQ(shown.definitionState, 0);
        EXPECT_EQ(shown.choiceLetters().text(), "F/r/b/q");
        const std::string out = t.printed();
        EXPECT_NE(out.find(Messages::getMessage(msg::wizard_legend_f_forward_skip_params) +
                           "\n(R) Redefine parameters for all components\n"),
                  std::string::npos);
        EXPECT_NE(out.find("\n\n1) Component: web description\n\n\nPort [80]: \n"), std::string::npos);
        EXPECT_NE(out.find("\n\n2) Component: mail description\n\n\nBox [in]: \n"), std::string::npos);
        // The second pass starts at the mail settings, numbered from 1.
        EXPECT_NE(out.find("\n\n1) Component: mail description\n\n\nBox [in]: \n"), std::string::npos);
        EXPECT_EQ(out.find("1) Component: web description"), out.rfind("1) Component: web description"));
    }
    EXPECT_EQ(setting("box")->getValue(), "out");
    ScriptedTerminal t("f\n");
    EXPECT_EQ(page().show(), Dialog::Forward);
    EXPECT_EQ(t.printed().find("Component:"), std::string::npos);
}

// The line that opens a component's settings is the catalogue's in the run's language,
// the component named as the catalogue describes it: no English word of the page's own.
TEST_F(SettingsPage, EachComponentIsIntroducedInTheRunsLanguage) {
    installing("web", R"(<settings><setting id="port" type="integer"><name>Port</name></setting></settings>)");
    setting("port")->setValue("80");
    for (const char* locale : {"de_DE.UTF-8", "ja_JP.UTF-8", "ar_EG.UTF-8"}) {
        ScriptedTerminal t("r\n\n\n");
        Messages::setLocale(locale);
        EXPECT_EQ(page().show(), Dialog::Forward) << locale;
        const std::string introduced = said(msg::options_page_component, 1, "web description").text();
        EXPECT_NE(t.printed().find("\n\n" + introduced + "\n\n\nPort [80]: "), std::string::npos)
            << locale << ": " << t.printed();
        EXPECT_EQ(t.printed().find("Component:"), std::string::npos) << locale << ": " << t.printed();
    }
    Messages::setLocale("en_US");
}

// None defined: R and U are refused; some defined: U asks only what is missing.
TEST_F(SettingsPage, LettersFollowWhatIsDefined) {
    installing("web", R"(<settings><setting id="port" type="integer"><name>Port</name></setting></settings>)");
    installing("mail", R"(<settings><setting id="box" type="string"><name>Box</name></setting></settings>)");
    {
        ScriptedTerminal t("r\nu\nq\n");
        EXPECT_EQ(page().show(), Dialog::Quit);
        const std::string retry = "Type one of the characters from the legend above [F/b/q]: ";
        EXPECT_NE(t.printed().find("[F/b/q]: " + retry + retry), std::string::npos);
    }
    setting("port")->setValue("80");
    ScriptedTerminal t("u\nbox1\n\n");
    TextDlgOptions& shown = page();
    EXPECT_EQ(shown.show(), Dialog::Forward);
    EXPECT_EQ(shown.definitionState, 2);
    // One component left: said of one.
    EXPECT_NE(t.printed().find(format_message(counted_key(msg::options_page_body2, 1), std::string("1"))),
              std::string::npos)
        << t.printed();
    EXPECT_EQ(t.printed().find("Port"), std::string::npos);
    EXPECT_EQ(setting("box")->getValue(), "box1");
}

TEST_F(SettingsPage, ANullSettingsManagerIsAnInternalError) {
    ScriptedTerminal t("");
    TextDlgOptions nothing(nullptr);
    EXPECT_RAISES(nothing.show(), errkind::nullPointer, ::testing::StartsWith("Try of use NULL pointer: "));
}

}  // namespace
