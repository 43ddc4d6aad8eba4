#include "common/foundation/Error.h"

#include <cstring>

#include "common/foundation/SourcePath.h"

error::error() : error(errkind::unclassified) {}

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

std::ostream& operator<<(std::ostream& os, const ErrorKind& k) {
    return os << "(" << static_cast<int>(k.cls) << ", " << static_cast<int>(k.retry) << ", "
              << static_cast<int>(k.state) << ", " << static_cast<int>(k.support) << ")";
}

error text_error(const ErrorKind& kind, const Said& text) {
    error e(kind);
    e << text;
    return e;
}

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

std::string error::getClassName() const {
    static const char* const names[] = {"repository", "user", "internal", "system", "dependencies", "packages"};
    if (e_class >= 1 && e_class <= 6) return names[e_class - 1];
    return "e_class broken";
}

const char* tree_path(const char* file) {
    // The build's prefix map shortens absolute paths only.
    while (std::strncmp(file, "./", 2) == 0 || std::strncmp(file, "../", 3) == 0) file = std::strchr(file, '/') + 1;
    return file;
}
