/*
 * Classifies the tag at a "{" by the character after it, then scans for the name's end, keeping no
 * state between calls.
 */
#include "common/foundation/PageTemplateTags.h"

namespace pageserver {
namespace {

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

TemplateTag::Kind kindOf(char type) {
    switch (type) {
        case '@':
            return TemplateTag::Kind::variable;
        case '#':
            return TemplateTag::Kind::shownIf;
        case '^':
            return TemplateTag::Kind::shownUnless;
        case '/':
            return TemplateTag::Kind::close;
        default:
            return TemplateTag::Kind::catalogue;
    }
}

}  // namespace

TemplateTag readTemplateTag(const char* templ, std::size_t length, std::size_t pos) {
    const char type = pos + 1 < length ? templ[pos + 1] : '\0';
    if (type == '!') {
        for (std::size_t i = pos + 2; i + 1 < length; ++i)
            if (templ[i] == '!' && templ[i + 1] == '}') return {TemplateTag::Kind::comment, std::string(), i + 2};
        // An unclosed comment swallows the rest of the template.
        return {TemplateTag::Kind::comment, std::string(), length};
    }
    const TemplateTag::Kind kind = kindOf(type);
    // A catalogue key has no type character to skip; "{@ab}" at pos 0 gives nameStart 2, name "ab"
    // and next 5.
    const std::size_t nameStart = pos + (kind == TemplateTag::Kind::catalogue ? 1 : 2);
    std::size_t i = nameStart;
    while (i < length && templ[i] != '}' && !isWhite(templ[i]) && i - nameStart < maxTagNameLength) ++i;
    // An empty name, as in "{}" or "{@}", consumes the brace alone.
    if (i == nameStart && (i >= length || templ[i] == '}' || isWhite(templ[i])))
        return {TemplateTag::Kind::literalBrace, std::string(), pos + 1};
    // A name of exactly maxTagNameLength bytes passes if "}" follows directly. Otherwise reading
    // resumes after the brace, so in "{a {b}" the tag "{b}" is still found.
    if (i >= length || templ[i] != '}')
        return {TemplateTag::Kind::malformed, std::string(templ + pos, i - pos + (i < length ? 1 : 0)), pos + 1};
    return {kind, std::string(templ + nameStart, i - nameStart), i + 1};
}

}  // namespace pageserver
