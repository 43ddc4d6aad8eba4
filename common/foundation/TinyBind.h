#pragma once

// The installer's one way of reading XML: a thin layer over TinyXML's document
// model. Lookups that fail raise the layer's own exceptions, whose texts name the
// element and its 1-based position; each caller decides whether to turn them into
// an `error`. The lookups are inline so every reader reports the same texts.
//
// Documents keep their texts as written: TinyXML's default folds every run of
// white space, line breaks too, into one blank, which breaks texts whose lines
// matter (an armoured signing key needs its line breaks). This layer turns the
// folding off for the whole process; get_text folds a text the way TinyXML did,
// for names and one-line values, and get_text_as_written leaves it alone.

#include <tinyxml.h>

#include <string>

namespace tinybind {

// Base exception of the layer; deliberately not derived from std::exception or
// `error`, so that a reader has to decide how to present it.
struct err {
    int code;
    std::string message;

    err(int c, std::string m) : code(c), message(std::move(m)) {}
};

// A required child element is missing.
struct notfound : err {
    explicit notfound(std::string m) : err(1, std::move(m)) {}
};

// The text could not be parsed; row and col are 1-based.
struct parse_err : err {
    int row;
    int col;

    parse_err(int c, std::string m, int r, int cl) : err(c, std::move(m)), row(r), col(cl) {}
};

// Element nesting deeper than this is refused before TinyXML sees the text:
// TinyXML parses, copies and frees elements recursively, so a hostile document
// nested a few hundred thousand levels deep would overflow the stack.
constexpr int max_nesting_depth = 1000;

class Document : public TiXmlDocument {
public:
    // Loads and parses the file; raises `err` (code -1) for a missing path, a
    // directory or a file larger than fileops::max_whole_file_size (TinyXML reads
    // the whole file, then builds a node per element), and `parse_err` when the
    // text cannot be parsed.
    explicit Document(const std::string& path);
    // An empty document, filled by Parse() or built element by element.
    Document();

    // The root element; an empty expected name accepts any root.
    TiXmlElement* root(const std::string& expected_name = std::string());

    // TinyXML's parse-from-text, preceded by the nesting check: a document nested
    // deeper than max_nesting_depth leaves nothing parsed and the document's error
    // set to TIXML_ERROR_PARSING_ELEMENT.
    const char* Parse(const char* p, TiXmlParsingData* data = nullptr,
                      TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING) override;
};

// A handle on one element; a null element means the handle points nowhere, and
// error then says why the last find_child failed.
struct element {
    TiXmlElement* elem;
    std::string error;

