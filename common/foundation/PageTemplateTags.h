#pragma once

#include <cstddef>
#include <string>

namespace pageserver {

// Longest tag name the template language accepts.
constexpr std::size_t maxTagNameLength = 128;

// One tag of a page template of the web wizard, read as the page server's renderer
// renders it (installer/webui/pageserver/Templates.h gives the language). The build's
// check of the catalogue keys the templates name (installer/webui/pageserver/keys/)
// reads them the same way, so that it sees every reference the renderer will look up,
// and nothing the renderer copies as text. Here, below both, because the check is a
// program of its own that the page server's library is built after.
struct TemplateTag {
    enum class Kind {
        comment,       // {! ... !}: nothing is rendered
        literalBrace,  // a "{" that opens no tag: rendered as it stands
        malformed,     // looks like a tag but breaks a name's rules: the "{" is rendered as text
        catalogue,     // {key}
        variable,      // {@name}
        shownIf,       // {#name}
        shownUnless,   // {^name}
        close,         // {/name}
    };
    Kind kind;
    // The tag's name; for a malformed tag, what looked like one (for the log).
    std::string name;
    // Where rendering goes on after it.
    std::size_t next;
};

// Reads what starts at the "{" at pos of a template of length bytes.
TemplateTag readTemplateTag(const char* templ, std::size_t length, std::size_t pos);

}  // namespace pageserver
