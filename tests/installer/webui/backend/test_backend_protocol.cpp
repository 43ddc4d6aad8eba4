// The back-end protocol's frame and the parsers and builders that need no catalogue:
// the answer document, warnings and when they are handed over, preferences, the
// component choice, the log size, the settings values and base64.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/TinyBind.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "support/LogForTesting.h"

namespace {

// Stream printing leaves out indentation and line breaks, so a whole answer can be compared as one
// string. It has to be set before Accept, which does the printing.
std::string printed(const TiXmlDocument& document) {
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    return printer.CStr();
}

// The request text as a document, kept alive with its root.
struct Request {
    explicit Request(const std::string& text) { document.Parse(text.c_str()); }
    const TiXmlElement* root() const { return document.RootElement(); }
    TiXmlDocument document;
};

// Answers are compared character by character, and TinyXML prints a space before the closing "?>",
// so the space here has to stay.
const char* const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

// There is no answer until reset() makes one, and the status is "ok" from the start rather than
// being set when the answer is finished.
TEST(BackendProtocolFrame, AFreshAnswerIsTheDeclarationAndAnEmptyOkRoot) {
    BackendProtocol proto;
    EXPECT_FALSE(proto.hasAnswer());
    proto.reset();
    EXPECT_EQ(printed(proto.getResponse()), std::string(declaration) + "<omnisetup status=\"ok\" />");
}

// The line added last comes first in the message: "inner" is the original error, "outer" is added
// to it, and the answer reads outer, then inner. The break between them is printed as &#x0A;. The
// page built before the error stays in the answer.
TEST(BackendProtocolFrame, AnErrorKeepsWhatWasBuiltAndJoinsTheLinesWithoutATrailingBreak) {
    BackendProtocol proto;
    proto.reset();
    proto.sendCurrentPage("components");
    error e = text_error(errkind::user, SaidForTesting::text("inner"));
    e.addLine(errkind::user) << SaidForTesting::text("outer");
    proto.sendError(e);
    EXPECT_EQ(printed(proto.getResponse()),
              std::string(declaration) +
                  "<omnisetup status=\"error\" error_message=\"outer&#x0A;inner\" error_class=\"user\">"
                  "<page id=\"components\" /></omnisetup>");
}

// Which answers take the pending warnings: only a successful one that lists
// something. The others keep them for later.
TEST(BackendProtocolFrame, WarningsWaitForAnAnswerThatListsSomething) {
    const struct {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so a row can work only
        // on the protocol object it is given.
        void (*build)(BackendProtocol&);
        bool takes;
    } rows[] = {
        {"bare ok", [](BackendProtocol&) {}, false},
        {"page", [](BackendProtocol& p) { p.sendCurrentPage("summary"); }, false},
        {"bad page", [](BackendProtocol& p) { p.sendBadPage("summary"); }, false},
        {"log", [](BackendProtocol& p) { p.sendLog("text"); }, false},
        {"icon", [](BackendProtocol& p) { p.sendProductIcon({'x'}); }, false},
        {"error with a list",
         [](BackendProtocol& p) {
             p.sendLog("text");
             // InsertBeforeChild inserts nothing without an existing child to stand before, so the
             // log is sent first. It also copies the element, which is why a temporary will do,
             // while LinkEndChild in the last row takes ownership of an allocated one. The answer
             // then has its list, and only the error status holds the warnings back.
             p.rootElement()->InsertBeforeChild(p.rootElement()->FirstChild(), TiXmlElement("products"));
             p.sendError(SaidForTesting::text("failed"), ErrorClass::internal);
         },
         false},
        {"a list", [](BackendProtocol& p) { p.rootElement()->LinkEndChild(new TiXmlElement("products")); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BackendProtocol proto;
        proto.reset();
        // Added under the first answer and followed by another reset(), so this also checks that a
        // new answer does not lose pending warnings.
        proto.addWarning(SaidForTesting::text("first"));
        proto.reset();
        // appendWarning needs a current answer, addWarning does not. Both feed the same pending
        // list, in the order of the calls.
        proto.appendWarning(SaidForTesting::text("second"));
        row.build(proto);
        // Fetching the response is what hands the warnings over, so it has to come before the
        // checks of pendingWarnings() below.
        const std::string answer = printed(proto.getResponse());
        if (row.takes) {
            EXPECT_THAT(answer, ::testing::HasSubstr("<omnisetup status=\"warning\">"));
            // The warnings follow the list as the last children of the root, oldest first.
            EXPECT_THAT(answer, ::testing::EndsWith("<products /><warning>first</warning><warning>second</warning>"
                                                    "</omnisetup>"));
            EXPECT_TRUE(proto.pendingWarnings().empty());
        } else {
            EXPECT_THAT(answer, ::testing::Not(::testing::HasSubstr("<warning>")));
            // Still pending in their old order, ready for a later answer that can take them.
            EXPECT_THAT(proto.pendingWarnings(), ::testing::ElementsAre("first", "second"));
        }
    }
}

// Follows one warning through three answers. The first is a bare ok and leaves it pending, the
// second lists products and carries it with status "warning", and the third is a bare ok again
// because a warning is handed over only once.
TEST(BackendProtocolFrame, AWarningIsHandedOverToTheNextAnswerListingProducts) {
    BackendProtocol proto;
    proto.reset();
    proto.addWarning(SaidForTesting::text("configuration warning"));
    EXPECT_EQ(printed(proto.getResponse()), std::string(declaration) + "<omnisetup status=\"ok\" />");
    proto.reset();
    proto.rootElement()->LinkEndChild(new TiXmlElement("products"));
    EXPECT_EQ(printed(proto.getResponse()),
              std::string(declaration) +
                  "<omnisetup status=\"warning\"><products /><warning>configuration warning</warning></omnisetup>");
    proto.reset();
    EXPECT_EQ(printed(proto.getResponse()), std::string(declaration) + "<omnisetup status=\"ok\" />");
}

// Without reset() there is nothing to return or append to, so both calls throw. The refused
// warning "w" is not queued either: only "kept", which came through addWarning, is pending
// afterwards.
TEST(BackendProtocolFrame, AnswerOperationsWithoutAnAnswerAreInternalErrors) {
    BackendProtocol proto;
    EXPECT_THROW(proto.getResponse(), error);
    EXPECT_THROW(proto.appendWarning(SaidForTesting::text("w")), error);
    proto.addWarning(SaidForTesting::text("kept"));
    EXPECT_THAT(proto.pendingWarnings(), ::testing::ElementsAre("kept"));
}

// ---- base64

std::string base64(const std::string& bytes) { return encodeBase64(std::vector<char>(bytes.begin(), bytes.end())); }

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(BackendProtocolBase64, GroupsPaddingAndLineBreaks) {
    const std::string line = repeat("QUFB", 19) + "\r\n";  // 57 bytes "A" make one whole line
    // One byte left over gives two padding signs, two bytes give one. The break depends on the 57
    // input bytes, not on the 76 characters: 56 bytes also encode to 76 characters (18 groups and
    // "QUE=") but get no break, while 57 bytes end with one even when nothing follows.
    const struct {
        // A std::string with its own length, so a row can hold a zero byte. The bytes 00 ff 10
        // split into the values 0, 15, 60 and 16, which are "AP8Q"; the ff would also show up a
        // char wrongly extended with its sign.
        std::string bytes;
        std::string encoded;
    } rows[] = {
        {"A", "QQ=="},
        {"AA", "QUE="},
        {"AAA", "QUFB"},
        {std::string("\x00\xff\x10", 3), "AP8Q"},
        {"Man", "TWFu"},
        {repeat("A", 56), repeat("QUFB", 18) + "QUE="},
        {repeat("A", 57), line},
        {repeat("A", 58), line + "QQ=="},
        {repeat("A", 59), line + "QUE="},
        {repeat("A", 114), line + line},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes.size());
        EXPECT_EQ(base64(row.bytes), row.encoded);
    }
}

TEST(BackendProtocolBase64, EveryLineButTheLastHoldsSeventySixCharacters) {
    std::string bytes;
    // Only the low eight bits are kept, and as 7 and 256 have no common factor, the first 256
    // steps already produce every byte value.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7);
    const std::string encoded = base64(bytes);
    std::size_t start = 0;
    // Walks from break to break; start moves past the two characters of each "\r\n". The 1000
    // bytes make 17 whole lines of 57 bytes, or 969, with 31 bytes left.
    for (std::size_t end = encoded.find("\r\n"); end != std::string::npos; end = encoded.find("\r\n", start)) {
        EXPECT_EQ(end - start, 76u);
        start = end + 2;
    }
    // The remaining 31 bytes take 11 groups, so the last line has 44 characters and no break after
    // it.
    EXPECT_LE(encoded.size() - start, 76u);
}

// An empty icon is refused with an exception, and the same answer can still take a proper icon
// afterwards. The bytes "AB" encode to "QUI=".
TEST(BackendProtocolBase64, AnIconWithoutBytesIsAnInternalError) {
    BackendProtocol proto;
    proto.reset();
    EXPECT_THROW(proto.sendProductIcon({}), error);
    proto.sendProductIcon({'A', 'B'});
    EXPECT_THAT(printed(proto.getResponse()), ::testing::HasSubstr("<data encoding=\"base64\">QUI=</data>"));
}

// ---- preferences

BackendProtocol::Preferences current() {
    // These values differ from the ones the requests send, so each check can tell a kept value
    // from a replaced one.
    BackendProtocol::Preferences p;
    p.source = "http://mirror.invalid/products.inf3";
    p.target = "/var/tmp/target";
    p.proxy.host = "old";
    p.proxy.port = 3128;
    p.proxy.user = "u";
    p.proxy.password = "p";
    return p;
}

// A missing element keeps its part of the preferences, while a proxy or auth element with
// use="false" clears its part. With use="false" host="new" port="1" the result is an empty host
// and port 0, so the attributes sent along are not taken over.
TEST(BackendProtocolPreferences, AcceptedValuesReplaceTheCurrentOnes) {
    const struct {
        const char* name;
        std::string element;
        std::string source, target, host;
        int port;
        std::string user;
    } rows[] = {
        {"mirror", "<source type=\"mirror\"><mirror src=\"http://m/\"/><target path=\"/t\"/></source>", "http://m/",
         "/t", "old", 3128, "u"},
        {"local", "<source type=\"local\"><source path=\"/srv/cat\"/><target path=\"/t\"/></source>", "/srv/cat", "/t",
         "old", 3128, "u"},
        {"default server", "<source type=\"tavix\"><target path=\"/t\"/></source>", BackendProtocol::defaultSource(),
         "/t", "old", 3128, "u"},
        // Unticked boxes used to leave the old proxy and credentials in use.
        {"no proxy in use clears the proxy", "<proxy use=\"false\" host=\"new\" port=\"1\"/>",
         "http://mirror.invalid/products.inf3", "/var/tmp/target", "", 0, ""},
        {"proxy without credentials in use clears them", "<proxy use=\"true\" host=\"new\" port=\"8080\"><auth "
                                                         "use=\"false\" user=\"x\" password=\"y\"/></proxy>",
         "http://mirror.invalid/products.inf3", "/var/tmp/target", "new", 8080, ""},
        {"no proxy element keeps the proxy", "<source type=\"tavix\"><target path=\"/t\"/></source>",
         BackendProtocol::defaultSource(), "/t", "old", 3128, "u"},
        {"proxy with credentials", "<proxy use=\"true\" host=\"new\" port=\"8080\"><auth use=\"true\" user=\"x\" "
                                   "password=\"y\"/></proxy>",
         "http://mirror.invalid/products.inf3", "/var/tmp/target", "new", 8080, "x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BackendProtocol proto;
        proto.reset();
        const Request request("<preferences>" + row.element + "</preferences>");
        // Starts from the filled preferences, because the parser changes them in place and the
        // rows also check what it leaves alone.
        BackendProtocol::Preferences p = current();
        EXPECT_TRUE(proto.parsePreferences(p, request.root()));
        EXPECT_EQ(p.source, row.source);
        EXPECT_EQ(p.target, row.target);
        EXPECT_EQ(p.proxy.host, row.host);
        EXPECT_EQ(p.proxy.port, row.port);
        EXPECT_EQ(p.proxy.user, row.user);
        // User and password are cleared together, so an empty user must never leave the old
        // password behind.
        if (row.user.empty()) {
            EXPECT_EQ(p.proxy.password, "");
        }
        // Accepted preferences add nothing to the answer; it stays a bare ok.
        EXPECT_EQ(printed(proto.getResponse()), std::string(declaration) + "<omnisetup status=\"ok\" />");
    }
}

// A refused request returns false instead of throwing. The answer repeats the sent preferences
// with an error element added as the last child of the source, under status "bad_values". A
// missing type and an empty one give the same error, but the echo keeps the difference and adds no
// attribute.
TEST(BackendProtocolPreferences, RefusedValuesAreEchoedWithTheirErrorsAndChangeNothing) {
    const struct {
        const char* name;
        std::string element;
        std::string echoed;
    } rows[] = {
        {"unknown type", "<source type=\"ftp\"><target path=\"/t\"/></source>",
         "<source type=\"ftp\"><target path=\"/t\" /><error>Invalid source type: ftp</error></source>"},
        {"empty type", "<source type=\"\"><target path=\"/t\"/></source>",
         "<source type=\"\"><target path=\"/t\" /><error>Attribute &apos;type&apos; is empty</error></source>"},
        {"missing type", "<source><target path=\"/t\"/></source>",
         "<source><target path=\"/t\" /><error>Attribute &apos;type&apos; is empty</error></source>"},
        {"mirror without its child", "<source type=\"mirror\"><target path=\"/t\"/></source>",
         "<source type=\"mirror\"><target path=\"/t\" /><error>XML error: There is no child element "
         "&apos;mirror&apos; in tag &apos;source&apos;</error></source>"},
        {"local with the path misplaced", "<source type=\"local\" path=\"/srv\"><target path=\"/t\"/></source>",
         "<source type=\"local\" path=\"/srv\"><target path=\"/t\" /><error>XML error: There is no child element "
         "&apos;source&apos; in tag &apos;source&apos;</error></source>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BackendProtocol proto;
        proto.reset();
        const Request request("<preferences>" + row.element + "</preferences>");
        BackendProtocol::Preferences p = current();
        EXPECT_FALSE(proto.parsePreferences(p, request.root()));
        EXPECT_EQ(p.source, current().source);
        // The target "/t" is valid in every row, yet it is not taken either: a refused source
        // leaves both values as they were.
        EXPECT_EQ(p.target, current().target);
        EXPECT_EQ(printed(proto.getResponse()), std::string(declaration) + "<omnisetup status=\"bad_values\">"
                                                    "<preferences>" + row.echoed + "</preferences></omnisetup>");
    }
}

// Unlike a bad source type, which is echoed back as a bad value, a port with trailing letters such
// as "80a" ends the command with an exception.
TEST(BackendProtocolPreferences, APortThatIsNoNumberFailsTheCommand) {
    BackendProtocol proto;
    proto.reset();
    const Request request("<preferences><proxy use=\"true\" host=\"h\" port=\"80a\"/></preferences>");
    BackendProtocol::Preferences p = current();
    EXPECT_THROW(proto.parsePreferences(p, request.root()), error);
    // The host must not be stored before the port has been read, or the failed command would leave
    // "h" combined with the old port.
    EXPECT_EQ(p.proxy.host, "old");
}

// What get_preferences sends, sent back unchanged, is taken as it was.
TEST(BackendProtocolPreferences, SentPreferencesReadBackUnchanged) {
    // One source for each type a request can name: a local path, a mirror address and the default
    // server. The type that is sent has to lead back to the same string.
    const std::string sources[] = {"/srv/catalogue/products.inf3", "http://mirror.invalid/products.inf3",
                                   BackendProtocol::defaultSource()};
    for (const auto& source : sources) {
        SCOPED_TRACE(source);
        BackendProtocol proto;
        proto.reset();
        DownloadProxy proxy;
        proxy.host = "proxy.invalid";
        proxy.port = 3129;
        proto.sendPreferences(source, false, "/var/tmp/t", proxy);
        // Points into the answer owned by proto, so proto must stay alive and must not be reset
        // while the element is in use.
        const TiXmlElement* sent = proto.rootElement()->FirstChildElement("preferences");
        // Starts without the values of current(), so what is checked below has come from the sent
        // element.
        BackendProtocol::Preferences p;
        // A second object does the reading, because reset() on the first would replace the answer
        // that holds the sent element.
        BackendProtocol reader;
        reader.reset();
        EXPECT_TRUE(reader.parsePreferences(p, sent));
        EXPECT_EQ(p.source, source);
        EXPECT_EQ(p.target, "/var/tmp/t");
        EXPECT_EQ(p.proxy.host, "proxy.invalid");
        EXPECT_EQ(p.proxy.port, 3129);
        EXPECT_EQ(p.proxy.user, "");
        // A proxy without a user goes without credentials.
        EXPECT_EQ(sent->FirstChildElement("proxy")->FirstChildElement("auth"), nullptr);
    }
}

// ---- requests of single commands

TEST(BackendProtocolRequests, ComponentChoiceIgnoresStatesOtherThanInstallAndRemove) {
    // Never reset: reading the choice needs no answer to be open.
    BackendProtocol proto;
    const Request request(
        "<request><command value=\"component_selection\"/><products>"
        "<product id=\"p\"><components><component id=\"a\" state=\"install\"/><component id=\"b\" state=\"leave\"/>"
        "<component id=\"c\" state=\"remove\"/><component id=\"d\" state=\"install\"/></components></product>"
        "<product id=\"q\"><components/></product></products></request>");
    const auto choices = proto.parseComponentSelection(request.root());
    // Stops the test here if the count is wrong, since the indexing below would otherwise run past
    // the end. Product "q" counts although its component list is empty.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].product_id, "p");
    EXPECT_THAT(choices[0].install, ::testing::ElementsAre("a", "d"));
    EXPECT_THAT(choices[0].remove, ::testing::ElementsAre("c"));
    EXPECT_EQ(choices[1].product_id, "q");
    EXPECT_TRUE(choices[1].install.empty());

    // An empty components element means nothing was chosen, but a missing one is an error.
    const Request noComponents("<request><products><product id=\"p\"/></products></request>");
    EXPECT_THROW(proto.parseComponentSelection(noComponents.root()), tinybind::notfound);
}

TEST(BackendProtocolRequests, LogSizeIsDecimalDigitsOnly) {
    BackendProtocol proto;
    const struct {
        const char* size;
        long expected;  // -1: refused
    } rows[] = {{"1000", 1000}, {"0", 0}, {"", -1}, {"abc", -1}, {"-5", -1}, {"+5", -1}, {"99999999999999999999", -1}};
    // Signs are refused although the C library's number functions would take them, and the number
    // with twenty nines is refused because it exceeds the largest 64-bit value,
    // 18446744073709551615.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        const Request request(std::string("<request><command value=\"get_log\" size=\"") + row.size +
                              "\"/></request>");
        if (row.expected < 0) {
            EXPECT_THROW(proto.parseLogSize(request.root()), error);
        } else {
            EXPECT_EQ(proto.parseLogSize(request.root()), static_cast<unsigned long>(row.expected));
        }
    }
}

// Values are kept per product: "port" of "p" is sent as 1 and then 2 and ends as 2, while "port"
// of "q" stays 3.
TEST(BackendProtocolRequests, SettingValuesByProductAndIdTheLaterDuplicateWins) {
    BackendProtocol proto;
    const Request request(
        "<request><products><product id=\"p\"><settings><setting id=\"port\" value=\"1\"/>"
        "<setting id=\"host\" value=\"h\"/><setting id=\"port\" value=\"2\"/></settings></product>"
        "<product id=\"q\"><settings><setting id=\"port\" value=\"3\"/></settings></product></products></request>");
    const auto values = proto.parseComponentParams(request.root());
    EXPECT_EQ(values.at("p").at("port"), "2");
    EXPECT_EQ(values.at("p").at("host"), "h");
    EXPECT_EQ(values.at("q").at("port"), "3");

    // A product without a settings element is an error, and so is a request without products;
    // neither is read as an empty set of values.
    const Request noSettings("<request><products><product id=\"p\"/></products></request>");
    EXPECT_THROW(proto.parseComponentParams(noSettings.root()), error);
    const Request noProducts("<request/>");
    EXPECT_THROW(proto.parseComponentParams(noProducts.root()), error);
}

// A missing customize attribute reads as false and "yes" as true, while "1" is refused with an
// exception instead of being taken for either.
TEST(BackendProtocolRequests, ProductChoiceReadsBooleansStrictly) {
    BackendProtocol proto;
    const Request request(
        "<request><products><product id=\"tavix\" release_id=\"tavix-18.0\" installation_type=\"Full\"/>"
        "<product id=\"lumen\" release_id=\"lumen-3.0\" customize=\"yes\"/></products></request>");
    const auto choices = proto.parseProductSelection(request.root());
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].installation_type, "Full");
    EXPECT_FALSE(choices[0].customize);
    EXPECT_TRUE(choices[1].customize);

    const Request wrong("<request><products><product id=\"p\" customize=\"1\"/></products></request>");
    // Caught by hand rather than with EXPECT_THROW because the message is checked too. An
    // exception of another type is not caught here and fails the test.
    try {
        proto.parseProductSelection(wrong.root());
        ADD_FAILURE() << "a boolean of 1 was taken";
    } catch (const tinybind::err& e) {
        // The position is where the product element starts: "<request>" and "<products>" take 9
        // and 10 characters, so it begins at column 20 of the only row. Changing the request text
        // above moves it.
        EXPECT_EQ(e.message,
                  "There is incorrect boolean attribute 'customize' in element product (row:1 col:20). Must be "
                  "'true' or 'false'.");
    }
}

}  // namespace
