#include "installer/webui/pageserver/Templates.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"

// The renderer's one door to a catalogue text by the name a template gives it, which no
// compiler checks: the build checks every name the embedded templates give against the
// English catalogues as it embeds them (installer/webui/pageserver/keys/). The message
// store opens its lookup by name to this pass alone, defined here and nowhere else
// (Messages.h; tests/log-rule/check_passes.py holds it so).
struct PageTemplateTextPass {
    static const std::string& of(const std::string& key) { return Messages::lookup(key.c_str()); }
};

namespace pageserver {
namespace {

bool isTrue(const std::string& value) {
    return !value.empty() && value != "0" && value != "false" && value != "no";
}

struct Block {
    std::string name;
    bool shown;
};

class Renderer {
public:
    Renderer(kit::HandlerArg& arg, const char* templ, std::size_t length, TemplateVariables& variables)
        : arg(arg), templ(templ), length(length), variables(variables), start(arg.written) {
        blocks.push_back({"", true});
    }

    std::size_t run() {
        std::size_t pos = 0;
        while (pos < length && arg.spaceLeft() > 0) {
            if (templ[pos] != '{') {
                emit(templ + pos, 1);
                ++pos;
                continue;
            }
            pos = tag(pos);
        }
        if (blocks.size() != 1)
            DebugLog() << "Warning: send_html_chunk() has conditions stack in invalid state upon completion";
        return arg.written - start;
    }

private:
    bool shown() const { return blocks.back().shown; }

    void emit(const char* bytes, std::size_t count) {
        if (!shown()) return;
        const std::size_t n = count < arg.spaceLeft() ? count : arg.spaceLeft();
        std::memcpy(arg.out.data() + arg.written, bytes, n);
        arg.written += n;
    }

    // The "{" at pos did not open a tag: it is an ordinary byte, and rendering goes on
    // right after it.
    std::size_t literalBrace(std::size_t pos) {
        emit("{", 1);
        return pos + 1;
    }

    // Handles what starts with the "{" at pos and returns where rendering goes on.
    std::size_t tag(std::size_t pos) {
        const TemplateTag tag = readTemplateTag(templ, length, pos);
        using Kind = TemplateTag::Kind;
        switch (tag.kind) {
            case Kind::comment:
                break;
            case Kind::malformed:
                DebugLog() << "Warning: send_html_chunk() skipped what looks like a tag, but does not conform to "
                              "constraints: '"
                           << tag.name << "'";
                emit("{", 1);
                break;
            case Kind::literalBrace:
                emit("{", 1);
                break;
            case Kind::catalogue: {
                const std::string& text = PageTemplateTextPass::of(tag.name);
                emit(text.data(), text.size());
                break;
            }
            case Kind::variable: {
                const std::string value = variable('@', tag.name);
                emit(value.data(), value.size());
                break;
            }
            case Kind::shownIf: {
                const bool value = isTrue(variable('#', tag.name));
                blocks.push_back({tag.name, shown() && value});
                break;
            }
            case Kind::shownUnless: {
                const bool value = isTrue(variable('^', tag.name));
                blocks.push_back({tag.name, shown() && !value});
                break;
            }
            case Kind::close:
                variable('/', tag.name);
                if (blocks.size() > 1 && blocks.back().name == tag.name)
                    blocks.pop_back();
                else
                    DebugLog() << "Warning: send_html_chunk() encountered invalid bracket sequence: expecting '"
                               << blocks.back().name << "', got '" << tag.name << "'";
                break;
        }
        return tag.next;
    }

    std::string variable(char type, const std::string& name) {
        const auto found = variables.find(name);
        if (found != variables.end()) return found->second;
        DebugLog() << "Notice: send_html_chunk() encountered unresolved tag reference: '" << type << name << "'";
        variables[name] = "";
        return "";
    }

    kit::HandlerArg& arg;
    const char* templ;
    std::size_t length;
    TemplateVariables& variables;
    std::size_t start;
    std::vector<Block> blocks;
};

}  // namespace

std::size_t send_html_chunk(kit::HandlerArg& arg, const char* templ, std::size_t length, TemplateVariables& variables) {
    return Renderer(arg, templ, length, variables).run();
}

}  // namespace pageserver

