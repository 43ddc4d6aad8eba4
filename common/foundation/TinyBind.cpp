#include "common/foundation/TinyBind.h"

#include "common/foundation/FileOps.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace tinybind {

namespace {

// Texts are kept as written in every document of the process (see TinyBind.h).
// Set while the program's statics are made, before any thread or document exists:
// TinyXML keeps the setting in one unguarded static.
[[maybe_unused]] const bool textsKeptAsWritten = (TiXmlBase::SetCondenseWhiteSpace(false), true);

// Why the last Parse on this thread was refused before TinyXML ran; read by the
// file constructor to give the refusal its own text.
struct Refusal {
    bool refused = false;
    std::string reason;
    int row = 0;
    int col = 0;
};
thread_local Refusal last_refusal;

// Walks the text the way TinyXML 2.6's parser will, without recursing, to find
// the deepest element nesting before TinyXML recurses into it. It follows
// TinyXML's own lexical rules (comments, CDATA, declarations, unknown nodes,
// quoted attributes, entities, and the multi-byte characters of UTF-8 mode whose
// trailing bytes TinyXML skips unseen): a scanner that disagreed with the parser
// about where a tag begins or ends could be fooled into counting too shallow.
// Where TinyXML would stop with an error, the scan stops too, since TinyXML
// recurses no further there.
class NestingScan {
public:
    NestingScan(const char* text, TiXmlEncoding encoding, int depthLimit)
        : p(reinterpret_cast<const unsigned char*>(text)),
          utf8(encoding == TIXML_ENCODING_UTF8),
          encodingDecided(encoding != TIXML_ENCODING_UNKNOWN),
          limit(depthLimit) {}

    // True when the text may be handed to TinyXML.
    bool run() {
        if (!encodingDecided && p[0] == 0xefU && p[1] == 0xbbU && p[2] == 0xbfU) {
            utf8 = true;
            encodingDecided = true;
        }
        p = skipWhite(p);
        while (*p) {
            if (open.empty()) {
                if (*p != '<') return true;  // TinyXML ignores the rest of the document
            } else if (*p != '<') {
                // Text runs up to the next '<' (TinyXML hands back the '<' itself).
                const unsigned char* q = readText(p, "<");
                if (!q) return finished();
                p = q - 1;
                p = skipWhite(p);
                continue;
            } else if (p[1] == '/') {
                // TinyXML takes "</name", then white space (which in UTF-8 mode includes the
                // byte-order marks), then ">". Taking less as an end tag here would leave
                // the element open in the count while TinyXML closes it, or, worse, make
                // the scan stop early while TinyXML goes on nesting unguarded.
                const std::string_view name = open.back();
                if (std::strncmp(reinterpret_cast<const char*>(p + 2), name.data(), name.size()) != 0)
                    return finished();  // TinyXML reports a wrong end tag
                const unsigned char* close = skipWhite(p + 2 + name.size());
                if (*close != '>') return finished();
                p = close + 1;
                open.pop_back();
                p = skipWhite(p);
                continue;
            }
            if (!node()) return finished();
            p = skipWhite(p);
        }
        return finished();
    }

    const unsigned char* where() const { return at; }
    const char* why() const { return reason; }
    // The deepest element seen, self-closing ones included: TinyXML recurses into
    // every element, empty or not.
    int deepest() const { return deepestSeen; }

private:
    bool finished() const { return reason == nullptr; }

    bool refuse(const unsigned char* position, const char* text) {
        at = position;
        reason = text;
        return false;
    }

    static bool isWhite(unsigned char c) { return std::isspace(c) || c == '\n' || c == '\r'; }
    static bool isAlpha(unsigned char c) { return c < 127 ? std::isalpha(c) != 0 : true; }
    static bool isAlphaNum(unsigned char c) { return c < 127 ? std::isalnum(c) != 0 : true; }

    bool startsWith(const unsigned char* q, const char* tag) const {
        return std::strncmp(reinterpret_cast<const char*>(q), tag, std::strlen(tag)) == 0;
    }
    bool startsWithNoCase(const unsigned char* q, const char* tag) const {
        for (; *tag; ++q, ++tag)
            if (!*q || std::tolower(*q) != std::tolower(static_cast<unsigned char>(*tag))) return false;
        return true;
    }

    const unsigned char* skipWhite(const unsigned char* q) const {
        while (*q) {
            if (utf8 && q[0] == 0xefU &&
                ((q[1] == 0xbbU && q[2] == 0xbfU) || (q[1] == 0xbfU && (q[2] == 0xbeU || q[2] == 0xbfU)))) {
                q += 3;
                continue;
            }
            if (!isWhite(*q)) break;
            ++q;
        }
        return q;
    }

