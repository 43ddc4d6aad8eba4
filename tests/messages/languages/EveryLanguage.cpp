#include "messages/languages/EveryLanguage.h"

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "common/foundation/Log.h"
#include "common/foundation/Wrap.h"
#include "messages/languages/LanguageRules.h"
#include "messages/support_language_checks.h"
#include "support/LineStarts.h"
#include "support/RowBreaks.h"

namespace langcheck {

namespace {

std::set<std::string> entitiesIn(const std::string& text) {
    static const std::regex entity("&(#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);");
    std::set<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), entity), end; it != end; ++it) out.insert(it->str());
    return out;
}

bool isRule(const std::string& line) {
    const std::string t = trimmed(line);
    return !t.empty() && t.find('+') != std::string::npos && t.find_first_not_of("-+") == std::string::npos;
}

// The display cells where the line's bars and pluses stand.
std::vector<size_t> barCells(const std::string& line) {
    std::vector<size_t> out;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '|' || line[i] == '+') out.push_back(cells(line.substr(0, i)));
    return out;
}

std::vector<std::string> columnsOf(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0, bar;
    while ((bar = line.find('|', start)) != std::string::npos) {
        out.push_back(trimmed(line.substr(start, bar - start)));
        start = bar + 1;
    }
    out.push_back(trimmed(line.substr(start)));
    return out;
}

struct Table {
    std::vector<std::string> lines;    // every line of it, the heading and the rule too
    std::vector<std::vector<std::string>> rows;  // the rows under the rule, continuations folded in
};

Table tableOf(const std::string& text) {
    Table t;
    bool underRule = false;
    for (const auto& line : lines(text)) {
        const bool rule = isRule(line);
        if (!rule && line.find('|') == std::string::npos) continue;
        t.lines.push_back(line);
        if (rule) {
            underRule = true;
            continue;
        }
        if (!underRule) continue;
        auto columns = columnsOf(line);
        const bool carriesOn = columns.size() >= 2 && columns[0].empty() && columns[1].empty();
        if (carriesOn && !t.rows.empty()) {
            for (size_t i = 2; i < columns.size() && i < t.rows.back().size(); ++i)
                t.rows.back()[i] += " " + columns[i];
        } else {
            t.rows.push_back(std::move(columns));
        }
    }
    return t;
}

// The text without the marks of writing direction a right-to-left language sets around
// Latin text; they take no cell.
std::string withoutDirectionMarks(const std::string& text) {
    std::string bare;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\xE2\x80\x8E") == 0 || text.compare(i, 3, "\xE2\x80\x8F") == 0) {
            i += 2;
            continue;
        }
        bare += text[i];
    }
    return bare;
}

// The first word of a cell, without the marks of writing direction.
std::string firstWord(const std::string& text) {
    const std::string bare = withoutDirectionMarks(text);
    return bare.substr(0, bare.find(' '));
}

std::string filled(const std::string& text) {
    try {
        return commandHelp(text);
    } catch (const std::exception&) {
        return text;
    }
}

bool isUsageText(const std::string& key) {
    if (key == "settings_page_body") return true;
    return key.rfind("usage_", 0) == 0 && key.rfind("usage_opt_", 0) != 0 && key.rfind("usage_hdr_", 0) != 0;
}

// A line of a text, and whether a line break ends it.
struct BrokenLine {
    std::string text;
    bool broken;
};

std::vector<BrokenLine> brokenLines(const std::string& text) {
    std::vector<BrokenLine> out;
    for (auto& line : lines(text)) out.push_back({std::move(line), true});
    if (!text.empty() && text.back() != '\n') out.back().broken = false;
    return out;
}

// A blank before a line break shows nothing: it is kept only where English has it.
bool blankAtBreak(const BrokenLine& line) { return line.broken && !line.text.empty() && line.text.back() == ' '; }

// The depths of two blanks or more at which a text sets its lines in, but the column
// where a usage section or the command list goes on with a wrapped description (a
// translation wraps its own descriptions where its words end) and the rows of a table,
// which line up by their bars.
std::set<size_t> depthsSetIn(const std::string& key, const std::vector<BrokenLine>& all) {
    static const std::set<std::string> sections(std::begin(usageSections), std::end(usageSections));
    const size_t wrapColumn = sections.count(key) ? 25 : key == "usage_commands" ? 14 : 0;
    std::set<size_t> out;
    for (const auto& line : all)
        if (!trimmed(line.text).empty() && indent(line.text) >= 2 && indent(line.text) != wrapColumn &&
            line.text.find('|') == std::string::npos)
            out.insert(indent(line.text));
    return out;
}

// A sample the operator copies from a usage text, and whether English shows it after a
// caption on its line ("For example: --tier stable,release,testing") or alone.
struct ShownSample {
    std::string text;
    bool afterCaption;
};

// The samples of an English usage text as the help prints it: its sample command lines,
// the values under a caption that ends in a colon ("Sample values:"), one word a line at
// the caption's depth, and an option with its value after a caption's colon.
std::vector<ShownSample> shownSamples(const std::string& key, const std::string& english) {
    std::vector<ShownSample> out;
    for (auto& sample : samplesIn(key, english)) out.push_back({std::move(sample), false});
    size_t captionDepth = std::string::npos;
    for (const auto& line : lines(english)) {
        const std::string t = trimmed(line);
        const bool value = indent(line) == captionDepth && !t.empty() && t.find(' ') == std::string::npos;
        if (value) out.push_back({t, false});
        if (!value) captionDepth = !t.empty() && t.back() == ':' ? indent(line) : std::string::npos;
        const auto colon = t.find(": --");
        if (colon != std::string::npos) out.push_back({t.substr(colon + 2), true});
    }
    return out;
}

// Whether the lines from `at` on show the sample whole: alone on the line, or where English
// sets it after a caption, after one that ends in a colon (a full-width one too). A sample
// command may go on over the next lines after a blank and a backslash, as the shell reads it.
bool showsWhole(const std::vector<BrokenLine>& all, size_t at, const std::string& sample, bool afterCaption) {
    const std::string line = trimmed(withoutDirectionMarks(all[at].text));
    std::string t = line;
    for (size_t next = at + 1; t != sample && endsWith(t, " \\") && next < all.size(); ++next)
        t = t.substr(0, t.size() - 1) + trimmed(withoutDirectionMarks(all[next].text));
    if (t == sample) return true;
    if (!afterCaption || !endsWith(line, sample)) return false;
    const std::string caption = trimmed(line.substr(0, line.size() - sample.size()));
    return endsWith(caption, ":") || endsWith(caption, "\xEF\xBC\x9A");
}

std::string listed(const std::set<size_t>& depths) {
    std::string out;
    for (size_t depth : depths) out += (out.empty() ? "" : ",") + std::to_string(depth);
    return "{" + out + "}";
}

// The blanks at either end of a text: the plain blank and the no-break space.
bool isBlankAt(const std::string& text, size_t at) {
    return text[at] == ' ' || text.compare(at, nbsp.size(), nbsp) == 0;
}

// The blanks and line breaks a text begins or ends with.
struct Ends {
    size_t leadingBreaks = 0, trailingBreaks = 0;
    bool leadingBlank = false, trailingBlank = false;  // a blank at the very start or end
    char32_t first = 0, last = 0;                      // the first and last other characters
};

