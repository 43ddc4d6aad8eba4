/*
 * Orders two version strings by walking both at once, run by run, until a pair of runs differs or
 * one string has none left.
 */
#include "installer/webui/pageserver/ReleaseVersions.h"

#include <cctype>
#include <cstddef>

namespace pageserver {
namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The next run of digits or letters from pos; empty at the end.
std::string nextRun(const std::string& text, std::size_t& pos) {
    while (pos < text.size() && !isDigit(text[pos]) && !isAlpha(text[pos])) ++pos;
    const std::size_t start = pos;
    const bool digits = pos < text.size() && isDigit(text[pos]);
    while (pos < text.size() && (digits ? isDigit(text[pos]) : isAlpha(text[pos]))) ++pos;
    return text.substr(start, pos - start);
}

// Strips leading zeros, then lets the longer number win and compares equal lengths as text, so no
// digit run can overflow an integer: "010" against "9" becomes "10" against "9" and is greater. A
// run of zeros becomes empty, so "0" equals "00".
int compareNumbers(std::string a, std::string b) {
    a.erase(0, a.find_first_not_of('0'));
    b.erase(0, b.find_first_not_of('0'));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

int compareReleaseVersions(const std::string& a, const std::string& b) {
    std::size_t pa = 0, pb = 0;
    for (;;) {
        const std::string ra = nextRun(a, pa), rb = nextRun(b, pb);
        if (ra.empty() || rb.empty()) return ra.empty() == rb.empty() ? 0 : (ra.empty() ? -1 : 1);
        const bool da = isDigit(ra[0]), db = isDigit(rb[0]);
        // Puts "1.0b" before "1.0.1", whose third runs are "b" and "1".
        if (da != db) return da ? 1 : -1;
        const int c = da ? compareNumbers(ra, rb) : ra.compare(rb);
        if (c != 0) return c < 0 ? -1 : 1;
    }
}

}  // namespace pageserver