    const unsigned char* readName(const unsigned char* q) const {
        if (!*q || !(isAlpha(*q) || *q == '_')) return nullptr;
        while (*q && (isAlphaNum(*q) || *q == '_' || *q == '-' || *q == '.' || *q == ':')) ++q;
        return q;
    }

    // One character as TinyXML reads it; null where TinyXML fails. A multi-byte
    // character running over the end of the text would make TinyXML read past
    // its buffer, so that text is refused.
    const unsigned char* getChar(const unsigned char* q) {
        const int length = utf8 ? TiXmlBase::utf8ByteTable[*q] : 1;
        if (length == 1) return *q == '&' ? getEntity(q) : q + 1;
        if (length == 0) return nullptr;
        for (int i = 0; i < length; ++i)
            if (!q[i]) {
                refuse(q, "XML text ends inside a multi-byte character");
                return nullptr;
            }
        return q + length;
    }

    const unsigned char* getEntity(const unsigned char* q) const {
        if (q[1] == '#' && q[2]) {
            const bool hex = q[2] == 'x';
            if (hex && !q[3]) return nullptr;
            const char* semicolon = std::strchr(reinterpret_cast<const char*>(q + (hex ? 3 : 2)), ';');
            if (!semicolon) return nullptr;
            const unsigned char* end = reinterpret_cast<const unsigned char*>(semicolon);
            for (const unsigned char* d = end - 1; *d != (hex ? 'x' : '#'); --d)
                if (!(hex ? std::isxdigit(*d) : std::isdigit(*d))) return nullptr;
            return end + 1;
        }
        return q + 1;  // named entities and a lone '&' hold no markup
    }

    // Text up to and past the end mark; null where TinyXML fails.
    const unsigned char* readText(const unsigned char* q, const char* end) {
        while (q && *q && !startsWith(q, end)) q = getChar(q);
        if (!q || !*q) return nullptr;
        q += std::strlen(end);
        return *q ? q : nullptr;
    }

    const unsigned char* attribute(const unsigned char* q, std::string_view* value) {
        q = skipWhite(q);
        if (!*q) return nullptr;
        q = readName(q);
        if (!q) return nullptr;
        q = skipWhite(q);
        if (*q != '=') return nullptr;
        q = skipWhite(q + 1);
        if (!*q) return nullptr;
        if (*q == '\'' || *q == '"') {
            const char quote[2] = {static_cast<char>(*q), 0};
            const unsigned char* begin = q + 1;
            q = readText(begin, quote);
            if (q && value) *value = std::string_view(reinterpret_cast<const char*>(begin), q - 1 - begin);
            return q;
        }
        const unsigned char* begin = q;
        while (*q && !isWhite(*q) && *q != '/' && *q != '>') {
            if (*q == '\'' || *q == '"') return nullptr;
            ++q;
        }
        if (value) *value = std::string_view(reinterpret_cast<const char*>(begin), q - begin);
        return q;
    }

    // "<?xml ...>"; the first one at the top level fixes the encoding, as in TinyXML.
    bool declaration() {
        const bool topLevel = open.empty();
        std::string_view encoding;
        bool sawEncoding = false;
        p += 5;
        while (*p) {
            if (*p == '>') {
                ++p;
                if (topLevel && !encodingDecided) {
                    encodingDecided = true;
                    if (sawEncoding && encoding.find('&') != std::string_view::npos)
                        return refuse(p, "XML declaration names its encoding through an entity");
                    std::string name(encoding);
                    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    utf8 = name.empty() || name.compare(0, 5, "UTF-8") == 0 || name.compare(0, 4, "UTF8") == 0;
                }
                return true;
            }
            p = skipWhite(p);
            if (startsWithNoCase(p, "version") || startsWithNoCase(p, "standalone")) {
                p = attribute(p, nullptr);
                if (!p) return false;
            } else if (startsWithNoCase(p, "encoding")) {
                p = attribute(p, &encoding);
                if (!p) return false;
                sawEncoding = true;
            } else {
                while (*p && *p != '>' && !isWhite(*p)) ++p;
            }
        }
        return false;
    }

    // One node starting at '<'; false where TinyXML would stop.
    bool node() {
        if (startsWithNoCase(p, "<?xml")) return declaration();
        if (startsWith(p, "<!--")) {
            const char* end = std::strstr(reinterpret_cast<const char*>(p + 4), "-->");
            // TinyXML steps three bytes past the end of an unterminated comment.
            if (!end) return refuse(p, "XML comment is not terminated");
            p = reinterpret_cast<const unsigned char*>(end) + 3;
            return true;
        }
        if (startsWith(p, "<![CDATA[")) {
            const char* end = std::strstr(reinterpret_cast<const char*>(p + 9), "]]>");
            if (!end) return false;
            p = reinterpret_cast<const unsigned char*>(end) + 3;
            return *p != 0;
        }
        if (!startsWith(p, "<!") && (isAlpha(p[1]) || p[1] == '_')) return elementStart();
        // Unknown node: everything up to the next '>'.
        ++p;
        while (*p && *p != '>') ++p;
        if (*p == '>') ++p;
        return true;
    }

