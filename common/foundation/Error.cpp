/*
 * Builds the installer's exception and turns it into text. An error starts with one empty line
 * that streaming fills; handlers add lines and fill in classification numbers still at 0, and the
 * report prints the newest line first, then advice picked by those numbers. Internal errors go the
 * same way, with the build's version and a shortened source path as their data.
 */
#include "common/foundation/Error.h"

#include <cstring>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/SourcePath.h"
#include "common/messagestore/MessageFormat.h"

namespace {

// Operators and support know a check by "top folder/file" ("common/Progress",
// "installer/Options"): the layer folders inside the tree are how the code is
// organised, not part of the name, so moving a file between layers does not
// change the texts that earlier reports were matched against.
std::string source_place(const char* file) {
    // "common/foundation/Error.cpp" loses its extension, then the 11 characters "foundation/"
    // after the first slash, and comes out as "common/Error".
    std::string path(tree_path(file));
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    // A dot before the last slash belongs to a folder's name and is no extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    auto top = path.find('/');
    if (top != std::string::npos && slash != top) path.erase(top + 1, path.rfind('/') - top);
    return path;
}

}  // namespace

error::error() : error(errkind::unclassified) {}

// Starts with one empty line, for streaming appends to lines.back(), which must exist.
error::error(int c, int r, int s, int p) : e_class(c), e_rep(r), e_sys(s), e_supp(p), lines(1) {}

error::error(const ErrorKind& k)
    : error(static_cast<int>(k.cls), static_cast<int>(k.retry), static_cast<int>(k.state),
            static_cast<int>(k.support)) {}

error::~error() = default;

error& error::addLine(const ErrorKind& k) {
    return addLine(static_cast<int>(k.cls), static_cast<int>(k.retry), static_cast<int>(k.state),
                   static_cast<int>(k.support));
}

ErrorKind error::kind() const {
    return ErrorKind{static_cast<ErrorClass>(e_class), static_cast<RetryAdvice>(e_rep), static_cast<SystemState>(e_sys),
                     static_cast<SupportAdvice>(e_supp)};
}

void error::setKind(const ErrorKind& k) {
    e_class = static_cast<int>(k.cls);
    e_rep = static_cast<int>(k.retry);
    e_sys = static_cast<int>(k.state);
    e_supp = static_cast<int>(k.support);
}

// Prints the bare numbers: errkind::user comes out as (2, 1, 1, 1).
std::ostream& operator<<(std::ostream& os, const ErrorKind& k) {
    return os << "(" << static_cast<int>(k.cls) << ", " << static_cast<int>(k.retry) << ", "
              << static_cast<int>(k.state) << ", " << static_cast<int>(k.support) << ")";
}

error text_error(const ErrorKind& kind, const Said& text) {
    error e(kind);
    e << text;
    return e;
}

// Numbers already set stay, so the code nearest the failure wins: commandNotFound (4, 1, 0, 3)
// given the line commandFailed (4, 2, 2, 2) becomes (4, 1, 2, 3).
error& error::addLine(int c, int r, int s, int p) {
    lines.emplace_back();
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

std::string error_class_name(ErrorClass cls) {
    static const char* const names[] = {"repository", "user", "internal", "system", "dependencies", "packages"};
    const int number = static_cast<int>(cls);
    if (number >= 1 && number <= 6) return names[number - 1];
    return "e_class broken";
}

std::optional<ErrorClass> error_class_named(const std::string& word) {
    // Stops at 6, so the text for a broken number names no class.
    for (int number = 1; number <= 6; ++number)
        if (error_class_name(static_cast<ErrorClass>(number)) == word) return static_cast<ErrorClass>(number);
    return std::nullopt;
}

std::string error::getClassName() const { return error_class_name(static_cast<ErrorClass>(e_class)); }

// "../../common/Log.cpp" becomes "common/Log.cpp". The result points into `file`, so it lives no
// longer than that string.
const char* tree_path(const char* file) {
    // The build's prefix map shortens absolute paths only.
    while (std::strncmp(file, "./", 2) == 0 || std::strncmp(file, "../", 3) == 0) file = std::strchr(file, '/') + 1;
    return file;
}

std::string error::getReport() const {
    std::string out = getMessage();
    // An error of class user gets its text without advice.
    if (e_class == 2) return out;
    // Indexed by the number less one, so the order must follow SystemState and SupportAdvice.
    static const MessageKey sys_keys[] = {msg::error_sys_stable, msg::error_sys_unsure, msg::error_sys_broken};
    static const MessageKey supp_keys[] = {msg::error_supp_none, msg::error_supp_maybe, msg::error_supp_need};
    if (e_sys >= 1 && e_sys <= 3) out += Messages::getMessage(sys_keys[e_sys - 1]);
    // Retry advice none (1) and unset (0) add nothing here.
    if (e_rep == 2) out += "\n" + Messages::getMessage(msg::error_rep_again);
    if (e_supp >= 1 && e_supp <= 3) out += "\n" + Messages::getMessage(supp_keys[e_supp - 1]);
    return out;
}

// The internal error's text is the catalogue's like every other: the place and line
// stay as they are in every language, for support matches reports by them.
std::string internal_error_text(const char* file, int line) {
    return format_message(msg::err_internal_at, build::version, build::revision, source_place(file), line);
}

error make_internal_error(const char* file, int line) {
    // Uses the same key and fields as internal_error_text, so that the thrown error and the plain
    // text read alike.
    return keyed_error(errkind::internal, msg::err_internal_at, build::version, build::revision, source_place(file), line);
}