Ends endsOf(const std::string& text) {
    Ends e;
    const std::u32string cps = codePoints(text);
    const auto isSpace = [](char32_t c) { return c == ' ' || c == '\n' || c == 0xA0; };
    size_t begin = 0, end = cps.size();
    while (begin < end && isSpace(cps[begin])) e.leadingBreaks += cps[begin++] == '\n';
    while (end > begin && isSpace(cps[end - 1])) e.trailingBreaks += cps[--end] == '\n';
    e.leadingBlank = !text.empty() && isBlankAt(text, 0);
    e.trailingBlank = !text.empty() && (text.back() == ' ' || endsWith(text, nbsp));
    if (begin < end) {
        e.first = cps[begin];
        e.last = cps[end - 1];
    }
    return e;
}

// A mark that closes what the text before it said: a text that opens with it continues a
// sentence without the blank English sets before its words (". Do you want...").
bool closesSentence(char32_t c) { return c != 0 && std::u32string(U".,:;!?)").find(c) != std::u32string::npos; }

// A character set against what follows or precedes without a blank in its script: Han,
// kana and Hangul (a Korean particle joins the word before it) and the full-width marks.
bool joinsWithoutBlank(char32_t c) { return displayWidth(c) == 2; }

// A prefix joined to the next word by a hyphen, as Hebrew joins its one-letter
// prepositions ("מ-").
bool joinsByHyphen(char32_t c) { return c == '-' || c == 0x05BE; }

}  // namespace

std::vector<std::string> entitiesBeyondEnglish(const MessageMap& translation, const MessageMap& english) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        const auto allowed = en == english.end() ? std::set<std::string>{} : entitiesIn(en->second);
        for (const auto& entity : entitiesIn(text))
            if (!allowed.count(entity)) out.push_back(key + ": " + entity);
    }
    return out;
}

std::vector<std::string> settingsTableFaults(const std::string& key, const std::string& translation,
                                             const std::string& english) {
    std::vector<std::string> out;
    const Table en = tableOf(english), ours = tableOf(translation);
    if (ours.lines.empty()) return {key + ": no table"};
    const size_t depth = en.lines.empty() ? 1 : indent(en.lines[0]);
    const auto bars = barCells(ours.lines[0]);
    for (const auto& line : ours.lines) {
        if (barCells(line) != bars) out.push_back(key + ": bars out of line: " + line);
        const bool carriesOn = trimmed(line).rfind('|', 0) == 0;
        if (!carriesOn && indent(line) != depth) out.push_back(key + ": not " + std::to_string(depth) + " blank in: " + line);
        if (cells(line) > 80) out.push_back(key + ": wider than 80 cells: " + line);
    }
    if (ours.rows.size() != en.rows.size()) {
        out.push_back(key + ": " + std::to_string(ours.rows.size()) + " rows, English has " +
                      std::to_string(en.rows.size()));
        return out;
    }
    size_t englishSummaries = 0;
    for (size_t i = 0; i < en.rows.size(); ++i) {
        const auto& row = ours.rows[i];
        if (row.size() != en.rows[i].size()) {
            out.push_back(key + ": row " + std::to_string(i + 1) + " has " + std::to_string(row.size()) + " columns");
            continue;
        }
        if (firstWord(row[0]) != firstWord(en.rows[i][0]))
            out.push_back(key + ": row " + std::to_string(i + 1) + " opens with " + row[0] + ", not " +
                          firstWord(en.rows[i][0]));
        if (row.back() == en.rows[i].back()) ++englishSummaries;
    }
    if (englishSummaries != 0 && englishSummaries != en.rows.size())
        out.push_back(key + ": " + std::to_string(englishSummaries) + " of " + std::to_string(en.rows.size()) +
                      " summaries left in English");
    return out;
}

std::vector<std::string> indentFaults(const MessageMap& translation, const MessageMap& english) {
    static const std::set<std::string> sections(std::begin(usageSections), std::end(usageSections));
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        if (en == english.end()) continue;
        const auto ours = lines(text), theirs = lines(en->second);
        if (ours.empty() || theirs.empty()) continue;
        const size_t first = indent(ours[0]), englishFirst = indent(theirs[0]);
        if ((first >= 2 || englishFirst >= 2) && first != englishFirst)
            out.push_back(key + ": first line " + std::to_string(first) + " blanks in, English " +
                          std::to_string(englishFirst) + ": " + ours[0]);
        if (key.rfind("usage_", 0) == 0) {
            std::set<size_t> depths;
            for (const auto& line : theirs)
                if (!trimmed(line).empty()) depths.insert(indent(line));
            if (sections.count(key)) depths.insert(25);
            if (key == "usage_commands") depths.insert(14);
            for (const auto& line : ours)
                if (!trimmed(line).empty() && !depths.count(indent(line)))
                    out.push_back(key + ": " + std::to_string(indent(line)) + " blanks in: " + line);
        }
        if (sections.count(key) && ours[0].find("--") != std::string::npos)
            out.push_back(key + ": an option on the heading line: " + ours[0]);
        // An option row that holds its description starts it in column 26.
        if (sections.count(key))
            for (const auto& line : ours) {
                if (line.rfind("    --", 0) != 0) continue;
                const auto gap = line.find("  ", 6);
                if (gap == std::string::npos) continue;
                const size_t start = line.find_first_not_of(' ', gap);
                if (start != std::string::npos && cells(line.substr(0, start)) != 25)
                    out.push_back(key + ": a description off column 26: " + line);
            }
    }
    return out;
}

std::vector<std::string> blanksBeforeBreaks(const MessageMap& translation, const MessageMap& english) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        if (en == english.end() || en->second.find(" \n") != std::string::npos) continue;
        for (const auto& line : lines(text.substr(0, text.rfind('\n') + 1)))
            if (!line.empty() && line.back() == ' ') out.push_back(key + ": a blank before the line break: " + line);
    }
    return out;
}

