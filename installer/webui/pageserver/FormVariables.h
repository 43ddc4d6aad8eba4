#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

namespace pageserver {

// Finds the first `name=` (name compared case-insensitively) at the start of buf or
// right after a "&", and URL-decodes its value into value: "%" with two hexadecimal
// digits is that byte, "+" a blank, and a "%" without two hexadecimal digits after it
// stays as it is. At most valueSize - 1 bytes are stored, then a NUL: a value longer
// than the caller's buffer is cut, never written past it. Returns the stored length,
// or -1 when the name is absent or valueSize is 0 (value is then untouched).
int shttpd_get_var(const char* name, const char* buf, std::size_t bufLength, char* value, std::size_t valueSize);

// The same into a text of at most limit - 1 bytes; empty when the name is absent.
std::string formVariable(const std::string& data, const char* name, std::size_t limit);

// A posted or queried value whole, never cut: a decoded value is no longer than the
// text it came in, and the HTTP layer bounds that text already. Empty when absent.
std::string wholeFormValue(const std::string& data, const char* name);
// Whether the name is there at all (a disabled control is not posted).
bool hasFormVariable(const std::string& data, const char* name);
// A posted field of a name made from catalogue ids, read whole (wholeFormValue): the
// name is looked for as a browser encodes it in a form body, so a field named after an
// id with blanks, "&", "=" or other bytes is still found. Empty when absent.
std::string postedField(const std::string& body, const std::string& name);

// A form body read once for a form of many fields: each lookup finds what
// wholeFormValue and postedField find, without a walk over the whole body per field,
// which a body of a million bytes and a hundred thousand fields would make a hundred
// billion steps. The body must outlive the form.
class PostedForm {
public:
    explicit PostedForm(const std::string& body);
    // wholeFormValue (body, name).
    std::string rawField(const std::string& name) const;
    // postedField (body, name).
    std::string field(const std::string& name) const;

private:
    const std::string& body;
    // Where each name's first value begins, by the name as written, lower-cased.
    std::unordered_map<std::string, std::size_t> valueStarts;
};

}  // namespace pageserver
