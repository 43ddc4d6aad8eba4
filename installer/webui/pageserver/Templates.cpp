#include "installer/webui/pageserver/Templates.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"

namespace pageserver {
namespace {

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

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
        const char type = pos + 1 < length ? templ[pos + 1] : '\0';
        if (type == '!') {
            for (std::size_t i = pos + 2; i + 1 < length; ++i)
                if (templ[i] == '!' && templ[i + 1] == '}') return i + 2;
            return length;
        }
        const bool typed = type == '@' || type == '#' || type == '^' || type == '/';
        const std::size_t nameStart = pos + (typed ? 2 : 1);
        std::size_t i = nameStart;
        while (i < length && templ[i] != '}' && !isWhite(templ[i]) && i - nameStart < maxTagNameLength) ++i;
        if (i == nameStart && (i >= length || templ[i] == '}' || isWhite(templ[i]))) return literalBrace(pos);
        if (i >= length || templ[i] != '}') {
            DebugLog() << "Warning: send_html_chunk() skipped what looks like a tag, but does not conform to "
                               "constraints: '"
                            << std::string(templ + pos, i - pos + (i < length ? 1 : 0)) << "'";
            return literalBrace(pos);
        }
        const std::string name(templ + nameStart, i - nameStart);
        const std::string value = typed ? variable(type, name) : catalogueText(name);
        switch (type) {
            case '#':
                blocks.push_back({name, shown() && isTrue(value)});
                break;
            case '^':
                blocks.push_back({name, shown() && !isTrue(value)});
                break;
            case '/':
                if (blocks.size() > 1 && blocks.back().name == name)
                    blocks.pop_back();
                else
                    DebugLog() << "Warning: send_html_chunk() encountered invalid bracket sequence: expecting '"
                                    << blocks.back().name << "', got '" << name << "'";
                break;
            default:
                emit(value.data(), value.size());
        }
        return i + 1;
    }

    std::string variable(char type, const std::string& name) {
        const auto found = variables.find(name);
        if (found != variables.end()) return found->second;
        DebugLog() << "Notice: send_html_chunk() encountered unresolved tag reference: '" << type << name << "'";
        variables[name] = "";
        return "";
    }

    static std::string catalogueText(const std::string& key) { return Messages::getMessage(key); }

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