std::vector<std::string> lineLayoutFaults(const MessageMap& translation, const MessageMap& english, size_t limit) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        if (en == english.end()) continue;
        // The help prints its texts as they are written, with the example values in.
        const bool usage = isUsageText(key);
        const std::string englishShown = usage ? filled(en->second) : en->second;
        const auto ours = brokenLines(usage ? filled(text) : text), theirs = brokenLines(englishShown);
        // A sample command stands on lines of its own, to be copied whole.
        const auto samples = usage ? samplesIn(key, englishShown) : std::vector<std::string>{};
        std::set<std::string> afterText;
        for (const auto& sample : std::set<std::string>(samples.begin(), samples.end()))
            for (const auto& line : ours)
                if (trimmed(line.text) != sample && endsWith(line.text, sample)) {
                    out.push_back(key + ": a sample line after other text: " + line.text);
                    afterText.insert(sample);
                }
        // So does every other sample English shows on a line of its own, a value under its
        // caption or an option with its value after a caption's colon: split from its value,
        // or sharing its line with the next sample, it is copied as something else.
        std::map<std::string, size_t> shownByEnglish;
        std::map<std::string, bool> afterCaption;
        if (usage)
            for (const auto& sample : shownSamples(key, englishShown)) {
                ++shownByEnglish[sample.text];
                afterCaption[sample.text] = sample.afterCaption;
            }
        for (const auto& [sample, times] : shownByEnglish) {
            if (afterText.count(sample)) continue;
            size_t shown = 0;
            for (size_t i = 0; i < ours.size(); ++i) shown += showsWhole(ours, i, sample, afterCaption[sample]);
            if (shown < times)
                out.push_back(key + ": the sample \"" + sample + "\" on a line of its own " + std::to_string(shown) +
                              " times, English " + std::to_string(times));
        }
        // Lines stand for one another where the texts have as many, and in a usage text the
        // same kinds of line in the same order (a sample, an option, an empty line, words):
        // a usage text that wraps a description otherwise may have English's count by chance.
        const auto kinds = [&](const std::vector<BrokenLine>& all) {
            std::string out;
            for (const auto& line : all) {
                const std::string t = trimmed(line.text);
                const bool sample = std::find(samples.begin(), samples.end(), t) != samples.end();
                out += !usage ? '.' : sample ? 's' : t.empty() ? ' ' : t.rfind("--", 0) == 0 ? 'o' : 'w';
            }
            return out;
        };
        // Blanks line nothing up on a terminal whose tab stops are not the text's.
        if (text.find('\t') != std::string::npos && en->second.find('\t') == std::string::npos)
            out.push_back(key + ": a tab where English aligns with blanks");
        // A line of one the console flows into the terminal's width; a text English breaks
        // into lines itself, or one the help prints as it stands, keeps each line within it,
        // the blanks at its end too: one past the last column wraps to a row that looks empty.
        const bool laidOut = usage || theirs.size() > 1;
        if (kinds(ours) != kinds(theirs)) {
            const auto blanks = [](const std::vector<BrokenLine>& all) {
                return std::count_if(all.begin(), all.end(), blankAtBreak);
            };
            if (blanks(ours) > blanks(theirs))
                for (const auto& line : ours)
                    if (blankAtBreak(line))
                        out.push_back(key + ": " + std::to_string(blanks(ours)) +
                                      " blanks before a line break, English " + std::to_string(blanks(theirs)) + ": " +
                                      line.text);
            // Lines joined or broken anew still fit where every line of English's fits...
            const bool englishFits = std::all_of(theirs.begin(), theirs.end(),
                                                 [&](const BrokenLine& line) { return cells(line.text) <= limit; });
            for (size_t i = 0; laidOut && englishFits && i < ours.size(); ++i)
                if (cells(ours[i].text) > limit)
                    out.push_back(key + ": line " + std::to_string(i + 1) + " " + std::to_string(cells(ours[i].text)) +
                                  " cells, English's lines fit: " + ours[i].text);
            // ...and set their lines in as English does: a line English sets apart by its
            // indent (a version, an address, a point of a list) stays apart.
            const auto depths = depthsSetIn(key, ours), englishDepths = depthsSetIn(key, theirs);
            if (depths != englishDepths)
                out.push_back(key + ": lines set in by " + listed(depths) + " blanks, English by " +
                              listed(englishDepths));
            continue;
        }
        for (size_t i = 0; i < ours.size(); ++i) {
            const std::string& line = ours[i].text;
            const std::string& englishLine = theirs[i].text;
            const std::string at = key + ": line " + std::to_string(i + 1) + " ";
            // One blank at a line's start is the blank between two words, set after the
            // break instead of before it, or joining the text to what comes before it; a
            // script that sets no blanks between words leaves it out. Two or more set the
            // line in.
            const bool setIn = indent(line) >= 2 || indent(englishLine) >= 2;
            if (setIn && !trimmed(line).empty() && !trimmed(englishLine).empty() && indent(line) != indent(englishLine))
                out.push_back(at + std::to_string(indent(line)) + " blanks in, English " +
                              std::to_string(indent(englishLine)) + ": " + line);
            const size_t width = cells(line);
            if (laidOut && width > limit && cells(englishLine) <= limit)
                out.push_back(at + std::to_string(width) + " cells, English " + std::to_string(cells(englishLine)) +
                              ": " + line);
            if (blankAtBreak(ours[i]) && !blankAtBreak(theirs[i]))
                out.push_back(at + "ends in a blank before its break: " + line);
        }
    }
    return out;
}

std::vector<std::string> endFaults(const MessageMap& translation, const MessageMap& english) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        if (en == english.end()) continue;
        const Ends ours = endsOf(text), theirs = endsOf(en->second);
        if (theirs.first == 0) continue;  // a text of blanks alone, or none
        const auto fault = [&](const std::string& what) { out.push_back(key + ": " + what); };
        if (ours.leadingBreaks != theirs.leadingBreaks)
            fault(std::to_string(ours.leadingBreaks) + " line breaks at the start, English " +
                  std::to_string(theirs.leadingBreaks));
        if (ours.trailingBreaks != theirs.trailingBreaks)
            fault(std::to_string(ours.trailingBreaks) + " line breaks at the end, English " +
                  std::to_string(theirs.trailingBreaks));
        if (ours.leadingBlank && !theirs.leadingBlank) fault("a blank at the start that English does not have");
        if (!ours.leadingBlank && theirs.leadingBlank && !joinsWithoutBlank(ours.first) && !closesSentence(ours.first))
            fault("no blank at the start to part it from what comes before");
        if (ours.trailingBlank && !theirs.trailingBlank) fault("a blank at the end that English does not have");
        if (!ours.trailingBlank && theirs.trailingBlank && !joinsWithoutBlank(ours.last) && !joinsByHyphen(ours.last))
            fault("no blank at the end to part it from what follows");
    }
    return out;
}

namespace {

// The empty lines between a text's first and last line that holds more than blanks.
size_t innerEmptyLines(const std::string& text) {
    const auto all = lines(text);
    size_t first = 0, last = all.size();
    while (first < last && trimmed(all[first]).empty()) ++first;
    while (last > first && trimmed(all[last - 1]).empty()) --last;
    size_t empty = 0;
    for (size_t i = first; i < last; ++i)
        if (trimmed(all[i]).empty()) ++empty;
    return empty;
}

}  // namespace

namespace {

// For each field ("%s", "%1%"...) of a text, in order, whether marks stand around it:
// any quotation marks or brackets, or only quotation marks (as English's are judged).
std::vector<bool> markedFields(const std::string& text, bool quotationMarksOnly = false) {
    static const std::vector<std::string> opening = {"'", "\"", "\u201C", "\u201E", "\u00AB", "\u2018", "\u300C",
                                                     "\u300E", "\u300A", "\uFF08", "(", "[", "<"};
    static const std::vector<std::string> closing = {"'", "\"", "\u201D", "\u201C", "\u00BB", "\u2019", "\u300D",
                                                     "\u300F", "\u300B", "\uFF09", ")", "]", ">"};
    // The marks of writing direction a right-to-left text sets inside the quotation marks.
    static const std::vector<std::string> invisible = {"\u200E", "\u200F", "\u2066", "\u2067", "\u2068", "\u2069"};
    const auto skipBack = [&](size_t at) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& mark : invisible)
                if (at >= mark.size() && text.compare(at - mark.size(), mark.size(), mark) == 0) {
                    at -= mark.size();
                    moved = true;
                }
        }
        return at;
    };
    const auto skipForward = [&](size_t at) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& mark : invisible)
                if (text.compare(at, mark.size(), mark) == 0) {
                    at += mark.size();
                    moved = true;
                }
        }
        return at;
    };
    std::vector<bool> out;
    static const std::regex field("%s|%[0-9]%");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it) {
        const size_t start = skipBack(static_cast<size_t>(it->position()));
        const size_t end = skipForward(static_cast<size_t>(it->position() + it->length()));
        const auto before = [&](const std::string& m) { return start >= m.size() && text.compare(start - m.size(), m.size(), m) == 0; };
        const auto after = [&](const std::string& m) { return text.compare(end, m.size(), m) == 0; };
        const auto quoted = [&](const std::string& m) { return before(m) && after(m); };
        out.push_back(quotationMarksOnly ? quoted("'") || quoted("\"")
                                         : std::any_of(opening.begin(), opening.end(), before) &&
                                               std::any_of(closing.begin(), closing.end(), after));
    }
    return out;
}

}  // namespace

