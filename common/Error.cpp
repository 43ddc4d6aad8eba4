/*
 * Gathers the text and codes of a failure while it climbs through the handlers. Streaming appends
 * to the newest line and addLine() starts another; getMessage() prints them newest first, and
 * getReport() adds advice chosen by the codes.
 */
#include "common/Error.h"

#include "common/BuildInfo.h"
#include "common/Messages.h"

error::error() : error(0, 0, 0, 0) {}

// Starts with one empty line because operator<< writes to lines.back(), which needs an element.
error::error(int c, int r, int s, int p) : lines(1), e_class(c), e_rep(r), e_sys(s), e_supp(p) {}

error::~error() = default;

error& error::addLine(int c, int r, int s, int p) {
    lines.emplace_back();
    // Zero means not set, so the codes given first win: (4, 2, 0, 1) followed by addLine(3, 1, 1,
    // 3) becomes (4, 2, 1, 1).
    if (e_class == 0) e_class = c;
    if (e_rep == 0) e_rep = r;
    if (e_sys == 0) e_sys = s;
    if (e_supp == 0) e_supp = p;
    return *this;
}

std::string error::getMessage() const {
    std::string out;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        out += *it;
        out += '\n';
    }
    return out;
}

std::string error::getReport() const {
    std::string out = getMessage();
    if (e_class == 2) return out;
    static const char* const sys_keys[] = {"error_sys_stable", "error_sys_unsure", "error_sys_broken"};
    static const char* const supp_keys[] = {"error_supp_none", "error_supp_maybe", "error_supp_need"};
    // The message already ends in a newline, so this text needs none before it.
    if (e_sys >= 1 && e_sys <= 3) out += Messages::getMessage(sys_keys[e_sys - 1]);
    if (e_rep == 2) out += "\n" + Messages::getMessage("error_rep_again");
    if (e_supp >= 1 && e_supp <= 3) out += "\n" + Messages::getMessage(supp_keys[e_supp - 1]);
    return out;
}

std::string error::getClassName() const {
    static const char* const names[] = {"repository", "user", "internal", "system", "dependencies", "packages"};
    if (e_class >= 1 && e_class <= 6) return names[e_class - 1];
    return "e_class broken";
}

static std::string strip_extension(const char* file) {
    std::string path(file);
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "lib.d/main" stays whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return path;
}

std::string internal_error_text(const char* file, int line) {
    std::ostringstream os;
    os << "An internal error occured in Tavix Installer " << build::version << ", revision " << build::revision
       << ", " << strip_extension(file) << ", line " << line << ".";
    return os.str();
}

error make_internal_error(const char* file, int line) {
    error e(3, 1, 1, 3);
    e << internal_error_text(file, line);
    return e;
}
