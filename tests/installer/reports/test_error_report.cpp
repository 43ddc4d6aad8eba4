// Error reports: the document's exact shape, the feedback settings that allow a
// report, and the real error-report sender, written out as the installer does it
// and posting to an HTTP server of the test. Every case that touches fixed paths
// runs in a child with private mounts (tmpfs over /var, /usr/local and /tmp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "common/foundation/FileOps.h"
#include "installer/driver/support_isolated_installer.h"
#include "installer/options/Options.h"
#include "installer/reports/ErrorReport.h"
#include "installer/reports/Feedback.h"
#include "installer/reports/SenderImage.h"
#include "support/Checks.h"
#include "support/Commands.h"
#include "support/HttpServer.h"
#include "support/Isolated.h"
#include "support/Scratch.h"

using testsupport::Checks;

namespace {
// The directories above this path don't exist in a fresh child, because /usr/local starts as an
// empty tmpfs there. A case that puts something here by hand must first create them, as the last
// case of this suite does.
const std::string senderPath = "/usr/local/tvx/admin/bin/send-error-report";

// The feedback markers lie under /var, so the whole of it is covered.
std::string isolated(const std::function<std::string()>& body) { return drivertest::isolated(body, true); }

// The strings are writable arrays because main's argv is of type char**, and a string literal does
// not convert to char*. The third argument holds a space on purpose: the launch string joins the
// arguments with a space after each and without quotes, so it reads "/usr/sbin/installer install a
// b " with a trailing space.
char arg0[] = "/usr/sbin/installer";
char arg1[] = "install";
char arg2[] = "a b";
char* args[] = {arg0, arg1, arg2, nullptr};

// Fills the process-wide facts that the documents below spell out literally, so a value changed
// here must be changed in those expected texts too. It is called inside the child, which keeps the
// settings from reaching the next case.
void setRunFacts() {
    ReportError::set_launch_arguments(3, args);
    ReportError::set_installer_version("3.53.2", "bd7f9f1df2f3");
    ReportError::set_source_url("https://mirror.example/inst/");
}

// The document with its time stamp replaced by a fixed one, after checking its form.
std::string withFixedTime(const std::string& document, Checks& c) {
    // Eight digits, a T and six digits, as in 20240131T235959. If the form differs, the check is
    // recorded and the replacement changes nothing, so the comparison of the whole document fails
    // as well and shows the real stamp.
    static const std::regex stamp("<datetime>[0-9]{8}T[0-9]{6}</datetime>");
    c.yes(std::regex_search(document, stamp), "time stamp form in [" + document + "]");
    return std::regex_replace(document, stamp, "<datetime>T</datetime>");
}

// Encodes with the system's base64 program, so the expected value does not come from the encoder
// under test. The option -w0 turns off line wrapping, which leaves the callers to place the breaks
// themselves. The input goes through a file in /tmp, so call this only inside the isolated child,
// where /tmp is private.
std::string base64NoBreaks(const std::string& data) {
    testsupport::writeFile("/tmp/b64-input", data);
    std::string out = testsupport::commandOutput("base64 -w0 /tmp/b64-input");
    return out;
}
}  // namespace