std::vector<std::string> bareValueFaults(const MessageMap& translation, const MessageMap& english) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        if (en == english.end()) continue;
        const auto ours = markedFields(text), theirs = markedFields(en->second, true);
        if (ours.size() != theirs.size()) continue;
        for (size_t i = 0; i < ours.size(); ++i)
            if (theirs[i] && !ours[i])
                out.push_back(key + ": field " + std::to_string(i + 1) + " stands without the marks English sets around it");
    }
    return out;
}

std::vector<std::string> paragraphFaults(const MessageMap& translation, const MessageMap& english) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        if (en == english.end()) continue;
        const size_t ours = innerEmptyLines(text), theirs = innerEmptyLines(en->second);
        if (ours != theirs)
            out.push_back(key + ": " + std::to_string(ours) + " empty lines between its paragraphs, English " +
                          std::to_string(theirs));
    }
    return out;
}

std::vector<std::string> linesWiderThanEnglish(const MessageMap& translation, const MessageMap& english,
                                               size_t limit) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        if (!isUsageText(key) || en == english.end()) continue;
        const auto shown = lines(filled(text));
        if (shown.size() < 2) continue;
        std::set<std::string> englishLines;
        for (const auto& line : lines(filled(en->second))) englishLines.insert(trimmed(line));
        for (const auto& line : shown)
            if (cells(line) > limit && !englishLines.count(trimmed(line)))
                out.push_back(key + ": " + std::to_string(cells(line)) + " cells: " + line);
    }
    return out;
}

std::vector<std::string> keysUsing(const MessageMap& texts, const std::string& term,
                                   const std::vector<std::string>& exempt) {
    std::vector<std::string> out;
    for (const auto& [key, text] : texts)
        if (text.find(term) != std::string::npos && std::find(exempt.begin(), exempt.end(), key) == exempt.end())
            out.push_back(key + ": " + term);
    return out;
}

std::vector<std::string> keysMissingProgramName(const MessageMap& translation, const MessageMap& english,
                                                const std::vector<std::string>& forms) {
    std::vector<std::string> out;
    for (const auto& [key, text] : english) {
        const auto ours = translation.find(key);
        if (text.find("Tavix Installer") == std::string::npos || ours == translation.end()) continue;
        // A usage text may break the name over two lines.
        static const std::regex lineBreak(" *\\n *");
        const std::string flowing = std::regex_replace(ours->second, lineBreak, " ");
        const bool named = std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
            return flowing.find(form) != std::string::npos;
        });
        if (!named) out.push_back(key);
    }
    return out;
}

namespace {

std::u32string decoded(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; k < len && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        out += cp;
        i += len;
    }
    return out;
}

// The small letter of a capital of the scripts the rules files name words in.
char32_t folded(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    // Latin Extended-A pairs its capital and small letter, capital first, but for two runs.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// A letter or digit of a word; marks of punctuation and blanks of every script part words.
bool isWordPart(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    return !(c >= 0x2000 && c <= 0x206F) && !(c >= 0x3000 && c <= 0x303F) && !(c >= 0xFF00 && c <= 0xFF20);
}

std::u32string foldedFlow(const std::string& text) {
    static const std::regex lineBreak(" *\\n *");
    std::u32string out = decoded(std::regex_replace(text, lineBreak, " "));
    for (auto& c : out) c = folded(c);
    return out;
}

size_t fieldsIn(const std::string& text) {
    static const std::regex field("%(?:[0-9]+%|[sd])");
    return std::distance(std::sregex_iterator(text.begin(), text.end(), field), std::sregex_iterator());
}

// The scripts whose words a word's edge is told by. Han, hiragana and Thai set no blank
// between words, so no character of theirs tells where a word ends.
enum class Script { spaced, han, hiragana, katakana, hangul, thai };

Script scriptOfLetter(char32_t c) {
    if (c >= 0x0E00 && c <= 0x0E7F) return Script::thai;
    if (c >= 0x3040 && c <= 0x309F) return Script::hiragana;
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return Script::katakana;
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF))
        return Script::han;
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF)) return Script::hangul;
    return Script::spaced;
}

// Whether a word ends between `edge`, the outermost character of the word looked for, and
// `beside`, the character next to it outside, at the word's start or at its end. Words of
// the scripts that set blanks end at what is no letter of a word; a word ends where its
// script gives way to another (a katakana word before the hiragana of its particle, a
// Latin name beside Han); a katakana word runs as far as its katakana does ("ブラウザ"
// is not "ブラウザー"); a Hangul word starts after a blank and takes its particles at its
// end ("업데이트를"); in Han, hiragana and Thai nothing tells where a word ends, so a form
// is found wherever it stands.
bool wordEndsBetween(char32_t edge, char32_t beside, bool atStart) {
    if (!isWordPart(beside) || beside == 0x30FB) return true;
    const Script a = scriptOfLetter(edge), b = scriptOfLetter(beside);
    if (a != b) return true;
    switch (a) {
        case Script::han:
        case Script::hiragana:
        case Script::thai:
            return true;
        case Script::hangul:
            return !atStart;
        case Script::katakana:
        case Script::spaced:
            break;
    }
    return false;
}

// Whether `needle` stands in `hay` as a whole word at a place `accepted` takes.
template <class Accepted>
bool holdsWholeWord(const std::u32string& hay, const std::u32string& needle, Accepted accepted) {
    if (needle.empty()) return false;
    for (auto p = hay.find(needle); p != std::u32string::npos; p = hay.find(needle, p + 1)) {
        const size_t end = p + needle.size();
        if ((p == 0 || wordEndsBetween(hay[p], hay[p - 1], true)) &&
            (end == hay.size() || wordEndsBetween(hay[end - 1], hay[end], false)) && accepted(p))
            return true;
    }
    return false;
}

// Whether a sentence starts at `at`: nothing before it but blanks, quotation marks and
// opening brackets, or a blank line, or a mark that ends a sentence.
bool sentenceStartsAt(const std::u32string& text, size_t at) {
    static const std::u32string skipped = U" \t\u00A0\"'([«»“”„‘’‚";
    static const std::u32string ends = U".!?…";
    int lineBreaks = 0;
    for (size_t i = at; i > 0; --i) {
        const char32_t c = text[i - 1];
        if (c == '\n') {
            if (++lineBreaks == 2) return true;
        } else if (skipped.find(c) == std::u32string::npos) {
            return ends.find(c) != std::u32string::npos;
        }
    }
    return true;
}

}  // namespace

bool holdsWords(const std::string& text, const std::string& words) {
    return holdsWholeWord(foldedFlow(text), foldedFlow(words), [](size_t) { return true; });
}

bool holdsCasedWordMidSentence(const std::string& text, const std::string& word) {
    const std::u32string hay = decoded(text);
    return holdsWholeWord(hay, decoded(word), [&hay](size_t at) { return !sentenceStartsAt(hay, at); });
}

