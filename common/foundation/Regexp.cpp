/*
 * Compiles a pattern through Boost's POSIX-style C interface and runs it against C strings. The
 * constructor builds one Compiled, which copies of the Regexp share, while each copy keeps its own
 * stored sub-matches. A successful matchSub has to come before getMatch, and both need a pattern
 * compiled with subs. An ordinary non-match comes back as false; a null text or a match that runs
 * out of memory is raised.
 */
#include "common/foundation/Regexp.h"

#include <boost/cregex.hpp>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"

// The compiled expression; copies of a Regexp share it, the last one frees it.
class Regexp::Compiled {
public:
    Compiled(const char* pattern, bool subs) : subs(subs) {
        int flags = boost::REG_EXTENDED | boost::REG_NEWLINE;
        if (!subs) flags |= boost::REG_NOSUB;
        int rc = boost::regcompA(&re, pattern, flags);
        if (rc != 0) {
            char buf[4096];
            boost::regerrorA(rc, &re, buf, sizeof buf);
            buf[sizeof buf - 1] = '\0';
            // A failed compile leaves nothing to free.
            throw keyed_error(errkind::badText, msg::err_bad_regexp, pattern, buf);
        }
    }
    ~Compiled() { boost::regfreeA(&re); }
    // A copy would free the same compiled expression a second time.
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;

    bool subs;
    boost::regex_tA re;
};

Regexp::Regexp(const char* text, bool subs) {
    if (!text) throw OM_INTERNAL_ERROR();
    pattern = std::make_shared<Compiled>(text, subs);
}

Regexp::~Regexp() = default;

bool Regexp::match(const char* text) const {
    if (!text) throw keyed_error(errkind::internal, msg::err_bad_match_arg);
    int rc = boost::regexecA(&pattern->re, text, 0, nullptr, 0);
    if (rc == 0) return true;
    // Running out of memory says nothing about the text, so it must not pass as a non-match.
    if (rc == boost::REG_ESPACE) throw keyed_error(errkind::badText, msg::err_regexp_nomem);
    return false;
}

bool Regexp::matchWhole(const char* text) const {
    if (!text) throw keyed_error(errkind::internal, msg::err_bad_match_arg);
    for (const char* p = text; *p; ++p) {
        // Where char is signed, a byte above 0x7F would be negative and count as below 0x20,
        // refusing all UTF-8 text beyond ASCII.
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F) return false;
    }
    return match(text);
}

bool Regexp::matchAny(const std::vector<Regexp>& list, const char* text) {
    for (const Regexp& r : list)
        if (r.match(text)) return true;
    return false;
}

std::size_t Regexp::getNumSubexpr() const {
    if (!pattern->subs) throw keyed_error(errkind::internal, msg::err_bad_subexpr);
    return pattern->re.re_nsub + 1;
}

bool Regexp::matchSub(const char* text) {
    if (!pattern->subs) throw keyed_error(errkind::internal, msg::err_bad_subexpr2);
    if (!text) throw keyed_error(errkind::internal, msg::err_bad_match_arg);
    // Emptied first, so that after a failed match getMatch raises instead of returning texts of an
    // earlier one.
    subMatches.clear();
    std::vector<boost::regmatch_t> found(pattern->re.re_nsub + 1);
    int rc = boost::regexecA(&pattern->re, text, found.size(), found.data(), 0);
    if (rc == boost::REG_ESPACE) throw keyed_error(errkind::unclassifiedSupport, msg::err_regexp_nomem2);
    if (rc != 0) return false;
    for (const boost::regmatch_t& m : found) {
        // A group that took no part has offset -1 and is stored as an empty text, which keeps the
        // indexes in step: "(a)|(b)" on "b" stores "b", "", "b".
        if (m.rm_so < 0 || m.rm_eo < m.rm_so)
            subMatches.emplace_back();
        else
            subMatches.emplace_back(text + m.rm_so, static_cast<std::size_t>(m.rm_eo - m.rm_so));
    }
    return true;
}

std::string Regexp::getMatch(std::size_t index) const {
    if (!pattern->subs) throw keyed_error(errkind::internal, msg::err_bad_submatch);
    if (subMatches.empty()) throw keyed_error(errkind::internal, msg::err_badmatch);
    return subMatches.at(index);
}
