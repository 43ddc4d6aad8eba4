/*
 * Checks the layer over TinyXML that loads XML, reads attributes, texts and children from it, and
 * refuses nesting that is too deep. A text reaches the parser in two ways: a Document built from a
 * path throws on failure, while Parse() on an empty Document records the error for the caller to
 * ask for. From a parsed document a test takes the root and reads down from it, often comparing
 * exact codes and messages, so a changed wording breaks these tests. The nesting tests set a scan
 * of the raw text against the tree TinyXML builds, because the scan has to refuse before the
 * parser recurses.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/FileOps.h"
#include "common/foundation/TinyBind.h"
#include "support/Scratch.h"

namespace {

// A scratch directory that writes files into itself.
class TempDir : public testsupport::ScratchDir {
public:
    TempDir() : ScratchDir("om_tinybind") {}
    // Puts the text into the scratch directory and gives back the full path. A second call with
    // the same name replaces the first file.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string file = path + "/" + name;
        // Binary mode keeps the bytes as given, which the size and column checks rely on. The
        // stream is a temporary, so the file is flushed and closed at the end of this statement,
        // before a test opens it.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

// Parses text into a document, failing the test on a parse error.
void parse(tinybind::Document& doc, const std::string& text) {
    doc.Parse(text.c_str());
    // ASSERT_FALSE returns from this helper alone, which is why the helper is void: after a parse
    // error the calling test still goes on.
    ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
}

// Builds depth elements, each inside the one before, with inner in the deepest: nested(2, "x")
// gives "<a><a>x</a></a>". A depth of 0 gives just inner.
std::string nested(int depth, const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += inner;
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

}  // namespace

TEST(TinyBindDocument, MissingFileAndDirectoryAreRefusedBeforeParsing) {
    TempDir dir;
    try {
        tinybind::Document doc(dir.path + "/absent.xml");
        // FAIL() records the failure and returns from the test, so the handler below sees nothing
        // but what the constructor threw.
        FAIL() << "no exception";
    } catch (const tinybind::err& e) {
        // The code is -1 where the file itself is refused; an error found by the parser carries a
        // positive code, as the next test checks.
        EXPECT_EQ(e.code, -1);
        EXPECT_EQ(e.message, "File " + dir.path + "/absent.xml not exists");
    }
    try {
        tinybind::Document doc(dir.path);
        FAIL() << "no exception";
    } catch (const tinybind::err& e) {
        EXPECT_EQ(e.code, -1);
        EXPECT_EQ(e.message, dir.path + " is directory, xml file expected.");
    }
}

TEST(TinyBindDocument, SyntaxErrorReportsOneBasedRowAndColumn) {
    TempDir dir;
    const std::string file = dir.write("bad.xml", "<root>\n  <a/>\n  <b x=\"1></b>\n</root>\n");
    try {
        tinybind::Document doc(file);
        FAIL() << "no exception";
    } catch (const tinybind::parse_err& e) {
        // The parser's own number and text are not pinned here, just that both are passed on; the
        // position is what must be exact.
        EXPECT_GT(e.code, 0);
        EXPECT_FALSE(e.message.empty());
        // The broken tag is on the third line. Two blanks come first, so "<" is at column 3, "b"
        // at 4, a blank at 5 and the attribute's name at 6.
        EXPECT_EQ(e.row, 3);
        EXPECT_EQ(e.col, 6);  // where the attribute that never ends begins
    }
}

TEST(TinyBindDocument, LoadsFileAndChecksRootName) {
    TempDir dir;
    const std::string path = dir.write("ok.xml", "<?xml version=\"1.0\"?>\n<vendors><vendor id=\"v\"/></vendors>\n");
    tinybind::Document doc(path);
    EXPECT_EQ(doc.ValueStr(), path);  // where a later SaveFile() writes
    EXPECT_EQ(tinybind::element_name(doc.root("vendors")), "vendors");
    // An empty name accepts a root of whatever name.
    EXPECT_EQ(tinybind::element_name(doc.root("")), "vendors");
    try {
        doc.root("products");
        FAIL() << "no exception";
    } catch (const tinybind::err& e) {
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.message, "Root element name not match");
    }
    tinybind::Document empty;
    // The empty name waives the comparison, not the root itself: a document with no root element
    // still throws.
    EXPECT_THROW(empty.root(""), tinybind::err);
}

TEST(TinyBindAttributes, RequiredAndBooleanAttributes) {
    tinybind::Document doc;
    // The line break and the single blank before <e put that element at row 2, column 2, the
    // position quoted in the messages below.
    parse(doc, "<r>\n <e empty=\"\" t=\"true\" y=\"yes\" f=\"false\" n=\"no\" T=\"True\" one=\"1\"/>\n</r>");
    tinybind::element e = tinybind::get_required_child(doc.root("r"), "e");

    // get_attribute gives "" both for an empty and for an absent attribute, so a caller that must
    // tell them apart needs get_required_attribute, which accepts the empty one and throws for the
    // absent one.
    EXPECT_EQ(tinybind::get_attribute(e, "empty"), "");
    EXPECT_EQ(tinybind::get_attribute(e, "absent"), "");
    EXPECT_EQ(tinybind::get_required_attribute(e, "empty"), "");
    try {
        tinybind::get_required_attribute(e, "absent");
        // This handler stands before the one for err so that a notfound fails the test even where
        // the wider handler would also take it.
        FAIL() << "no exception";
    } catch (const tinybind::notfound&) {
        FAIL() << "an absent attribute is not a missing child";
    } catch (const tinybind::err& x) {
        EXPECT_EQ(x.code, 1);
        EXPECT_EQ(x.message, "There is no attribute 'absent' in element e (row:2 col:2)");
    }

    EXPECT_TRUE(tinybind::get_bool_attribute(e, "t"));
    EXPECT_TRUE(tinybind::get_bool_attribute(e, "y"));
    EXPECT_FALSE(tinybind::get_bool_attribute(e, "f"));
    EXPECT_FALSE(tinybind::get_bool_attribute(e, "n"));
    // These attributes hold "True", "1" and the empty text: case matters, numbers are no booleans,
    // and a value left empty is an error, not false.
    for (const char* bad : {"T", "one", "empty"}) {
        try {
            tinybind::get_bool_attribute(e, bad);
            FAIL() << bad;
        } catch (const tinybind::err& x) {
            EXPECT_EQ(x.code, 1);
            EXPECT_EQ(x.message, std::string("There is incorrect boolean attribute '") + bad +
                                     "' in element e (row:2 col:2). Must be 'true' or 'false'.");
        }
    }
}

// A null element is told from missing content by its code: 0 here, where an absent attribute,
// child or text gives 1.
TEST(TinyBindAttributes, NullElementRaisesCodeZero) {
    const tinybind::element none;
    // Each lambda has a type of its own; the unary plus turns it into a plain function pointer, so
    // that the braced list has one element type to deduce.
    for (auto call : {+[](const tinybind::element& e) { tinybind::get_attribute(e, "a"); },
                      +[](const tinybind::element& e) { tinybind::get_required_attribute(e, "a"); },
                      +[](const tinybind::element& e) { tinybind::get_text(e, true); },
                      +[](const tinybind::element& e) { tinybind::get_required_child(e, "c"); },
                      +[](const tinybind::element& e) { tinybind::element_name(e); }}) {
        try {
            call(none);
            FAIL() << "no exception";
        } catch (const tinybind::err& x) {
            EXPECT_EQ(x.code, 0);
            EXPECT_EQ(x.message, "no element pointer");
        }
    }
}

TEST(TinyBindText, TextNodesCdataCommentsAndEmptyElements) {
    tinybind::Document doc;
    // Each child starts a line of its own, so the rows in the messages follow from the order:
    // plain is on 2, cdata on 3, split on 4 and empty on 5, each at column 1.
    parse(doc, "<r>\n<plain>x</plain>\n<cdata><![CDATA[a<b]]></cdata>\n<split>x<!-- c -->y</split>\n<empty/>\n</r>");
    TiXmlElement* r = doc.root("r");
    EXPECT_EQ(tinybind::get_text(r->FirstChildElement("plain"), false), "x");
    EXPECT_EQ(tinybind::get_text(r->FirstChildElement("cdata"), false), "a<b");
    // TinyXML keeps CDATA as a text node too, so the search for the first text node finds it; an
    // element without content gives null.
    EXPECT_NE(tinybind::first_text_node(r->FirstChildElement("cdata")), nullptr);
    EXPECT_EQ(tinybind::first_text_node(r->FirstChildElement("empty")), nullptr);
    try {
        // The comment splits the text into two nodes. The flag true excuses a missing text, not a
        // divided one, so this throws all the same; returning "x" alone would lose the "y".
        tinybind::get_text(r->FirstChildElement("split"), true);
        FAIL() << "no exception";
    } catch (const tinybind::err& x) {
        EXPECT_EQ(x.code, 1);
        EXPECT_EQ(x.message, "There is not only text node in element 'split' (row:4 col:1)");
    }
    // The second argument decides what an element without text means: with true it reads as "",
    // with false it throws.
    EXPECT_EQ(tinybind::get_text(r->FirstChildElement("empty"), true), "");
    try {
        tinybind::get_text(r->FirstChildElement("empty"), false);
        FAIL() << "no exception";
    } catch (const tinybind::err& x) {
        EXPECT_EQ(x.message, "Text node not found in element 'empty' (row:5 col:1)");
    }
}

// A text keeps what its writer put in it: line breaks and runs of blanks read as
// written, while the folded reading gives names and one-line values without the
// indentation and wrapping around them. CDATA reads as written either way.
TEST(TinyBindText, TextsReadAsWrittenOrFolded) {
    // Folding cuts the blanks at both ends and makes each inner run of white space one blank, so
    // "a  b\tc\n\nd" becomes "a b c d". A line break written as &#10; is folded as well. Blanks
    // around a CDATA section belong to neither reading and do not count as a second text, and a
    // text of nothing but blanks reads as empty even as written.
    struct Case {
        const char* xml;
        const char* written;
        const char* folded;
    } cases[] = {
        {"<t>x</t>", "x", "x"},
        {"<t>\n  tavix-core\n  </t>", "\n  tavix-core\n  ", "tavix-core"},
        {"<t>a  b\tc\n\nd</t>", "a  b\tc\n\nd", "a b c d"},
        {"<t>line one&#10;line two</t>", "line one\nline two", "line one line two"},
        {"<t>-----BEGIN-----\n\nmDMEZ\n=abc\n-----END-----\n</t>", "-----BEGIN-----\n\nmDMEZ\n=abc\n-----END-----\n",
         "-----BEGIN----- mDMEZ =abc -----END-----"},
        {"<t><![CDATA[\n a\n  b\n]]></t>", "\n a\n  b\n", "\n a\n  b\n"},
        {"<t>\n  <![CDATA[k\nk]]>\n</t>", "k\nk", "k\nk"},
        {"<t>  \n  </t>", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        tinybind::Document doc;
        parse(doc, c.xml);
        // Both readings come from the same parsed document, so the parser has to keep the white
        // space and leave the folding to get_text.
        EXPECT_EQ(tinybind::get_text_as_written(doc.root("t"), true), c.written);
        EXPECT_EQ(tinybind::get_text(doc.root("t"), true), c.folded);
    }
    // Attributes were never folded: a value written over several lines keeps them.
    tinybind::Document doc;
    parse(doc, "<t a=\"first\nsecond&#10;third\"/>");
    EXPECT_EQ(tinybind::get_attribute(doc.root("t"), "a"), "first\nsecond\nthird");
}

// A file larger than the installer reads whole is refused before it is read; a
// file of exactly that size is read.
TEST(TinyBindDocument, FileLargerThanTheLimitIsRefused) {
    TempDir dir;
    const std::string open = "<r>", close = "</r>";
    // The tags take 3 and 4 bytes, so the filling is the limit less 7 and the first file comes out
    // at exactly the limit. One blank more makes the second file one byte too large.
    const std::size_t fill = fileops::max_whole_file_size - open.size() - close.size();
    const std::string fits = dir.write("fits.xml", open + std::string(fill, ' ') + close);
    // The braces matter: with parentheses this statement would declare an empty Document named
    // fits and never open the file.
    EXPECT_NO_THROW(tinybind::Document{fits});
    const std::string big = dir.write("big.xml", open + std::string(fill + 1, ' ') + close);
    try {
        tinybind::Document doc(big);
        FAIL() << "no exception";
    } catch (const tinybind::err& e) {
        EXPECT_EQ(e.code, -1);
        EXPECT_EQ(e.message,
                  "File " + big + " is larger than " + std::to_string(fileops::max_whole_file_size) + " bytes");
    }
}

TEST(TinyBindChildren, RequiredChildFindChildAndIterator) {
    tinybind::Document doc;
    parse(doc, "<r><p name=\"a\"/><q/><p name=\"b\"><s/></p></r>");
    TiXmlElement* r = doc.root("r");

    try {
        tinybind::get_required_child(r, "missing");
        FAIL() << "no exception";
    } catch (const tinybind::notfound& x) {
        EXPECT_EQ(x.code, 1);
        EXPECT_EQ(x.message, "There is no child element 'missing' in tag 'r'");
    }

    // find_child moves the handle it is given. Since <s> lies under the second <p> alone, the
    // second search succeeds just because the first one left h on that element.
    tinybind::element h(r);
    tinybind::find_child(h, "p", "name", "b");
    ASSERT_TRUE(h);
    EXPECT_EQ(tinybind::get_attribute(h, "name"), "b");
    tinybind::find_child(h, "s");
    EXPECT_TRUE(h);

    tinybind::element miss(r);
    tinybind::find_child(miss, "p", "name", "c");
    EXPECT_FALSE(miss);
    EXPECT_EQ(miss.error, "not found child element p in element r with attribute name=\"c\"");
    // The root does have a <q>, so this search would succeed on a good handle. A handle that has
    // failed stays failed, which lets a caller chain searches and look at the error once at the
    // end.
    tinybind::find_child(miss, "q");  // the first failure stays recorded
    EXPECT_EQ(miss.error, "not found child element p in element r with attribute name=\"c\"");

    tinybind::element unnamed(r);
    // An empty name is an error here, while for child_iterator below it stands for children of
    // whatever name.
    tinybind::find_child(unnamed, "");
    EXPECT_FALSE(unnamed);
    EXPECT_EQ(unnamed.error, "not specified child element name");

    tinybind::element plain(r);
    tinybind::find_child(plain, "x");
    EXPECT_EQ(plain.error, "not found child element x in element r");

    std::string names;
    // A default-built iterator is the end mark. The name filter passes over <q>, so the two names
    // join to "ab"; with the empty filter the loop below meets p, q and p in document order.
    for (tinybind::child_iterator it(r, "p"), end; it != end; it.next()) names += tinybind::get_attribute(*it, "name");
    EXPECT_EQ(names, "ab");
    std::string all;
    for (tinybind::child_iterator it(r, ""), end; it != end; ++it) all += it->ValueStr();
    EXPECT_EQ(all, "pqp");
    tinybind::child_iterator end;
    end.next();  // at the end nothing moves
    EXPECT_TRUE(end == tinybind::child_iterator());
}

// TinyXML recurses once per nesting level, so hostile nesting must be refused
// before it parses; the refusal must not be fooled by markup TinyXML skips.
TEST(TinyBindNesting, DeepNestingIsRefusedWithParseError) {
    TempDir dir;
    const std::string deep = dir.write("deep.xml", nested(200000));
    try {
        tinybind::Document doc(deep);
        FAIL() << "no exception";
    } catch (const tinybind::parse_err& e) {
        EXPECT_EQ(e.code, TiXmlBase::TIXML_ERROR_PARSING_ELEMENT);
        EXPECT_EQ(e.message, "XML elements are nested too deeply");
        EXPECT_EQ(e.row, 1);
        // An opening "<a>" is three columns wide, so the allowed ones fill 3 times the limit and
        // the first one too many starts in the next column. With a limit of 2 that would be column
        // 7.
        EXPECT_EQ(e.col, 3 * tinybind::max_nesting_depth + 1);
    }

    // The deepest element holds a text, which shows that a text node does not count as a level: a
    // tree of exactly the limit is still read.
    tinybind::Document atLimit(dir.write("limit.xml", nested(tinybind::max_nesting_depth, "x")));
    EXPECT_EQ(tinybind::element_name(atLimit.root("a")), "a");
    EXPECT_THROW(tinybind::Document(dir.write("over.xml", nested(tinybind::max_nesting_depth + 1))),
                 tinybind::parse_err);

    tinybind::Document text;
    // Parse() does not throw for this; the refusal has to be read from the document, which holds
    // no nodes afterwards.
    text.Parse(nested(200000).c_str());
    EXPECT_TRUE(text.Error());
    EXPECT_EQ(text.ErrorId(), TiXmlBase::TIXML_ERROR_PARSING_ELEMENT);
    EXPECT_EQ(text.FirstChild(), nullptr);
}

TEST(TinyBindNesting, MarkupThatTinyXmlSkipsDoesNotHideNesting) {
    struct Case {
        const char* what;
        std::string open;  // repeated; each repetition nests one level deeper in TinyXML's eyes
    };
    const Case cases[] = {
        {"end tag inside a comment", "<a><!--</a>-->"},
        {"end tag inside CDATA", "<a><![CDATA[</a>]]>"},
        {"end tag inside an attribute", "<a x=\"</a>\">"},
        {"end tag inside an unknown node", "<a><!DOCTYPE </a>"},
        // In UTF-8 mode TinyXML takes the two bytes after 0xE0 as part of the
        // character, so "</a>" there is text, not an end tag.
        {"end tag swallowed by a UTF-8 lead byte", "<a>\xE0</a>"},
    };
    for (const Case& c : cases) {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>";
        // The elements are left open, so an error could come from the missing ends as well. That
        // the document has no child shows that nothing was built before the refusal.
        for (int i = 0; i < 50000; ++i) text += c.open;
        tinybind::Document doc;
        doc.Parse(text.c_str());
        EXPECT_TRUE(doc.Error()) << c.what;
        EXPECT_EQ(doc.FirstChild(), nullptr) << c.what;
    }

    // The same bytes in a Latin-1 document close every element: nothing is deep.
    std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>";
    // The declared encoding makes 0xE0 a character by itself, so each <a> ends before the next
    // begins and the depth stays at 2, however many there are.
    for (int i = 0; i < 5000; ++i) latin1 += "<a>\xE0</a>";
    latin1 += "</r>";
    tinybind::Document flat;
    flat.Parse(latin1.c_str());
    EXPECT_FALSE(flat.Error()) << flat.ErrorDesc();
}

TEST(TinyBindNesting, TruncatedHostileTextIsRefusedNotOverread) {
    // The second text ends in 0xF0, the lead byte of a four-byte UTF-8 character. Its other three
    // bytes would lie beyond the terminating null, so a scan that steps by the lead byte alone
    // would leave the buffer.
    for (const char* text : {"<r><!-- never closed", "<?xml version=\"1.0\"?><r>\xF0"}) {
        tinybind::Document doc;
        doc.Parse(text);
        EXPECT_TRUE(doc.Error()) << text;
    }
}

namespace {

// The UTF-8 byte-order mark. It is a plain char array, so one side of a + must be a std::string
// before it can be joined to a literal.
const char kBom[] = "\xEF\xBB\xBF";

}  // namespace

// An end tag may carry white space before its ">" in TinyXML's grammar. A guard that
// took such a tag for an error stopped counting there, while TinyXML parsed on.
TEST(TinyBindNesting, EndTagWithBlanksBeforeTheBracketDoesNotStopTheGuard) {
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const struct {
        const char* what;
        // Each head leaves <r> open and <a> closed, so it adds exactly one level to what follows.
        std::string head;  // closes one element in an unusual way, then the nesting follows
    } cases[] = {
        {"blank", "<r><a></a >"},
        {"line break", "<r><a></a\n>"},
        {"tab and carriage return", "<r><a></a\t\r >"},
        {"byte-order mark, declared UTF-8", utf8 + "<r><a></a" + kBom + ">"},
        {"byte-order mark, UTF-8 by leading mark", kBom + std::string("<r><a></a") + kBom + ">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tinybind::Document doc;
        // With <r> around it, nesting of the full limit is one level too deep. A guard that gave
        // up at the odd end tag would miss that.
        doc.Parse((c.head + nested(tinybind::max_nesting_depth)).c_str());
        EXPECT_TRUE(doc.Error());
        EXPECT_EQ(doc.FirstChild(), nullptr);
        // One level less is let through and parsed whole.
        tinybind::Document fits;
        // This reaches exactly the limit. It also catches the opposite error: a guard that took
        // <a> for still open would count one level too many and refuse it.
        fits.Parse((c.head + nested(tinybind::max_nesting_depth - 1) + "</r>").c_str());
        EXPECT_FALSE(fits.Error()) << fits.ErrorDesc();
    }

    // The document that overflowed the stack: refused with the nesting error.
    TempDir dir;
    // The same kind of text through the file constructor, where the refusal arrives as an
    // exception, not as an error state.
    const std::string hostile = dir.write("blank.xml", "<r><a></a >" + nested(200000));
    try {
        tinybind::Document doc(hostile);
        FAIL() << "no exception";
    } catch (const tinybind::parse_err& e) {
        EXPECT_EQ(e.message, "XML elements are nested too deeply");
    }
}

// The guard is sound only if it never counts less depth than TinyXML builds: one
// row per construct that can open, close or hide an element.
TEST(TinyBindNesting, GuardCountsAtLeastTheDepthTinyXmlBuilds) {
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The two "end tag with byte-order mark" rows show why encoding counts: in UTF-8 the mark is
    // skipped like a blank, <a> closes and the depth reaches 3; otherwise the tag does not match,
    // and the tree ends at 2.
    const struct {
        const char* what;
        std::string text;
        int built;  // the depth TinyXML builds, so that the row shows what it probes
    } cases[] = {
        {"plain", "<r><a><b/></a></r>", 3},
        {"self-closing siblings", "<r><a/><b><c/></b><d/></r>", 3},
        {"self-closing with blank", "<r><a /><b><c  /></b></r>", 3},
        {"several top-level elements", "<r/><s><a><b/></a></s>", 3},
        {"comment hiding an end tag", "<r><!-- </r> --><a><b/></a></r>", 3},
        {"comment with dashes", "<r><!-- a -- b --><a><b/></a></r>", 3},
        {"CDATA hiding an end tag", "<r><![CDATA[</r>]]><a><b/></a></r>", 3},
        {"CDATA with brackets", "<r><![CDATA[]]]]><a><b/></a></r>", 3},
        {"declaration inside an element", "<r><?xml version=\"1.0\"?><a><b/></a></r>", 3},
        {"declaration with quoted bracket", "<?xml version=\"1>0\"?><r><a/></r>", 2},
        {"doctype", "<!DOCTYPE r><r><a><b/></a></r>", 3},
        {"doctype with internal subset", "<!DOCTYPE r [<!ELEMENT r ANY>]><r><a><b/></a></r>", 0},
        {"doctype inside an element", "<r><!DOCTYPE </r>><a><b/></a></r>", 3},
        {"processing instruction hiding an end tag", "<r><?pi </r> ?><a><b/></a></r>", 3},
        {"quoted attributes with brackets", "<r x=\"a>b<c\"><a y='</r>'><b/></a></r>", 3},
        {"quoted attribute with entity", "<r x=\"&quot;&#62;\"><a><b/></a></r>", 3},
        {"unquoted attribute", "<r x=a><a y=b/><c><d/></c></r>", 3},
        {"attribute with blanks around =", "<r x = 'a' ><a><b/></a></r>", 3},
        {"entities in text", "<r>&lt;&#x3c;&#60;&amp;<a><b/></a></r>", 3},
        {"blank after the opening bracket", "<r>< a><b><c/></b></r>", 3},
        {"end tag with blank", "<r><a></a ><b><c/></b></r>", 3},
        {"end tag with line break", "<r><a></a\n><b><c/></b></r>", 3},
        {"end tag with byte-order mark, UTF-8", kBom + std::string("<r><a></a") + kBom + "><b><c/></b></r>", 3},
        {"end tag with byte-order mark, legacy", "<r><a></a\xEF\xBB\xBF><b><c/></b></r>", 2},
        {"end tag of a longer name", "<r><a></ab><b><c/></b></r>", 2},
        {"end tag of another element", "<r><a></b><c><d/></c></r>", 2},
        {"end tag of nothing at top level", "</x><r><a/></r>", 2},
        {"byte-order mark before a name, UTF-8", kBom + std::string("<r><") + kBom + "b><c/></b></r>", 3},
        {"UTF-8 lead byte swallowing an end tag", utf8 + "<r><a>\xE0</a><b><c/></b></a></r>", 4},
        {"Latin-1 byte before an end tag",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xE0</a><b><c/></b></r>", 3},
        {"duplicate attribute", "<r><a x='1' x='2'><b><c/></b></a></r>", 2},
        {"text cut off", "<r><a><b>text", 3},
        {"unclosed CDATA", "<r><a><![CDATA[<b><c>", 2},
        {"unclosed quoted attribute", "<r><a x='<b><c>", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A bare TiXmlDocument parses without the guard, so the tree measured is the parser's own.
        // Its error state is not checked, since several rows are broken on purpose and what was
        // built before the break is what counts.
        TiXmlDocument parsed;
        parsed.Parse(c.text.c_str());
        EXPECT_EQ(tinybind::detail::built_depth(parsed), c.built);
        // The scan may count more than was built, as it may for the row that builds 0, at the cost
        // of refusing a harmless text. Counting less would let the parser recurse beyond the
        // limit. A new construct in the scanner needs a row here.
        EXPECT_GE(tinybind::detail::scanned_depth(c.text.c_str()), tinybind::detail::built_depth(parsed));
    }
}