std::vector<std::string> keysUsingWords(const MessageMap& texts, const std::vector<std::string>& words,
                                        const std::vector<std::string>& exempt, WordCase wordCase) {
    std::vector<std::string> out;
    for (const auto& [key, text] : texts) {
        if (std::find(exempt.begin(), exempt.end(), key) != exempt.end()) continue;
        for (const auto& word : words) {
            const bool holds =
                wordCase == WordCase::aside ? holdsWords(text, word) : holdsCasedWordMidSentence(text, word);
            if (holds) out.push_back(key + ": " + word);
        }
    }
    return out;
}

std::vector<std::string> keysUsingWordsFor(const MessageMap& translation, const MessageMap& english, const Term& term,
                                           const std::vector<std::string>& words,
                                           const std::vector<std::string>& exempt) {
    MessageMap using_;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        if (en != english.end() && usesTerm(en->second, term)) using_.emplace(key, text);
    }
    return keysUsingWords(using_, words, exempt);
}

std::string glossaryProse(const std::string& translation) {
    static const std::regex names("--[a-z][a-z0-9-]*|%[0-9]+%|%s|\\{[a-z_]+\\}|https?://[^ )\n]*");
    static const std::regex lineBreak("\n *");
    return std::regex_replace(std::regex_replace(translation, names, " "), lineBreak, " ");
}

std::vector<std::string> keysMissingRendering(const MessageMap& translation, const MessageMap& english,
                                              const Term& term) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto en = english.find(key);
        if (en == english.end() || !usesTerm(en->second, term)) continue;
        const std::string prose = glossaryProse(text);
        const std::string lower = lowerAscii(prose);
        // A rendering read the same way: "%s с" (seconds after a count) is the word after
        // a placeholder, not the placeholder; one that is nothing but names renders nothing.
        const bool rendered = std::any_of(term.renderings.begin(), term.renderings.end(), [&](const std::string& r) {
            const std::string word = glossaryProse(r);
            if (word.find_first_not_of(' ') == std::string::npos) return false;
            return term.wholeWords ? holdsWords(prose, word) : lower.find(lowerAscii(word)) != std::string::npos;
        });
        if (!rendered) out.push_back(key);
    }
    return out;
}

std::vector<std::string> countedKeys(const MessageMap& english) {
    std::vector<std::string> out;
    for (const auto& [key, text] : english)
        if (english.count(key + "_one")) out.push_back(key);
    return out;
}

std::vector<std::string> pluralRowFaults(const MessageMap& translation, const MessageMap& english,
                                         const PluralRule& rule) {
    // The categories that hold more than one whole number: their rows show the count.
    std::set<PluralCategory> several;
    std::map<PluralCategory, int> seen;
    for (unsigned long long n = 0; n < 1000; ++n)
        if (++seen[rule.of(n)] > 1) several.insert(rule.of(n));
    std::vector<std::string> out;
    for (const auto& key : countedKeys(english)) {
        const auto base = translation.find(key);
        if (base == translation.end()) {
            out.push_back(key + ": missing");
            continue;
        }
        for (int c = 0; c <= static_cast<int>(PluralCategory::other); ++c) {
            const auto category = static_cast<PluralCategory>(c);
            const std::string row = key + "_" + pluralCategoryName(category);
            const auto found = translation.find(row);
            const bool named = std::find(rule.categories.begin(), rule.categories.end() - 1, category) !=
                               rule.categories.end() - 1;
            if (named && found == translation.end()) out.push_back(row + ": missing");
            if (!named && found != translation.end()) out.push_back(row + ": a form the language does not have");
            if (named && found != translation.end() && several.count(category) &&
                fieldsIn(found->second) != fieldsIn(base->second))
                out.push_back(row + ": serves several numbers but lacks the fields of " + key);
        }
    }
    return out;
}

}  // namespace langcheck

namespace langcheck {

namespace {

// The word that follows the `index`th "%s" of the text (or the number at `at`), blanks
// skipped: up to the next blank or mark of punctuation; empty where none follows.
std::string wordAfter(const std::string& text, size_t at) {
    while (at < text.size() && (text[at] == ' ' || text.compare(at, 2, "\u00A0") == 0))
        at += text[at] == ' ' ? 1 : 2;
    size_t end = at;
    static const std::string stops = " .,;:!?)\"'\n";
    while (end < text.size() && stops.find(text[end]) == std::string::npos && text.compare(end, 3, "…") != 0 &&
           text.compare(end, 3, "，") != 0 && text.compare(end, 3, "。") != 0)
        ++end;
    return text.substr(at, end - at);
}

std::vector<size_t> placeholdersIn(const std::string& text) {
    std::vector<size_t> out;
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 2)) out.push_back(at + 2);
    return out;
}

// The language's forms of an English noun by category: the word after each counted
// placeholder in the rows of the counted keys that count the noun. A placeholder is the
// count where English's own rows show another word after it ("second" and "seconds").
std::map<PluralCategory, std::set<std::string>> formsOf(const std::string& noun, const MessageMap& translation,
                                                        const MessageMap& english, const PluralRule& rule) {
    std::map<PluralCategory, std::set<std::string>> forms;
    for (const auto& key : countedKeys(english)) {
        const auto many = placeholdersIn(english.at(key)), one = placeholdersIn(english.at(key + "_one"));
        if (many.size() != one.size()) continue;
        for (size_t i = 0; i < many.size(); ++i) {
            const std::string word = wordAfter(english.at(key), many[i]);
            if (word != noun || wordAfter(english.at(key + "_one"), one[i]) == word) continue;
            for (auto category : rule.categories) {
                const auto row = translation.find(key + rule.rowSuffix(category));
                if (row == translation.end()) continue;
                const auto at = placeholdersIn(row->second);
                if (at.size() != many.size()) continue;
                const std::string form = wordAfter(row->second, at[i]);
                if (!form.empty()) forms[category].insert(form);
            }
        }
    }
    return forms;
}

void judgeFixedCount(const std::string& key, const std::string& number, const std::string& form,
                     unsigned long long value, const std::map<PluralCategory, std::set<std::string>>& forms,
                     const PluralRule& rule, std::vector<std::string>& out) {
    const PluralCategory wanted = rule.category(static_cast<long long>(value));
    const auto ofWanted = forms.find(wanted);
    if (ofWanted == forms.end() || ofWanted->second.count(form)) return;
    for (const auto& [category, words] : forms)
        if (words.count(form)) {
            out.push_back(key + ": " + number + " " + form + ", the form of " + pluralCategoryName(category) + "; " +
                          std::to_string(value) + " takes " + pluralCategoryName(wanted) + ": " +
                          *ofWanted->second.begin());
            return;
        }
}