    element(TiXmlElement* e = nullptr) : elem(e) {}  // NOLINT: handles are made from pointers freely
    explicit operator bool() const { return elem != nullptr; }
    TiXmlElement* operator->() const { return elem; }
};

namespace detail {
inline err no_element() { return err(0, "no element pointer"); }

inline std::string position(const TiXmlElement* e) {
    return "(row:" + std::to_string(e->Row()) + " col:" + std::to_string(e->Column()) + ")";
}

// The deepest element nesting that the guard of Document::Parse counts in the text,
// without its limit: every element counts, self-closing ones too, up to where the
// guard expects TinyXML to stop. -1 when the guard refuses the text for another
// reason. The guard is sound only while this is never less than the depth of the
// tree TinyXML builds from the same text; the tests and fuzz targets hold it to that.
int scanned_depth(const char* text, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
// The depth of the element tree TinyXML built, walked without recursion: what
// scanned_depth is held against.
int built_depth(const TiXmlNode& root);
}  // namespace detail

inline std::string element_name(const TiXmlElement* e) {
    if (!e) throw detail::no_element();
    return e->ValueStr();
}
inline std::string element_name(const element& e) { return element_name(e.elem); }

// The attribute's value; absent and empty look the same.
inline std::string get_attribute(const TiXmlElement* e, const std::string& name) {
    if (!e) throw detail::no_element();
    const char* value = e->Attribute(name.c_str());
    return value ? std::string(value) : std::string();
}
inline std::string get_attribute(const element& e, const std::string& name) { return get_attribute(e.elem, name); }

inline std::string get_required_attribute(const TiXmlElement* e, const std::string& name) {
    if (!e) throw detail::no_element();
    const char* value = e->Attribute(name.c_str());
    if (!value)
        throw err(1, "There is no attribute '" + name + "' in element " + e->ValueStr() + " " + detail::position(e));
    return value;
}
inline std::string get_required_attribute(const element& e, const std::string& name) {
    return get_required_attribute(e.elem, name);
}

// "true"/"yes" and "false"/"no", compared exactly.
inline bool get_bool_attribute(const TiXmlElement* e, const std::string& name) {
    const std::string value = get_required_attribute(e, name);
    if (value == "true" || value == "yes") return true;
    if (value == "false" || value == "no") return false;
    throw err(1, "There is incorrect boolean attribute '" + name + "' in element " + e->ValueStr() + " " +
                     detail::position(e) + ". Must be 'true' or 'false'.");
}
inline bool get_bool_attribute(const element& e, const std::string& name) { return get_bool_attribute(e.elem, name); }

// The first child node that is text (CDATA included), or null.
inline TiXmlNode* first_text_node(const TiXmlElement* e) {
    if (!e) throw detail::no_element();
    for (const TiXmlNode* n = e->FirstChild(); n; n = n->NextSibling())
        if (n->Type() == TiXmlNode::TINYXML_TEXT) return const_cast<TiXmlNode*>(n);
    return nullptr;
}
inline TiXmlNode* first_text_node(const element& e) { return first_text_node(e.elem); }

namespace detail {
// The element's only text child; null when it has none and that is allowed.
inline const TiXmlNode* only_text_node(const TiXmlElement* e, bool allow_empty) {
    if (!e) throw no_element();
    const TiXmlNode* found = nullptr;
    for (const TiXmlNode* n = e->FirstChild(); n; n = n->NextSibling()) {
        if (n->Type() != TiXmlNode::TINYXML_TEXT) continue;
        if (found) throw err(1, "There is not only text node in element '" + e->ValueStr() + "' " + position(e));
        found = n;
    }
    if (!found && !allow_empty) throw err(1, "Text node not found in element '" + e->ValueStr() + "' " + position(e));
    return found;
}
}  // namespace detail

// White space folded as TinyXML folds it by default: none at either end, each
// inner run of blanks, tabs and line breaks one blank. CDATA stays as written.
std::string folded_text(const TiXmlNode& text);

// The value of the element's only text child, exactly as the document has it
// (entities decoded): for texts whose lines matter, such as an armoured key. A
// comment between two pieces of text makes two text nodes, which is refused.
inline std::string get_text_as_written(const TiXmlElement* e, bool allow_empty) {
    const TiXmlNode* text = detail::only_text_node(e, allow_empty);
    return text ? text->ValueStr() : std::string();
}
inline std::string get_text_as_written(const element& e, bool allow_empty) {
    return get_text_as_written(e.elem, allow_empty);
}

// The same with its white space folded: for names, versions and other one-line
// values, which a writer may indent or wrap.
inline std::string get_text(const TiXmlElement* e, bool allow_empty) {
    const TiXmlNode* text = detail::only_text_node(e, allow_empty);
    return text ? folded_text(*text) : std::string();
}
inline std::string get_text(const element& e, bool allow_empty) { return get_text(e.elem, allow_empty); }

inline element get_required_child(const TiXmlElement* e, const std::string& child_name) {
    if (!e) throw detail::no_element();
    const TiXmlElement* child = e->FirstChildElement(child_name.c_str());
    if (!child) throw notfound("There is no child element '" + child_name + "' in tag '" + e->ValueStr() + "'");
    return element(const_cast<TiXmlElement*>(child));
}
inline element get_required_child(const element& e, const std::string& child_name) {
    return get_required_child(e.elem, child_name);
}

// Moves the handle to the first child of that name (whose attribute equals the
// value, when an attribute name is given). Never raises: a failure leaves the
// handle null with the reason in its error text, and a null handle stays as it
// is, so chained lookups keep the first failure.
inline void find_child(element& e, const std::string& child_name, const std::string& attr_name = std::string(),
                       const std::string& attr_value = std::string()) {
    if (!e.elem) return;
    if (child_name.empty()) {
        e.elem = nullptr;
        e.error = "not specified child element name";
        return;
    }
    for (TiXmlElement* c = e.elem->FirstChildElement(child_name.c_str()); c;
         c = c->NextSiblingElement(child_name.c_str())) {
        if (attr_name.empty()) {
            e.elem = c;
            return;
        }
        const char* value = c->Attribute(attr_name.c_str());
        if (value && attr_value == value) {
            e.elem = c;
            return;
        }
    }
    e.error = "not found child element " + child_name + " in element " + e.elem->ValueStr();
    if (!attr_name.empty()) e.error += " with attribute " + attr_name + "=\"" + attr_value + "\"";
    e.elem = nullptr;
}

// Walks the child elements of one name (of any name when the name is empty).
class child_iterator {
public:
    // The end iterator.
    child_iterator() : current(nullptr) {}
    child_iterator(const TiXmlElement* parent, const std::string& child_name) : name(child_name), current(nullptr) {
        if (!parent) return;
        const TiXmlElement* first =
            name.empty() ? parent->FirstChildElement() : parent->FirstChildElement(name.c_str());
        current = const_cast<TiXmlElement*>(first);
    }
    child_iterator(const element& parent, const std::string& child_name) : child_iterator(parent.elem, child_name) {}

    void next() {
        if (!current) return;
        current = name.empty() ? current->NextSiblingElement() : current->NextSiblingElement(name.c_str());
    }
    child_iterator& operator++() {
        next();
        return *this;
    }
    TiXmlElement* operator*() const { return current; }
    TiXmlElement* operator->() const { return current; }
    TiXmlElement* get() const { return current; }
    bool operator==(const child_iterator& other) const { return current == other.current; }
    bool operator!=(const child_iterator& other) const { return current != other.current; }

private:
    std::string name;
    TiXmlElement* current;
};

}  // namespace tinybind