TEST(ErrorReport, DocumentHasEveryElementInOrder) {
    EXPECT_EQ(
        isolated([] {
            // The checks run in a child process, so failures are gathered as text and returned to
            // the parent. An empty string therefore means that every check passed.
            Checks c;
            setRunFacts();
            // The angle brackets must come out as &lt; and &gt; in components_info. Left as they
            // are, they would open an element and break the document.
            ReportError::set_selection_texts("releases text", "components <text>");
            ReportError::set_packages_text("packages text");
            ::mkdir("/usr/local/tvx", 0755);
            ::mkdir("/usr/local/tvx/var", 0755);
            // The blanks and the line end around the ticket must be trimmed, since the document is
            // expected to hold just "ticket-42".
            testsupport::writeFile("/usr/local/tvx/var/update_ticket", "  ticket-42 \n");
            // 57 bytes make 19 groups of three and so 76 base64 characters, exactly one full line.
            // That is why the expected message ends with a CR LF, though no second line follows.
            const std::string text(57, 'x');
            ReportLog() << text;
            ReportError::Details d;
            d.component = "installer";
            // The sequence ]]> would end a CDATA section early. The document has to split it: the
            // first section ends after "first]]" and a second one starts with ">second".
            d.summary = "first]]>second";
            // In the document 0 is printed as true, and the next case shows that 1 is printed as
            // false.
            d.userContinued = 0;
            d.installationMode = 1;
            d.oldVersion = "1.0";
            const std::string document = ReportError::build_document(d);
            // The whole text is compared, not single elements, so a moved, added or dropped
            // element fails the case. Only the time stamp is neutralised beforehand.
            c.eq(withFixedTime(document, c),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><error><source>installer</source>"
                 "<severity>error</severity><datetime>T</datetime>"
                 "<summary><![CDATA[first]]]]><![CDATA[>second]]></summary><component>installer</component>"
                 "<message encoding=\"base64\">" +
                     base64NoBreaks(text) +
                     "&#x0D;&#x0A;</message>"
                     "<additional_info><om_version>3.53.2</om_version><om_revision>bd7f9f1df2f3</om_revision>"
                     "<om_launch_string>/usr/sbin/installer install a b </om_launch_string>"
                     "<om_source_url>https://mirror.example/inst/</om_source_url><releases_info>releases "
                     "text</releases_info>"
                     "<user_continued_installation>true</user_continued_installation>"
                     "<package_old_version>1.0</package_old_version>"
                     "<package_installation_mode>upgrade</package_installation_mode>"
                     "<components_info>components &lt;text&gt;</components_info><packages_info>packages "
                     "text</packages_info>"
                     "<update_ticket>ticket-42</update_ticket></additional_info></error>",
                 "document");
            // Well-formed, and the summary reads back whole across its two sections.
            TiXmlDocument parsed;
            // The comparison above proves the text but not that a reader accepts it, so a real XML
            // parser goes over it too.
            parsed.Parse(document.c_str());
            c.yes(!parsed.Error(), "parses");
            std::string summary;
            // The two CDATA sections become sibling nodes, and joining their values must give back
            // the original summary. The test for a root element keeps a failed parse from
            // dereferencing null, so it ends as a recorded failure instead of a crash.
            if (TiXmlElement* e = parsed.RootElement() ? parsed.RootElement()->FirstChildElement("summary") : nullptr)
                for (TiXmlNode* n = e->FirstChild(); n; n = n->NextSibling()) summary += n->ValueStr();
            c.eq(summary, "first]]>second", "summary read back");
            return c.failures;
        }),
        "");
}

// No selection texts, packages text, old version or ticket file are set here, and their five
// elements must be absent altogether. The empty summary and component are different: they stay in
// the document as empty elements.
TEST(ErrorReport, OptionalElementsStayOutWhenNotApplicable) {
    EXPECT_EQ(isolated([] {
                  Checks c;
                  setRunFacts();
                  // Three bytes give the four characters YWJj, far short of a full line, so the
                  // message has no line break at all.
                  ReportLog() << "abc";
                  ReportError::Details d;
                  // Severity 1 becomes "warning", while the previous case leaves the field at its
                  // default and gets "error".
                  d.severity = 1;
                  d.userContinued = 1;
                  // Mode 2 is printed as "remove", where mode 1 in the previous case is printed as
                  // "upgrade".
                  d.installationMode = 2;
                  c.eq(withFixedTime(ReportError::build_document(d), c),
                       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><error><source>installer</source>"
                       "<severity>warning</severity><datetime>T</datetime><summary><![CDATA[]]></summary><component></"
                       "component>"
                       "<message encoding=\"base64\">YWJj</message><additional_info><om_version>3.53.2</om_version>"
                       "<om_revision>bd7f9f1df2f3</om_revision><om_launch_string>/usr/sbin/installer install a b "
                       "</om_launch_string><om_source_url>https://mirror.example/inst/</om_source_url>"
                       "<user_continued_installation>false</user_continued_installation>"
                       "<package_installation_mode>remove</package_installation_mode></additional_info></error>",
                       "document");
                  return c.failures;
              }),
              "");
}