bool writtenWithoutBlanks(const std::string& text) {
    for (char32_t c : codePoints(text))
        if ((c >= 0x0E00 && c <= 0x0E7F) || (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
            (c >= 0xFF00 && c <= 0xFFEF))
            return true;
    return false;
}

std::string asciiLower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The deadlines of the web interface's transport (WebUiTransport's Timeouts: connect and
// write 10 s, answer 90 s) and the request limits it reads from a page (maxRequestLength,
// maxRequestMarkup).
const std::vector<FixedCount>& fixedCounts() {
    static const std::vector<FixedCount> fixed = {
        {"err_webui_connect_timeout", 10, "seconds"},
        {"err_webui_write_timeout", 10, "seconds"},
        {"err_webui_answer_timeout", 90, "seconds"},
        {"err_webui_request_too_large", 3UL * 1024 * 1024, "bytes"},
        {"err_webui_request_too_dense", 262144, "elements"},
    };
    return fixed;
}

std::vector<std::string> fixedCountFaults(const MessageMap& translation, const MessageMap& english,
                                          const PluralRule& rule, const std::vector<FixedCount>& fixed) {
    std::vector<std::string> out;
    std::map<std::string, std::map<PluralCategory, std::set<std::string>>> formsByNoun;
    const auto forms = [&](const std::string& noun) -> const std::map<PluralCategory, std::set<std::string>>& {
        if (!formsByNoun.count(noun)) formsByNoun[noun] = formsOf(noun, translation, english, rule);
        return formsByNoun[noun];
    };
    for (const auto& f : fixed) {
        const auto text = translation.find(f.key);
        if (text == translation.end()) continue;
        const auto at = placeholdersIn(text->second);
        if (at.size() != 1) continue;
        judgeFixedCount(f.key, std::to_string(f.value), wordAfter(text->second, at[0]), f.value, forms(f.noun), rule,
                        out);
    }
    // A number English writes before a noun stands in the translation as English wrote it.
    static const std::regex written("(^|[^0-9.,%])([0-9]+) ([a-z]+)");
    for (const auto& [key, text] : english) {
        for (std::sregex_iterator it(text.begin(), text.end(), written), end; it != end; ++it) {
            const std::string number = (*it)[2], noun = (*it)[3];
            const auto ours = translation.find(key);
            if (ours == translation.end()) continue;
            const auto at = ours->second.find(number);
            if (at == std::string::npos) continue;
            judgeFixedCount(key, number, wordAfter(ours->second, at + number.size()), std::stoull(number),
                            forms(noun), rule, out);
        }
    }
    return out;
}

// The two texts that tell the operator to let each file be tried more times: the
// advice said one way in one of them and another way in the other reads as two options.
const std::vector<SiblingEnds>& siblingEnds() {
    static const std::vector<SiblingEnds> pairs = {{"err_source_too_slow", "err_source_unreachable"}};
    return pairs;
}

std::vector<std::string> siblingEndFaults(const MessageMap& translation, const std::vector<SiblingEnds>& pairs) {
    std::vector<std::string> out;
    for (const auto& p : pairs) {
        const auto first = translation.find(p.first), second = translation.find(p.second);
        if (first == translation.end() || second == translation.end()) continue;
        std::vector<std::string> a, b;
        for (std::istringstream in(first->second); in;) {
            std::string w;
            if (in >> w) a.push_back(asciiLower(w));
        }
        for (std::istringstream in(second->second); in;) {
            std::string w;
            if (in >> w) b.push_back(asciiLower(w));
        }
        const size_t words = std::min<size_t>(3, a.size());
        std::string tail;
        for (size_t i = a.size() - words; i < a.size(); ++i) tail += a[i];
        bool alike;
        if (writtenWithoutBlanks(tail)) {
            const auto x = codePoints(first->second), y = codePoints(second->second);
            size_t common = 0;
            while (common < x.size() && common < y.size() && x[x.size() - 1 - common] == y[y.size() - 1 - common])
                ++common;
            alike = common >= std::min<size_t>(12, x.size());
        } else {
            alike = b.size() >= words && std::equal(a.end() - words, a.end(), b.end() - words);
        }
        if (!alike) out.push_back(p.second + ": ends unlike " + p.first);
    }
    return out;
}

std::vector<std::string> colonsEnglishDoesNotPromise(const MessageMap& translation, const MessageMap& english) {
    const auto endOf = [](std::string text) {
        for (bool cut = true; cut;) {
            cut = false;
            for (const std::string blank : {" ", "\n", "\u00A0"})
                if (text.size() >= blank.size() && text.compare(text.size() - blank.size(), blank.size(), blank) == 0) {
                    text.resize(text.size() - blank.size());
                    cut = true;
                }
        }
        return text;
    };
    const auto endsIn = [](const std::string& text, const std::string& mark) {
        return text.size() >= mark.size() && text.compare(text.size() - mark.size(), mark.size(), mark) == 0;
    };
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        const auto twin = english.find(key);
        if (twin == english.end()) continue;
        const std::string ours = endOf(text), theirs = endOf(twin->second);
        if ((endsIn(theirs, ".") && !endsIn(theirs, "..")) && (endsIn(ours, ":") || endsIn(ours, "：")))
            out.push_back(key + ": ends in a colon where English ends its sentence");
    }
    return out;
}

