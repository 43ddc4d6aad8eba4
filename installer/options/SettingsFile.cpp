#include "installer/options/SettingsFile.h"

#include <cctype>
#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/Options.h"

namespace settings_file {

const char* const relativePath = ".omnisetup/options.ini";

namespace {
// Whom to blame for an unclosed quote, and whether support is needed, depends on who
// wrote the line: the caller adds that.
constexpr ErrorKind unclosedQuote{ErrorClass::unset, RetryAdvice::none, SystemState::stable, SupportAdvice::unset};

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isNameChar(char c, NameRule names) {
    if (isLetter(c) || (c >= '0' && c <= '9') || c == '_') return true;
    return names == SettingIds && c == '-';
}

// Reads the quoted word that begins at pos (a double quote) into out; pos ends
// behind the closing quote. False when the text ends inside the word.
bool readQuoted(const std::string& text, std::size_t& pos, bool decodeHex, std::string& out) {
    ++pos;
    while (pos < text.size()) {
        char c = text[pos++];
        if (c == '"') return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos >= text.size()) return false;
        c = text[pos++];
        if (decodeHex && c == 'x' && pos + 1 < text.size() && hex_digit_value(text[pos]) >= 0 &&
            hex_digit_value(text[pos + 1]) >= 0) {
            out += static_cast<char>(hex_digit_value(text[pos]) * 16 + hex_digit_value(text[pos + 1]));
            pos += 2;
        } else {
            out += c;
        }
    }
    return false;
}

void skipBlanks(const std::string& line, std::size_t& pos) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
}
}  // namespace

bool parseLine(std::istream& in, std::string& name, std::string& value, NameRule names, bool decodeHex) {
    name.clear();
    value.clear();
    std::string line;
    while (std::getline(in, line)) {
        std::size_t pos = 0;
        skipBlanks(line, pos);
        if (pos == line.size() || line[pos] == '#') continue;

        const bool validStart = names == RcKeys ? isLetter(line[pos]) : isNameChar(line[pos], names);
        if (!validStart) throw keyed_error(errkind::badOption, msg::err_rc_param, "'" + line + "'");
        const std::size_t nameStart = pos;
        while (pos < line.size() && isNameChar(line[pos], names)) ++pos;
        name = line.substr(nameStart, pos - nameStart);

        skipBlanks(line, pos);
        if (pos == line.size() || line[pos] == '#') throw keyed_error(errkind::badOption, msg::err_rc_line, line);
        if (line[pos] != '=') throw keyed_error(errkind::badOption, msg::err_rc_eqsign, line);
        ++pos;
        skipBlanks(line, pos);
        if (pos == line.size() || line[pos] == '#') throw keyed_error(errkind::badOption, msg::err_rc_value, line);

        std::string blanks;
        while (pos < line.size()) {
            if (isBlank(line[pos])) {
                blanks += line[pos++];
                continue;
            }
            if (line[pos] == '#') break;
            value += blanks;
            blanks.clear();
            // One word; a word right behind a quoted one (no blank between) is joined to it.
            do {
                if (line[pos] == '"') {
                    if (!readQuoted(line, pos, decodeHex, value))
                        throw keyed_error(unclosedQuote, msg::err_noquote_closed);
                } else {
                    while (pos < line.size() && !isBlank(line[pos]) && line[pos] != '#') value += line[pos++];
                }
            } while (pos < line.size() && !isBlank(line[pos]) && line[pos] != '#');
        }
        return true;
    }
    name.clear();
    value.clear();
    return false;
}

void readSections(std::istream& in, Sections& saved) {
    // Line by line, so that a comment may stand anywhere, also before a section line.
    std::string section;
    bool haveSection = false;
    std::string line;
    while (std::getline(in, line)) {
        std::size_t pos = line.find_first_not_of(" \t\r\f\v");
        if (pos == std::string::npos || line[pos] == '#') continue;
        if (line[pos] == '[') {
            // The id runs to the closing bracket, or to the end of the line when it is missing.
            section.clear();
            for (++pos; pos < line.size() && line[pos] != ']'; ++pos)
                if (!std::isspace(static_cast<unsigned char>(line[pos]))) section += line[pos];
            haveSection = true;
            DebugLog() << "read options.ini: prod_id=" << section;
            continue;
        }
        std::istringstream one(line);
        std::string name, value;
        parseLine(one, name, value, SettingIds, true);
        DebugLog() << "read options.ini: '" << name << "' = '" << value << "'";
        if (!haveSection) {
            throw keyed_error(errkind::unexpectedData, msg::err_options_ini_order);
        }
        saved[section][name] = value;
    }
}

std::string quoteValue(const std::string& value) { return quote_c_string(value); }

bool unquoteValue(const std::string& quoted, std::string& value) {
    value.clear();
    std::size_t pos = 0;
    if (quoted.empty() || quoted[0] != '"') return false;
    return readQuoted(quoted, pos, true, value) && pos == quoted.size();
}

}  // namespace settings_file
