/*
 * Checks the setting kinds one by one, without creating a ParamManager: which inputs they accept,
 * in what form they store them and how they explain a refusal. A setting keeps its last input
 * apart from its last accepted value, so after a refusal it can be invalid and still defined. The
 * later tests cover settings that may not be changed, parents whose branches decide whether they
 * are defined, and defaults. Components come from a World, and most tests use a component in the
 * INSTALL mode, because settings of installed ones refuse changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/components/Param.h"
#include "support/ErrorChecks.h"
#include "support/MessagesForTesting.h"
#include "support/Scratch.h"
#include "support_components.h"

namespace {

using M = OmComponent::install_mode_t;
using Make = std::function<param_ptr(const std::shared_ptr<OmComponent>&)>;

// One input for a new setting of one kind. A refused input leaves the value empty, so stored is ""
// in those rows.
struct Case {
    const char* what;
    Make make;
    std::string input;
    bool accepted;
    std::string stored;  // the value after an accepted input
};

// Builds a factory instead of a setting, because the table is written before there is a component
// to own it. The arguments are captured by copy and follow the component and the fixed id "s", so
// kind<ParamInteger>("1", "65535") later calls the constructor with c, "s", "1", "65535".
template <typename P, typename... A>
Make kind(A... args) {
    return [=](const std::shared_ptr<OmComponent>& c) { return std::make_shared<P>(c, "s", args...); };
}

class ParamTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = std::make_unique<testsupport::ScratchDir>("omnisetup-params"); }

    World w;
    std::unique_ptr<testsupport::ScratchDir> scratch;
};

TEST_F(ParamTest, EveryKindAcceptsAndStoresByItsRules) {
    // A label of a domain name may have 63 characters. This one and the next lie on either side of
    // that limit.
    const std::string label63(63, 'a');
    const std::string label64(64, 'a');
    // Names of valid labels only, so that the length alone decides.
    const std::string long255 = label63 + "." + label63 + "." + label63 + "." + label63;
    // The parts add up to 2 + 3 * 64 + 62 = 256, one more than the 4 * 63 + 3 = 255 of the name
    // above, while no label is longer than 63.
    const std::string long256 = "b." + label63 + "." + label63 + "." + label63 + "." + std::string(62, 'a');
    // Limits come as text. An empty one means no limit, and one that is not a number makes the
    // setting refuse the value, as does a pattern that does not compile. Booleans are stored as
    // "true" or "false" whatever spelling was given. Rows with a line break show that a pattern
    // has to fit the whole value: "abc" followed by a second line fails ^[a-z]+$ although its
    // first line fits.
    const std::vector<Case> cases = {
        {"boolean YES", kind<ParamBool>(), "YES", true, "true"},
        {"boolean n", kind<ParamBool>(), "n", true, "false"},
        {"boolean 1", kind<ParamBool>(), "1", false, ""},
        {"integer empty", kind<ParamInteger>("", ""), "", true, ""},
        {"integer 12-3", kind<ParamInteger>("", ""), "12-3", true, "12-3"},
        {"integer 1e3", kind<ParamInteger>("", ""), "1e3", false, ""},
        {"integer at min", kind<ParamInteger>("1", "65535"), "1", true, "1"},
        {"integer below min", kind<ParamInteger>("1", "65535"), "0", false, ""},
        {"integer at max", kind<ParamInteger>("1", "65535"), "65535", true, "65535"},
        {"integer above max", kind<ParamInteger>("1", "65535"), "70000", false, ""},
        {"integer negative above a negative min", kind<ParamInteger>("-10", ""), "-3", true, "-3"},
        {"integer bad bound", kind<ParamInteger>("", "x"), "5", false, ""},
        {"float at min", kind<ParamFloat>("1.5", ""), "1.5", true, "1.5"},
        {"float below min", kind<ParamFloat>("1.5", ""), "1.4", false, ""},
        {"float at max", kind<ParamFloat>("", "10"), "10", true, "10"},
        {"float above max", kind<ParamFloat>("", "10"), "10.01", false, ""},
        {"float letters", kind<ParamFloat>("", ""), "abc", false, ""},
        {"float x7", kind<ParamFloat>("", ""), "x7", true, "x7"},
        {"float with a line break", kind<ParamFloat>("", ""), "7\n", false, ""},
        {"string min length", kind<ParamString>("3", "", ""), "ab", false, ""},
        {"string max length", kind<ParamString>("", "3", ""), "abcd", false, ""},
        {"string bad bound", kind<ParamString>("x", "", ""), "anything", false, ""},
        {"string regex", kind<ParamString>("", "", "^[a-z]+$"), "abc", true, "abc"},
        {"string regex, second line", kind<ParamString>("", "", "^[a-z]+$"), "abc\n; rm -rf /", false, ""},
        {"string regex not compiling", kind<ParamString>("", "", "(["), "a", false, ""},
        {"email", kind<ParamEmail>(), "admin@example.com", true, "admin@example.com"},
        {"email two ats", kind<ParamEmail>(), "a@b@c", false, ""},
        {"email line break", kind<ParamEmail>(), "a@b\nX-Injected: 1", false, ""},
        {"domain", kind<ParamDomain>(), "example.com", true, "example.com"},
        {"domain address", kind<ParamDomain>(), "10.0.0.1", true, "10.0.0.1"},
        {"domain single label", kind<ParamDomain>(), "localhost", false, ""},
        {"domain label of 63", kind<ParamDomain>(), label63 + ".com", true, label63 + ".com"},
        {"domain label of 64", kind<ParamDomain>(), label64 + ".com", false, ""},
        {"domain leading hyphen", kind<ParamDomain>(), "-a.com", false, ""},
        {"domain trailing hyphen", kind<ParamDomain>(), "a-.com", false, ""},
        {"domain backslash", kind<ParamDomain>(), "a\\b.com", false, ""},
        {"domain tab", kind<ParamDomain>(), "a.com\t", false, ""},
        {"domain localhost.rev", kind<ParamDomain>(), "localhost.rev", false, ""},
        {"host address", kind<ParamHostname>(), "10.0.0.1", true, "10.0.0.1"},
        {"host three labels", kind<ParamHostname>(), "www.example.com", true, "www.example.com"},
        {"host address inside text", kind<ParamHostname>(), "x 1.2.3.4 y", true, "x 1.2.3.4 y"},
        {"host address and line", kind<ParamHostname>(), "1.2.3.4\nmore", false, ""},
        {"host reverse zone", kind<ParamHostname>(), "4.3.2.1.in-addr.arpa", false, ""},
        {"host single label", kind<ParamHostname>(), "server", false, ""},
        {"host of 255", kind<ParamHostname>(), long255, true, long255},
        {"host of 256", kind<ParamHostname>(), long256, false, ""},
        {"domain of 256", kind<ParamDomain>(), long256, false, ""},
        {"url", kind<ParamUrl>(), "https://example.com/x", true, "https://example.com/x"},
        {"url without path", kind<ParamUrl>(), "https://example.com", false, ""},
        {"static", kind<ParamStatic>(), "any\ntext", true, "any\ntext"},
        {"hidden", kind<ParamHidden>(), "v", true, "v"},
    };
    // The setting is new in each round, so validity and being defined agree with the result of
    // setValue(). The input is kept even if refused. Defined does not mean non-empty: the accepted
    // empty integer counts as defined with the value "".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = c.make(w.componentIn(M::INSTALL, "c"));
        EXPECT_EQ(p->setValue(c.input), c.accepted);
        EXPECT_EQ(p->isValid(), c.accepted);
        EXPECT_EQ(p->isDefined(), c.accepted);
        EXPECT_EQ(p->getInput(), c.input);
        EXPECT_EQ(p->getValue(), c.stored);
    }
}

// Only the first part of a choice, its id, is a value. The text shown to the user is refused, and
// so is the id in another case.
TEST_F(ParamTest, EnumAcceptsChoiceIdsOnly) {
    auto p = std::make_shared<ParamEnum>(w.componentIn(M::INSTALL, "c"), "mode");
    p->setChoices({{"fast", "Fast mode"}, {"safe", "Safe mode"}});
    EXPECT_FALSE(p->setValue("Fast mode"));
    EXPECT_FALSE(p->setValue("FAST"));
    EXPECT_TRUE(p->setValue("safe"));
    EXPECT_EQ(p->getValue(), "safe");
}

// Each refusal names its own reason, so a row that fails for a different reason than intended is
// noticed. The rows marked as accepted expect the explanation to be empty.
TEST_F(ParamTest, PathRefusalsCarryTheirExplanation) {
    testsupport::writeFile(scratch->path + "/file", "x");
    // Never created. The same path is used twice below, to show that only a setting whose path
    // must exist refuses it.
    const std::string missing = scratch->path + "/missing";
    struct PathCase {
        std::string input;
        bool mustExist;
        const char* key;  // null: accepted
        std::string stored;
    };
    // A trailing slash is cut off before storing, so /opt/data/ becomes /opt/data. Spaces and
    // brackets are allowed, but control characters and the two bytes of a UTF-8 umlaut are not. A
    // path that exists must be a directory even if existence is not required.
    const std::vector<PathCase> cases = {
        {scratch->path + "/", false, nullptr, scratch->path},
        {"/opt/data/", false, nullptr, "/opt/data"},
        {"/opt/my dir(1)", false, nullptr, "/opt/my dir(1)"},
        {"relative/path", false, "param_path_not_full", ""},
        {"//server", false, "param_path_not_full", ""},
        {"/opt/d\xc3\xa4ta", false, "param_path_contains_invalid_characters", ""},
        {"/opt/data\n/etc", false, "param_path_contains_invalid_characters", ""},
        {"/opt/da\tta", false, "param_path_contains_invalid_characters", ""},
        {scratch->path + "/file", false, "param_path_not_directory", ""},
        {missing, true, "param_path_not_exists", ""},
        {missing, false, nullptr, missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto p = std::make_shared<ParamPath>(w.componentIn(M::INSTALL, "c"), "dir", c.mustExist);
        // The setting's own error text is given so that the check below can show
        // getValidationError() leaves it out and returns the explanation alone.
        p->setTexts("Directory", "", "Bad directory");
        EXPECT_EQ(p->setValue(c.input), c.key == nullptr);
        EXPECT_EQ(p->getValidationError(), c.key ? MessagesForTesting::text(c.key) : std::string());
        EXPECT_EQ(p->getValue(), c.stored);
    }
}

TEST_F(ParamTest, PasswordExplainsRefusalThenForgetsIt) {
    // Lengths from 8 to 12 and a pattern. The inputs that follow have 7 and 13 characters, one
    // outside each limit, then 8 and 11 with a character the pattern does not allow, so that each
    // can fail for one reason only.
    auto p = std::make_shared<ParamPassword>(w.componentIn(M::INSTALL, "c"), "pw", "8", "12", "^[a-z0-9]+$", "");
    p->setTexts("Password", "", "Bad password");
    EXPECT_FALSE(p->setValue("abcdefg"));
    EXPECT_EQ(p->getErrorMessage(),
              "Bad password - The specified password is too short. The password should be at least 8 characters "
              "long.");
    EXPECT_FALSE(p->setValue("abcdefghijklm"));
    EXPECT_EQ(p->getErrorMessage(),
              "Bad password - The specified password is too long. The password should be no longer than 12 "
              "characters.");
    EXPECT_FALSE(p->setValue("abcdefg$"));
    EXPECT_EQ(p->getValidationError(), "The specified password contains unsupported symbols.");
    EXPECT_FALSE(p->setValue("abcdefgh\nij"));
    EXPECT_EQ(p->getValidationError(), "The specified password contains unsupported symbols.");
    EXPECT_TRUE(p->setValue("abcdefgh"));
    EXPECT_TRUE(p->isValid());
    // After an accepted value the explanation of the last refusal is gone, and only the setting's
    // fixed error text is left.
    EXPECT_EQ(p->getErrorMessage(), "Bad password");

    // A setting without an error text of its own gives the explanation alone.
    auto plain = std::make_shared<ParamPassword>(w.componentIn(M::INSTALL, "e"), "pw", "8", "", "", "");
    EXPECT_FALSE(plain->setValue("short"));
    EXPECT_EQ(plain->getErrorMessage(),
              "The specified password is too short. The password should be at least 8 characters long.");

    // The pattern does not compile, so no password can be checked against it. The value is
    // refused, with a message that does not blame the characters of the password.
    auto broken = std::make_shared<ParamPassword>(w.componentIn(M::INSTALL, "d"), "pw", "", "", "([", "");
    EXPECT_FALSE(broken->setValue("whatever"));
    EXPECT_EQ(broken->getValidationError(), "The specified password could not be validated for an unknown reason.");
}

// The length a refusal names chooses the form of its noun by the language's plural rule:
// "1 character" in English, and in Russian "1 символа" but "2" and "5 символов".
TEST_F(ParamTest, PasswordLengthsAgreeWithTheirCount) {
    struct Row {
        const char* locale;
        const char* min;
        const char* max;
        const char* value;
        const char* tail;  // the refusal's last sentence
    };
    // Every value misses its limit, so that a refusal is produced. The row with 21 is there
    // because the Russian form does not depend on size alone: 21 takes the same form as 1, while 2
    // and 5 share the other. An empty password is refused too when the minimum is 1.
    const Row rows[] = {
        {"en_US", "1", "", "", "The password should be at least 1 character long."},
        {"en_US", "2", "", "a", "The password should be at least 2 characters long."},
        {"en_US", "", "1", "ab", "The password should be no longer than 1 character."},
        {"en_US", "", "2", "abc", "The password should be no longer than 2 characters."},
        {"ru_RU", "1", "", "", "Пароль должен содержать не менее 1 символа."},
        {"ru_RU", "2", "", "a", "Пароль должен содержать не менее 2 символов."},
        {"ru_RU", "5", "", "abcd", "Пароль должен содержать не менее 5 символов."},
        {"ru_RU", "21", "", "abcd", "Пароль должен содержать не менее 21 символа."},
        {"ru_RU", "", "1", "ab", "Пароль должен содержать не более 1 символа."},
        {"ru_RU", "", "5", "abcdef", "Пароль должен содержать не более 5 символов."},
    };
    for (const auto& row : rows) {
        // Set before the value is given, so that the refusal is worded in the language of the row.
        Messages::setLocale(row.locale);
        auto p = std::make_shared<ParamPassword>(w.componentIn(M::INSTALL, "c"), "pw", row.min, row.max, "", "");
        EXPECT_FALSE(p->setValue(row.value)) << row.tail;
        const std::string error = p->getValidationError();
        const std::string tail = row.tail;
        // Compares only the end of the message. The sizes are unsigned, so a message shorter than
        // the expected tail would make the subtraction wrap round and substr() throw. In that case
        // the whole message is compared, and the check fails with a readable text.
        EXPECT_EQ(error.substr(error.size() >= tail.size() ? error.size() - tail.size() : 0), tail);
    }
    // This fixture does not reset the locale itself, and the tests that follow in the same process
    // expect English texts.
    Messages::setLocale("en_US");
}

// A refusal changes the input and the validity but not the value. isValid() speaks of the last
// input and isDefined() of the stored value, so the two can differ, as they do here after
// "nobody".
TEST_F(ParamTest, RefusedValueKeepsThePreviousOne) {
    auto p = std::make_shared<ParamEmail>(w.componentIn(M::INSTALL, "c"), "mail");
    ASSERT_TRUE(p->setValue("a@b"));
    EXPECT_FALSE(p->setValue("nobody"));
    EXPECT_FALSE(p->isValid());
    EXPECT_TRUE(p->isDefined());
    EXPECT_EQ(p->getValue(), "a@b");
    EXPECT_EQ(p->getInput(), "nobody");
}

// Changing a setting of an installed component counts as an internal error and is raised, whereas
// a bad value only makes setValue() return false. Callers are expected to ask is_readonly() first.
TEST_F(ParamTest, SettingsOfInstalledComponentsAreReadOnly) {
    for (M mode : {M::UPGRADE, M::UP2DATE}) {
        // The mode is put into the name so that the two components built in the same World have
        // different names.
        auto p = std::make_shared<ParamString>(w.componentIn(mode, "c" + std::to_string(mode)), "s", "", "", "");
        EXPECT_TRUE(p->is_readonly());
        EXPECT_RAISES(p->setValue("x"),
                      ErrorKind{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe},
                      format_message(msg::err_setting_read_only, "s") + "\n");
    }
    EXPECT_FALSE(std::make_shared<ParamString>(w.componentIn(M::INSTALL, "new"), "s", "", "", "")->is_readonly());
}

// A parent is defined when it has a value and the settings in the branch of that value are defined
// too. With "false" there is no branch to wait for. With "true" the flag stays undefined until
// child has a value.
TEST_F(ParamTest, BranchesDecideWhetherASettingIsDefined) {
    auto c = w.componentIn(M::INSTALL, "c");
    auto flag = std::make_shared<ParamBool>(c, "flag");
    auto child = std::make_shared<ParamString>(c, "child", "", "", "");
    flag->addToBranch("true", child);
    ASSERT_TRUE(flag->setValue("false"));
    EXPECT_TRUE(flag->isDefined());
    ASSERT_TRUE(flag->setValue("true"));
    EXPECT_FALSE(flag->isDefined());
    ASSERT_TRUE(child->setValue("x"));
    EXPECT_TRUE(flag->isDefined());

    // A group always has the id __SUBGROUP, whatever name it is given, and its one branch is under
    // the empty value. Without any children it does not count as defined.
    auto group = std::make_shared<ParamGroup>(c, "Group");
    EXPECT_EQ(group->getBranchValues(), std::vector<std::string>{""});
    EXPECT_EQ(group->getId(), "__SUBGROUP");
    EXPECT_FALSE(group->isDefined());
    // Asking for a branch that was never added throws instead of returning an empty list, so
    // getBranchValues() is the way to learn which ones there are.
    EXPECT_THROW(flag->getBranch("false"), error);
}

TEST_F(ParamTest, DefaultsWithoutManagerAndWithout) {
    auto p = std::make_shared<ParamString>(w.componentIn(M::INSTALL, "c"), "port", "", "", "");
    EXPECT_EQ(p->getValueOrDefault(), "");
    // The two getters differ when no default has been set: getValueOrDefault() falls back to an
    // empty string, while getDefault() treats the call as an internal error.
    EXPECT_RAISES(p->getDefault(), errkind::internal, testsupport::internalErrorAt("installer/Param"));
    // Without a manager the default is returned as written, with the macro in its brackets. A
    // value that has been set comes before the default, as the last check shows.
    p->setDefault("[LOCALE]/8443");
    EXPECT_EQ(p->getValueOrDefault(), "[LOCALE]/8443");
    ASSERT_TRUE(p->setValue("80"));
    EXPECT_EQ(p->getValueOrDefault(), "80");
}

}  // namespace