// Each language's words, as its native readers tell the faults by them. A word of a row
// is a whole word or phrase (anywhere, in a script without blanks); a list is written for
// every language, so that a text later written with one of its words fails too.
const std::vector<LanguageWords>& languageWords() {
    static const std::vector<LanguageWords> table = {
        // Arabic says a second time "مرة أخرى"; "توقف عن العمل" is a machine out of order;
        // "واحد منها" agrees with a masculine noun and not with "نسخ" (versions).
        {"ar",
         {"مرة أخرى", "مجددا", "مجدداً", "من جديد", "ثانيةً", "للمرة الثانية"},
         {"عن العمل"},
         {"منها", "منهم", "منهن"},
         {}},
        {"ca_ES",
         {"de nou", "una altra vegada", "novament", "tornat a", "tornen a", "tornar a", "per segona vegada"},
         {"deixarà de funcionar", "deixa de funcionar", "deixarà de treballar", "pararà de funcionar"},
         {"d'ells", "d'elles"},
         {}},
        // Czech "opět" and "znovu" repeat the action.
        {"cs_CZ",
         {"opět", "znovu", "zase", "ještě jednou", "opětovně", "podruhé"},
         {"přestane fungovat", "přestane pracovat", "přestává fungovat", "přestává pracovat"},
         {"nich", "nimi"},
         {}},
        // Danish "fjernet igen" is gone as before, not removed twice.
        {"da_DK",
         {"endnu en gang", "på ny", "atter", "for anden gang"},
         {"holder op med at arbejde", "holder op med at fungere", "holder op med at virke", "stopper med at arbejde",
          "stopper med at virke"},
         {"dem"},
         {}},
        // German "wieder entfernt" is gone as before, not removed twice.
        {"de_DE",
         {"erneut", "nochmals", "noch einmal", "abermals", "ein zweites Mal"},
         {"hört auf zu arbeiten", "hört auf zu funktionieren", "funktioniert nicht mehr", "arbeitet nicht mehr",
          "stellt die Arbeit ein"},
         {"davon", "ihnen", "diesen", "derer"},
         {}},
        {"el_GR",
         {"ξανά", "εκ νέου", "πάλι", "για δεύτερη φορά"},
         {"σταματήσει να λειτουργεί", "σταματά να λειτουργεί", "σταματήσει να δουλεύει", "πάψει να λειτουργεί",
          "παύει να λειτουργεί"},
         {"αυτά", "αυτές", "αυτούς", "αυτών"},
         {}},
        // Spanish "volver a" repeats the action: "se han vuelto a quitar".
        {"es_ES",
         {"de nuevo", "otra vez", "nuevamente", "vuelto a", "vuelven a", "volvieron a", "por segunda vez"},
         {"dejará de funcionar", "deja de funcionar", "dejará de trabajar", "parará de funcionar"},
         {"ellos", "ellas"},
         {}},
        {"fi_FI",
         {"uudelleen", "jälleen", "taas", "uudestaan", "toistamiseen", "toisen kerran"},
         {"lakkaa toimimasta", "lakkaa toimimaan", "lopettaa työskentelyn", "lakkaa työskentelemästä"},
         {},
         {}},
        {"fr_FR",
         {"à nouveau", "de nouveau", "encore", "une nouvelle fois", "une seconde fois", "une deuxième fois"},
         {"cessera de fonctionner", "arrêtera de fonctionner", "s'arrêtera de fonctionner", "cesse de fonctionner",
          "ne fonctionnera plus", "arrêtera de travailler"},
         {"eux", "elles", "l'un", "l'une"},
         {}},
        // Hebrew joins the conjunction to the verb ("ויפסיק"): the infinitive after it tells
        // the calque, "לפעול" or "לעבוד".
        {"he_IL",
         {"שוב", "פעם נוספת", "מחדש", "שנית", "בשנית"},
         {"לפעול", "לעבוד"},
         {"מהם", "מהן", "אותם", "אותן"},
         {}},
        {"hu_HU",
         {"újra", "ismét", "megint", "újból", "másodszor"},
         {"abbahagyja a munkát", "abbahagyja a működést", "nem működik tovább", "befejezi a munkát"},
         {},
         {"a(z)", "A(z)"}},
        {"id_ID",
         {"sekali lagi", "lagi", "kembali", "untuk kedua kalinya"},
         {"berhenti bekerja", "berhenti berfungsi", "tidak berfungsi lagi"},
         {},
         {}},
        {"it_IT",
         {"di nuovo", "nuovamente", "ancora", "un'altra volta", "una seconda volta"},
         {"smetterà di funzionare", "smette di funzionare", "cesserà di funzionare", "smetterà di lavorare",
          "non funzionerà più"},
         {"essi", "esse", "loro"},
         {}},
        {"ja_JP",
         {"再び", "再度", "もう一度", "改めて", "二度目"},
         {"動作しなくなり", "機能しなくなり", "働かなくなり"},
         {},
         {}},
        // Korean writes both particles where the value before them is not known.
        {"ko_KR",
         {"다시", "재차", "한 번 더", "또다시"},
         {"작동을 멈", "작동하지 않게", "작동이 중지"},
         {},
         {"을(를)", "를(을)", "이(가)", "가(이)", "은(는)", "는(은)", "와(과)", "과(와)", "(으)로"}},
        {"ms_MY",
         {"sekali lagi", "lagi", "semula", "kali kedua"},
         {"berhenti bekerja", "berhenti berfungsi", "tidak berfungsi lagi"},
         {},
         {}},
        // Norwegian "fjernet igjen" is gone as before, not removed twice.
        {"nb_NO",
         {"på nytt", "enda en gang", "atter", "nok en gang", "for andre gang"},
         {"slutter å arbeide", "slutter å fungere", "slutter å virke", "slutter å jobbe", "stopper å arbeide",
          "stopper å fungere"},
         {"dem"},
         {}},
        // Dutch "weer verwijderd" is gone as before, not removed twice.
        {"nl_NL",
         {"opnieuw", "nogmaals", "nog een keer", "andermaal", "voor de tweede keer"},
         {"stopt met werken", "stoppen met werken", "houdt op met werken", "werkt niet meer", "stopt met functioneren"},
         {"hen", "ze", "ervan", "daarvan"},
         {}},
        // Polish "ponownie" is "anew": the sources removed a second time.
        {"pl_PL",
         {"ponownie", "znowu", "znów", "jeszcze raz", "powtórnie", "po raz drugi"},
         {"przestanie działać", "przestaje działać", "przestanie pracować", "przestaje pracować"},
         {"nich", "nimi"},
         {}},
        {"pt_BR",
         {"novamente", "de novo", "outra vez", "mais uma vez", "pela segunda vez"},
         {"parar de funcionar", "deixar de funcionar", "parará de funcionar", "deixará de funcionar",
          "para de funcionar", "deixa de funcionar", "parar de trabalhar"},
         {"eles", "elas", "deles", "delas"},
         {}},
        {"pt_PT",
         {"novamente", "de novo", "outra vez", "mais uma vez", "pela segunda vez"},
         {"parar de funcionar", "deixar de funcionar", "parará de funcionar", "deixará de funcionar",
          "para de funcionar", "deixa de funcionar", "parar de trabalhar"},
         {"eles", "elas", "deles", "delas"},
         {}},
        {"ro_RO",
         {"din nou", "iarăși", "încă o dată", "a doua oară"},
         {"va înceta să funcționeze", "încetează să funcționeze", "nu va mai funcționa", "se va opri din funcționare",
          "va înceta să lucreze"},
         {"ele", "ei", "acestea", "aceștia"},
         {}},
        // Russian "снова удалены" removes them once more.
        {"ru_RU",
         {"снова", "опять", "повторно", "ещё раз", "еще раз", "вновь", "во второй раз"},
         {"перестанет работать", "перестаёт работать", "перестает работать", "перестанет функционировать"},
         {"них", "ними"},
         {}},
        // Swedish "togs bort igen" is gone as before, not removed twice.
        {"sv_SE",
         {"på nytt", "ännu en gång", "återigen", "ånyo", "för andra gången"},
         {"slutar arbeta", "slutar att arbeta", "slutar fungera", "slutar att fungera", "upphör att fungera",
          "slutar jobba"},
         {"dem", "dessa"},
         {}},
        {"th_TH", {"อีกครั้ง", "อีกรอบ", "ซ้ำ"}, {"เลิกทำงาน", "ไม่ทำงานอีกต่อไป"}, {}, {}},
        {"tl_PH",
         {"muli", "ulit", "uli", "muling", "sa ikalawang pagkakataon"},
         {"titigil sa paggana", "hihinto sa paggana", "titigil sa pagtatrabaho", "hindi na gagana"},
         {},
         {}},
        // Turkish "çalışmayı durdurdu" is a program that broke down.
        {"tr_TR",
         {"yeniden", "tekrar", "bir kez daha", "yine", "gene", "ikinci kez"},
         {"çalışmayı durduracak", "çalışmayı durdurur", "çalışmayı bırakacak", "çalışmaz hale"},
         {},
         {}},
        {"uk_UA",
         {"знову", "повторно", "ще раз", "вдруге"},
         {"перестане працювати", "перестає працювати", "перестане функціонувати"},
         {"них", "ними"},
         {}},
        {"vi_VN",
         {"lại", "một lần nữa", "lần nữa", "lần thứ hai"},
         {"ngừng làm việc", "thôi hoạt động", "không hoạt động nữa"},
         {},
         {}},
        // "停止工作" is a program that broke down.
        {"zh_CN", {"再次", "重新", "又", "再度"}, {"停止工作", "不再工作"}, {}, {}},
        {"zh_TW", {"再次", "重新", "又", "再度"}, {"停止工作", "不再工作", "不再運作"}, {}, {}},
    };
    return table;
}

const LanguageWords& languageWordsOf(const std::string& code) {
    for (const auto& row : languageWords())
        if (row.code == code) return row;
    throw std::out_of_range("languageWords() has no row for " + code);
}