// MIME lines: a CR LF after every 76 characters, the last line too when it is full
// (printed as character references, which the reader's parser turns back).
TEST(ErrorReport, MessageIsBase64InLinesOf76) {
    // The sizes sit around the edges. 1, 2 and 3 bytes cover both kinds of padding and none. 56
    // and 57 bytes both fill one line of 76 characters, the former with padding, and 58 bytes give
    // 80 characters and start a second line. 114 and 115 do the same at two lines, and 1000 bytes
    // give 17 full lines and one of 44 characters.
    for (std::size_t size : {1u, 2u, 3u, 56u, 57u, 58u, 114u, 115u, 1000u}) {
        EXPECT_EQ(isolated([size] {
                      Checks c;
                      std::string data;
                      // The factor 37 is odd, so the values repeat only after 256 steps. The
                      // longest input thus holds every byte value, zero and those above 127
                      // included, which a text-only buffer would damage.
                      for (std::size_t i = 0; i < size; ++i) data += static_cast<char>((i * 37 + 11) % 256);
                      ReportError::append_to_buffer(data);
                      const std::string document = ReportError::build_document(ReportError::Details());
                      const std::string open = "<message encoding=\"base64\">";
                      const std::size_t from = document.find(open) + open.size();
                      const std::string message = document.substr(from, document.find("</message>") - from);
                      const std::string plain = base64NoBreaks(data);
                      std::string expected;
                      for (std::size_t i = 0; i < plain.size(); i += 76) {
                          expected += plain.substr(i, 76);
                          // A break follows each full line, the last one included. For 57 bytes
                          // the 76 characters satisfy 0 + 76 <= 76 and get one. For 58 bytes the
                          // second piece starts at 76, and 152 <= 80 fails, so its four characters
                          // end without a break.
                          if (i + 76 <= plain.size()) expected += "&#x0D;&#x0A;";
                      }
                      c.eq(message, expected, "message of " + std::to_string(size) + " bytes");
                      return c.failures;
                  }),
                  "")
            << size;
    }
}