    bool elementStart() {
        const int depth = static_cast<int>(open.size()) + 1;
        if (depth > limit) return refuse(p, "XML elements are nested too deeply");
        if (depth > deepestSeen) deepestSeen = depth;
        p = skipWhite(p + 1);
        const unsigned char* nameEnd = readName(p);
        if (!nameEnd || !*nameEnd) return false;
        const std::string_view name(reinterpret_cast<const char*>(p), nameEnd - p);
        p = nameEnd;
        for (;;) {
            p = skipWhite(p);
            if (!*p) return false;
            if (*p == '/') {
                if (p[1] != '>') return false;
                p += 2;
                return true;
            }
            if (*p == '>') {
                ++p;
                open.push_back(name);
                return true;
            }
            p = attribute(p, nullptr);
            if (!p || !*p) return false;
        }
    }

    const unsigned char* p;
    bool utf8;
    bool encodingDecided;
    const int limit;
    int deepestSeen = 0;
    std::vector<std::string_view> open;
    const unsigned char* at = nullptr;
    const char* reason = nullptr;
};

void position_of(const char* text, const unsigned char* at, int* row, int* col) {
    *row = 1;
    *col = 1;
    for (const char* q = text; reinterpret_cast<const unsigned char*>(q) < at && *q; ++q) {
        if (*q == '\n') {
            ++*row;
            *col = 1;
        } else {
            ++*col;
        }
    }
}

}  // namespace

Document::Document() = default;

Document::Document(const std::string& path) {
    if (!fileops::exists(path)) throw err(-1, "File " + path + " not exists");
    if (fileops::is_directory(path)) throw err(-1, path + " is directory, xml file expected.");
    last_refusal = Refusal();
    // Opened here rather than by TinyXML so that the descriptor is close-on-exec:
    // commands may be started from another thread while the file is being read.
    SetValue(path);
    bool loaded = false;
    if (std::FILE* file = std::fopen(path.c_str(), "rbe")) {
        // Measured on the file opened, which is the one read: TinyXML reads as many
        // bytes as the file had when it asked.
        struct stat st;
        if (::fstat(::fileno(file), &st) == 0 &&
            static_cast<std::uintmax_t>(st.st_size) > fileops::max_whole_file_size) {
            std::fclose(file);
            throw err(-1,
                      "File " + path + " is larger than " + std::to_string(fileops::max_whole_file_size) + " bytes");
        }
        loaded = LoadFile(file);
        std::fclose(file);
    } else {
        SetError(TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    }
    if (!loaded) {
        if (last_refusal.refused) throw parse_err(ErrorId(), last_refusal.reason, last_refusal.row, last_refusal.col);
        throw parse_err(ErrorId(), ErrorDesc(), ErrorRow(), ErrorCol());
    }
}

const char* Document::Parse(const char* p, TiXmlParsingData* data, TiXmlEncoding encoding) {
    // Only the outermost call starts a document; TinyXML passes parsing data on
    // every nested call.
    if (p && !data) {
        NestingScan scan(p, encoding, max_nesting_depth);
        if (!scan.run()) {
            Clear();
            ClearError();
            last_refusal.refused = true;
            last_refusal.reason = scan.why();
            position_of(p, scan.where(), &last_refusal.row, &last_refusal.col);
            SetError(TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, encoding);
            return nullptr;
        }
    }
    return TiXmlDocument::Parse(p, data, encoding);
}

namespace detail {

int built_depth(const TiXmlNode& root) {
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> pending{{&root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        for (const TiXmlElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (depth + 1 > deepest) deepest = depth + 1;
            pending.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

int scanned_depth(const char* text, TiXmlEncoding encoding) {
    NestingScan scan(text, encoding, std::numeric_limits<int>::max());
    return scan.run() ? scan.deepest() : -1;
}

}  // namespace detail

std::string folded_text(const TiXmlNode& text) {
    const TiXmlText* node = text.ToText();
    if (node && node->CDATA()) return text.ValueStr();
    const std::string& written = text.ValueStr();
    std::string folded;
    bool blankPending = false;
    for (const char c : written) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blankPending = !folded.empty();
            continue;
        }
        if (blankPending) folded += ' ';
        blankPending = false;
        folded += c;
    }
    return folded;
}

TiXmlElement* Document::root(const std::string& expected_name) {
    TiXmlElement* r = FirstChildElement();
    if (!r) throw err(ErrorId(), ErrorDesc());
    if (!expected_name.empty() && r->ValueStr() != expected_name) throw err(1, "Root element name not match");
    return r;
}

}  // namespace tinybind