namespace {

// The keys of `texts` `wanted` takes, each with the first of `words` it holds.
std::vector<std::string> keysHoldingPhrases(const LanguageWords& language, const MessageMap& texts,
                                            const std::function<bool(const std::string&)>& wanted,
                                            const std::vector<std::string>& words, const std::string& why) {
    std::vector<std::string> out;
    for (const auto& [key, text] : texts) {
        if (!wanted(key)) continue;
        for (const auto& word : words)
            if (holdsWords(text, word)) {
                out.push_back(language.code + " " + key + ": \"" + word + "\" " + why);
                break;
            }
    }
    return out;
}

bool isLetter(char32_t c) { return isWordPart(c) && !(c >= '0' && c <= '9') && c != '_'; }

std::string utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

bool isAsciiUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::vector<std::string> secondRemovalFaults(const LanguageWords& words, const MessageMap& translation) {
    static const std::regex removed("answer_sources_.*removed");
    return keysHoldingPhrases(
        words, translation, [](const std::string& key) { return std::regex_match(key, removed); }, words.secondTime,
        "says the removal a second time: the sources registered for the answer were removed once, and are gone as "
        "they were before");
}

std::vector<std::string> stopWorkingFaults(const LanguageWords& words, const MessageMap& translation) {
    return keysHoldingPhrases(
        words, translation, [](const std::string& key) { return key.rfind("log_termination", 0) == 0; },
        words.stopWorking,
        "says English's \"will stop working\" word for word, as of a process that breaks down: say that it ends");
}

std::vector<std::string> pluralHedgeFaults(const LanguageWords& words, const MessageMap& translation) {
    std::vector<std::string> out;
    for (const auto& [key, written] : translation) {
        std::string text = written;
        for (const auto& kept : words.keptAlternations)
            for (size_t at; (at = text.find(kept)) != std::string::npos;) text.replace(at, kept.size(), " ");
        const std::u32string t = codePoints(text);
        for (size_t open = 1; open < t.size(); ++open) {
            if (t[open] != '(' || !isLetter(t[open - 1])) continue;
            size_t close = open + 1;
            if (close < t.size() && t[close] == '-') ++close;
            const size_t endingStart = close;
            while (close < t.size() && isLetter(t[close])) ++close;
            const size_t length = close - endingStart;
            if (close >= t.size() || t[close] != ')' || length == 0 || length > 4) continue;
            // An aside in another script than its word's ("없습니다(fork)") is no ending.
            if (scriptOfLetter(t[endingStart]) != scriptOfLetter(t[open - 1])) continue;
            // An upper-case name's own alternation, as English writes it ("HTTP(S)").
            bool named = isAsciiUpper(t[open - 1]);
            for (size_t i = endingStart; i < close; ++i) named = named && isAsciiUpper(t[i]);
            if (named) continue;
            size_t start = open;
            while (start > 0 && isLetter(t[start - 1])) --start;
            size_t end = close + 1;
            while (end < t.size() && isLetter(t[end])) ++end;
            out.push_back(words.code + " " + key + ": \"" + utf8(t.substr(start, end - start)) +
                          "\" hedges the count with an ending in brackets: say the number the text counts, or a "
                          "form that holds one and many");
        }
    }
    return out;
}

std::vector<std::string> synopsisFaults(const std::string& code, const MessageMap& ui) {
    std::vector<std::string> out;
    const auto textOf = [&](const char* key) {
        const auto it = ui.find(key);
        return it == ui.end() ? std::string() : it->second;
    };
    static const std::regex synopsis("installer[ \\t]+([^ \\t\\n\\[]+)[ \\t]+\\[([^\\]\\n]+)\\]");
    static const std::regex pointer("installer help[ \\t]+([^ \\t\\n]+)");
    static const std::regex bare("installer[ \\t]+\\[([^\\]\\n]+)\\]");
    std::smatch commands, help, header;
    const std::string usageCommands = textOf("usage_commands"), usageHeader = textOf("usage_header");
    const bool hasCommands = std::regex_search(usageCommands, commands, synopsis);
    const bool hasHelp = std::regex_search(usageCommands, help, pointer);
    const bool hasHeader = std::regex_search(usageHeader, header, bare);
    if (!hasCommands || !hasHelp)
        out.push_back(code +
                      " usage_commands: no synopsis \"installer COMMAND [OPTIONS]\" and pointer "
                      "\"'installer help COMMAND'\" found");
    if (!hasHeader) out.push_back(code + " usage_header: no synopsis \"installer [OPTIONS]\" found");
    if (!out.empty()) return out;
    // The pointer's word is its letters: the marks that quote the command line, and what
    // a script without blanks joins to them, come after it.
    const std::u32string after = codePoints(help[1]);
    size_t letters = 0;
    while (letters < after.size() && isLetter(after[letters])) ++letters;
    const std::string pointed = utf8(after.substr(0, letters));
    const std::string command = commands[1], options = commands[2], headed = header[1];
    if (command != pointed)
        out.push_back(code + " usage_commands: the synopsis names the command " + command + " and its pointer " +
                      pointed + ": one word, in one language");
    // A language whose two synopses are given to it each as it stands keeps that pair of
    // words, and that pair only: Arabic's long help names the options by the Arabic
    // placeholder of its own page, while its command list keeps the Latin synopsis whose
    // COMMAND stands beside the command words as they are typed (both first lines pinned
    // in ar.cpp). Any other pair of the language is still two words for one thing.
    struct KeptPair {
        const char* code;
        const char* headed;
        const char* listed;
    };
    static const KeptPair kept[] = {{"ar", "خيارات", "OPTIONS"}};
    const bool keptPair = std::any_of(std::begin(kept), std::end(kept), [&](const KeptPair& pair) {
        return code == pair.code && headed == pair.headed && options == pair.listed;
    });
    if (options != headed && !keptPair)
        out.push_back(code + " usage_header: the synopsis names the options [" + headed + "] and usage_commands' [" +
                      options + "]: one word, in one language");
    if ((command == "COMMAND") != (options == "OPTIONS"))
        out.push_back(code + " usage_commands: the synopsis \"installer " + command + " [" + options +
                      "]\" names the command and its options in two languages");
    return out;
}

std::vector<std::string> pronounFaults(const LanguageWords& words, const MessageMap& errors) {
    return keysHoldingPhrases(
        words, errors, [](const std::string& key) { return key == "err_opt_selector_only_one"; }, words.pronounsForThem,
        "stands for the noun of the text before it, whose gender differs from caller to caller (versions, release "
        "IDs, tiers): say it without the pronoun");
}

std::string consoleLayout(const std::string& text, int columns) {
    LineBreaker::Rules rules;
    rules.columns = columns;
    return wrapText(text, rules);
}

std::vector<std::string> rowBreakFaults(const MessageMap& texts, const Layout& layout) {
    std::vector<std::string> out;
    for (const auto& [key, text] : texts)
        for (int columns = 20; columns <= 80; ++columns)
            for (const std::string& fault : testsupport::rowBreakFaults(text, layout(text, columns), columns))
                out.push_back(key + " at " + std::to_string(columns) + " columns: " + fault);
    return out;
}

std::vector<std::string> consoleRowFaults(const MessageMap& texts, const std::string& mark) {
    std::vector<std::string> out;
    for (const auto& [key, text] : texts)
        for (int columns = 24; columns <= 120; ++columns) {
            const std::string at = key + " at " + std::to_string(columns) + " columns, ";
            for (const std::string& fault : testsupport::laidOutRowFaults(text, consoleLayout(text, columns), columns))
                out.push_back(at + "page: " + fault);
            const std::string logged = mark + text;
            for (const std::string& fault :
                 testsupport::laidOutRowFaults(logged, Log::wrapForConsole(logged, columns), columns, true))
                out.push_back(at + "log line: " + fault);
        }
    return out;
}

}  // namespace langcheck
