// A refused command line is said in the catalogue's words of the run's language: each
// refusal of the option library by its own text, with the option as written and the
// refused value as its fields; the store's own refusals by their texts; the library's
// sentence in the debug log only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <boost/program_options/errors.hpp>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/OptionRefusal.h"
#include "installer/options/support_options.h"
#include "support/MessagesForTesting.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace po = boost::program_options;

namespace {

struct Line {
    const char* key;
    std::vector<std::string> fields;
};

// The catalogue's lines of the current language, one below the other.
std::string catalogueText(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines)
        text += (text.empty() ? "" : "\n") + format_text_list(MessagesForTesting::text(line.key), line.fields);
    return text;
}

template <typename E>
std::function<void(Options&)> raise(E e) {
    return [e](Options&) { throw e; };
}

template <typename E>
E named(E e, const std::string& option) {
    e.set_option_name(option);
    return e;
}

class OptionRefusalTest : public OptionsTest {
protected:
    void TearDown() override {
        Messages::setLocale("en_US");
        OptionsTest::TearDown();
    }

    struct Refused {
        std::string said;  // the function's text
        std::string what;  // the exception's own sentence
    };

    // What the parse of the command line (or the raiser, after it) threw, said.
    Refused refusalOf(const std::vector<std::string>& args, const std::function<void(Options&)>& raiser) {
        try {
            Options& o = parse(args);
            if (raiser) raiser(o);
        } catch (const std::exception& e) {
            return {said_option_refusal(e).text(), e.what()};
        }
        ADD_FAILURE() << "nothing was refused";
        return {};
    }
};

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;        // the command line parsed
    std::function<void(Options&)> raise;  // or, after it, the refusal raised as such
    std::vector<Line> expected;
    bool showsItsOwnText = false;  // a failure the catalogue has no words for
};

}  // namespace

TEST_F(OptionRefusalTest, EachRefusalOfTheLibraryIsSaidByItsCatalogueText) {
    const std::vector<std::string> fine{"install"};
    const RefusalCase rows[] = {
        {"unknown option", {"install", "--bogus"}, {}, {{"err_opt_unknown_option", {"--bogus"}}}},
        {"ambiguous option",
         {"install", "--proxy"},
         {},
         {{"err_opt_ambiguous_option", {"--proxy", "--proxy-host, --proxy-password, --proxy-port, --proxy-user"}}}},
        {"given twice", {"install", "--preset", "a", "--preset", "b"}, {}, {{"err_opt_given_twice", {"--preset"}}}},
        {"required option", {"add"}, {}, {{"err_opt_required", {"--components"}}}},
        {"value missing at the end", {"install", "--preset"}, {}, {{"err_opt_value_missing", {"--preset"}}}},
        {"value missing before an option",
         {"install", "--components", "--dry-run"},
         {},
         {{"err_opt_value_missing", {"--components"}}}},
        {"value to a switch", {"install", "--dry-run=yes"}, {}, {{"err_opt_value_unwanted", {"--dry-run"}}}},
        {"invalid value", {"install", "--proxy-port", "abc"}, {}, {{"err_opt_bad_value", {"--proxy-port", "abc"}}}},
        {"too many arguments", {"list-all", "tavix"}, {}, {{"err_opt_too_many_args", {}}}},
        {"multiple values", fine, raise(named(po::multiple_values(), "target")), {{"err_opt_one_value", {"--target"}}}},
        {"multiple values not allowed",
         fine,
         raise(po::validation_error(po::validation_error::multiple_values_not_allowed, "target")),
         {{"err_opt_one_value", {"--target"}}}},
        {"at least one value",
         fine,
         raise(po::validation_error(po::validation_error::at_least_one_value_required, "with")),
         {{"err_opt_value_missing", {"--with"}}}},
        {"invalid bool value",
         fine,
         raise(named(po::invalid_bool_value("maybe"), "debug")),
         {{"err_opt_bad_value", {"--debug", "maybe"}}}},
        {"long option not allowed",
         fine,
         raise(po::invalid_command_line_syntax(po::invalid_syntax::long_not_allowed, "source")),
         {{"err_opt_bad_form", {"--source"}}}},
        {"config file line",
         fine,
         raise(po::invalid_config_file_syntax("DEBUG", po::invalid_syntax::unrecognized_line)),
         {{"err_rc_syntax", {}}, {"err_rc_line", {"DEBUG"}}}},
        {"unreadable file",
         fine,
         raise(po::reading_file("/etc/omnisetup.rc")),
         {{"err_rcfile_open", {"/etc/omnisetup.rc"}}}},
        {"command line style", fine, raise(po::invalid_command_line_style("bad style")), {{"err_opt_unreadable", {}}}},
        {"other refusal of the library", fine, raise(po::error("odd")), {{"err_opt_unreadable", {}}}},
        {"not the library's",
         fine,
         raise(std::runtime_error("disk on fire")),
         {{"err_opt_failure", {"disk on fire"}}},
         true},
    };
    for (const char* locale : {"en_US", "de_DE.UTF-8"}) {
        Messages::setLocale(locale);
        for (const RefusalCase& row : rows) {
            SCOPED_TRACE(std::string(locale) + ": " + row.name);
            SetUp();
            Log::fileLevel = Log::debug;
            const Refused r = refusalOf(row.args, row.raise);
            EXPECT_EQ(r.said, catalogueText(row.expected));
            // The library's sentence is for support, in the debug log.
            EXPECT_THAT(logText(), HasSubstr(r.what));
            if (!row.showsItsOwnText) {
                EXPECT_THAT(r.said, Not(HasSubstr(r.what)));
            }
            if (std::string(locale) != "en_US") {
                Messages::setLocale("en_US");
                EXPECT_NE(r.said, catalogueText(row.expected)) << "the row proves nothing in German";
                Messages::setLocale(locale);
            }
            OptionsTest::TearDown();
        }
    }
}

// A refusal the store words itself stays its catalogue text, whole and alone.
TEST_F(OptionRefusalTest, TheStoresOwnRefusalsKeepTheirText) {
    const struct {
        std::vector<std::string> args;
        Line expected;
    } rows[] = {
        {{"install", "--preset", "Full", "--components", "a"}, {"err_opt_conflict", {"preset", "components"}}},
        {{"install", "--with", "x"}, {"err_opt_requires", {"with", "preset"}}},
        {{"list", "--presets", "--sources"}, {"err_opt_conflict", {"presets", "sources"}}},
    };
    for (const char* locale : {"en_US", "de_DE.UTF-8"}) {
        Messages::setLocale(locale);
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(locale) + ": " + ::testing::PrintToString(row.args));
            SetUp();
            EXPECT_EQ(refusalOf(row.args, {}).said, catalogueText({row.expected}));
            OptionsTest::TearDown();
        }
    }
}