TEST(ErrorReport, FeedbackMarkersDecideWhetherAReportMayGo) {
    struct Case {
        bool enabledMarker, disabledMarker, undecidedConsent, buildAllows;
        feedback::State state;
        bool mayGo;
    };
    // The rows fix the precedence. With both markers present the disabled one wins, and consent
    // for the undecided state does not override it. Without markers a report may go only with that
    // consent. A build that forbids reports blocks them even when feedback is enabled, yet the
    // state still reads as enabled.
    const Case cases[] = {
        {false, false, false, true, feedback::undecided, false}, {false, false, true, true, feedback::undecided, true},
        {true, false, false, true, feedback::enabled, true},     {true, true, true, true, feedback::disabled, false},
        {false, true, true, true, feedback::disabled, false},    {true, false, true, false, feedback::enabled, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(isolated([&] {
                      Checks c;
                      ::mkdir("/var/helvarine", 0755);
                      if (k.enabledMarker) testsupport::writeFile("/var/helvarine/feedback-enabled", "");
                      if (k.disabledMarker) testsupport::writeFile("/var/helvarine/feedback-disabled", "");
                      // The consent and the build's permission are set in the child, so they end
                      // with it and each row starts from the defaults.
                      if (k.undecidedConsent) feedback::allow_when_undecided();
                      feedback::set_allowed(k.buildAllows);
                      c.eq(static_cast<int>(feedback::get_state()), static_cast<int>(k.state), "state");
                      c.eq(feedback::may_send_report(), k.mayGo, "may send");
                      return c.failures;
                  }),
                  "")
            << &k - cases;
    }
}

TEST(ErrorReport, SetEnabledWritesTheMarkers) {
    EXPECT_EQ(
        isolated([] {
            Checks c;
            // This case does not create the marker directory itself, unlike the one above, so
            // set_enabled has to cope with an empty /var.
            feedback::set_enabled(false);
            c.yes(::access("/var/helvarine/feedback-disabled", F_OK) == 0, "disabled marker");
            feedback::set_enabled(true);
            // The old marker has to go, not just the new one appear: when both exist, the state is
            // read as disabled, and enabling would have no effect.
            c.yes(::access("/var/helvarine/feedback-disabled", F_OK) != 0, "disabled marker gone");
            struct stat st;
            c.yes(::stat("/var/helvarine/feedback-enabled", &st) == 0 && (st.st_mode & 0777) == 0600 && st.st_size == 0,
                  "empty enabled marker, mode 0600");
            // No product file has been written yet, so this is the fallback value. The next step
            // writes a name with blanks and a line end around it, which reading must strip.
            c.eq(feedback::read_product(), "tavix", "product by default");
            feedback::write_product(" other \n");
            c.eq(feedback::read_product(), "other", "product from the file");
            return c.failures;
        }),
        "");
}

// The sender that the installer carries, written out and started as the installer
// does, delivers the document to the address it is given; it is told the main
// product's version only when the feedback belongs to that product.
TEST(ErrorReport, SenderPostsTheDocument) {
    struct Case {
        const char* feedbackProduct;
        const char* versionHeader;
    };
    // An empty feedbackProduct leaves the product file unwritten, so the default product applies,
    // and its version is sent. In the second round the feedback belongs to "other", and the
    // header's value must be empty.
    for (const Case& k : {Case{"", "18.0.7"}, Case{"other", ""}}) {
        testsupport::TestHttpServer server;
        std::mutex mutex;
        std::string body, productVersion, contentType;
        server.server.Post("/report", [&](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a thread of the server while the test waits on its own, so both
            // sides take this mutex before they touch the recorded strings.
            std::lock_guard<std::mutex> g(mutex);
            body = req.body;
            productVersion = req.get_header_value("X-Product-Version");
            contentType = req.get_header_value("Content-Type");
            res.set_content("thanks", "text/plain");
        });
        server.start();
        const std::string address = server.base("report");
        // The built program is read before the child starts. Inside the child /var, /usr/local and
        // /tmp are covered, and a build tree below one of them would be out of sight.
        const std::string built =
            testsupport::readFile(OMNISETUP_BINARY_DIR "/tools/send-error-report/send-error-report");
        EXPECT_EQ(isolated([&] {
                      Checks c;
                      setRunFacts();
                      feedback::set_enabled(true);
                      if (*k.feedbackProduct) feedback::write_product(k.feedbackProduct);
                      ReportError::set_product_version("tavix", "18.0.7");
                      ReportError::set_report_address_for_testing(address);
                      ReportLog() << "ERROR: " << std::endl << "it broke" << std::endl;
                      ReportError::Details d;
                      d.component = "installer";
                      d.summary = "it broke";
                      ReportError::send(d);
                      c.eq(ReportError::buffered_text(), "", "buffer emptied");
                      struct stat st;
                      // The mask 07777 also takes in the set-user-ID, set-group-ID and sticky
                      // bits, so 0755 has to be the exact mode, without extras.
                      c.yes(::stat(senderPath.c_str(), &st) == 0 && (st.st_mode & 07777) == 0755, "sender mode 0755");
                      c.yes(testsupport::readFile(senderPath) == built, "the sender is the program built");
                      c.yes(built.size() == sender_image::size, "the image is the whole program");
                      std::size_t entries = 0;
                      // Counts what lies in the sender's directory. The sender itself is the
                      // single entry allowed, so a leftover from writing it would raise the count
                      // to two.
                      for (boost::filesystem::directory_iterator it(path_dirname(senderPath)), end; it != end; ++it)
                          ++entries;
                      c.eq(entries, 1u, "no temporary file left beside it");
                      return c.failures;
                  }),
                  "");
        // The handler's own record, not the server's count, which comes before the handler runs.
        ASSERT_TRUE(drivertest::waitFor([&] {
            std::lock_guard<std::mutex> g(mutex);
            // The content type is the string to wait for, because the product version is rightly
            // empty in the second round and would never signal an arrival there.
            return !contentType.empty();
        })) << "no report arrived";
        std::lock_guard<std::mutex> g(mutex);
        EXPECT_EQ(productVersion, k.versionHeader);
        EXPECT_EQ(contentType, "application/xml; charset=UTF-8");
        EXPECT_THAT(body,
                    ::testing::StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><error>"));
        // The logged text "ERROR: ", line end, "it broke", line end is 17 bytes and gives 24
        // characters, so no line break falls into the message.
        EXPECT_THAT(body, ::testing::HasSubstr("<summary><![CDATA[it broke]]></summary><component>installer</component>"
                                               "<message encoding=\"base64\">RVJST1I6IAppdCBicm9rZQo=</message>"));
    }
}

// A refusal stops the report, and the buffer still starts afresh. A report allowed
// afterwards is the only one that arrives: it proves the way to the server open.
TEST(ErrorReport, DisabledFeedbackSendsNothingButEmptiesTheBuffer) {
    testsupport::TestHttpServer server;
    std::mutex mutex;
    // Every body is kept, not just the last, so that a report sent in spite of the refusal would
    // show up in the count.
    std::vector<std::string> bodies;
    server.server.Post("/report", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> g(mutex);
        bodies.push_back(req.body);
        res.set_content("", "text/plain");
    });
    server.start();
    const std::string address = server.base("report");
    EXPECT_EQ(isolated([&] {
                  Checks c;
                  setRunFacts();
                  feedback::set_enabled(false);
                  // Consent for the undecided state is given as well, to show that it does not
                  // outweigh an explicit refusal.
                  feedback::allow_when_undecided();
                  ReportError::set_report_address_for_testing(address);
                  ReportLog() << "text";
                  ReportError::send(ReportError::Details());
                  c.eq(ReportError::buffered_text(), "", "buffer emptied");
                  // The refusal must come before the sender is written out, so a system with
                  // feedback disabled gets no new program.
                  c.yes(::access(senderPath.c_str(), F_OK) != 0, "no sender written");
                  feedback::set_enabled(true);
                  ReportLog() << "allowed";
                  ReportError::Details allowed;
                  allowed.summary = "allowed";
                  ReportError::send(allowed);
                  return c.failures;
              }),
              "");
    ASSERT_TRUE(drivertest::waitFor([&] {
        std::lock_guard<std::mutex> g(mutex);
        return !bodies.empty();
    })) << "the allowed report did not arrive";
    std::lock_guard<std::mutex> g(mutex);
    // The refused report was attempted first, so had it gone out, it would be counted here or
    // stand in place of the allowed one. The summary below tells the two apart.
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_THAT(bodies[0], ::testing::HasSubstr("<summary><![CDATA[allowed]]></summary>"));
}

TEST(ErrorReport, SenderReplacesAFileButNeverFollowsALink) {
    EXPECT_EQ(isolated([] {
                  Checks c;
                  boost::filesystem::create_directories(path_dirname(senderPath));
                  ::symlink("/tmp/victim", senderPath.c_str());
                  // The link points at a file that does not exist. Writing through it would create
                  // /tmp/victim, which makes the access check below a sure sign.
                  bool refused = false;
                  try {
                      ReportError::install_sender_tool();
                  } catch (const error&) {
                      refused = true;
                  }
                  c.yes(refused, "a link at the sender's place is refused");
                  c.yes(::access("/tmp/victim", F_OK) != 0, "nothing written through the link");
                  ::unlink(senderPath.c_str());
                  // A regular file with other contents and a narrower mode takes the link's place.
                  // Both must be replaced: keeping the old mode 0600 would leave the sender not
                  // executable.
                  testsupport::writeFile(senderPath, "old program");
                  ::chmod(senderPath.c_str(), 0600);
                  // The refused call above must not count as having written the sender, or this
                  // one would return without replacing the old program.
                  c.eq(ReportError::install_sender_tool(), senderPath, "path");
                  struct stat st;
                  c.yes(::stat(senderPath.c_str(), &st) == 0 && (st.st_mode & 07777) == 0755 &&
                            static_cast<std::size_t>(st.st_size) == sender_image::size,
                        "the whole program in place, mode 0755");
                  // Once written, a process leaves it alone.
                  testsupport::writeFile(senderPath, "changed");
                  // The contents were changed behind the process's back, so a second write would
                  // be visible as the program's bytes returning.
                  ReportError::install_sender_tool();
                  c.eq(testsupport::readFile(senderPath), "changed", "written once per process");
                  return c.failures;
              }),
              "");
}
