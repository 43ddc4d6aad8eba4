#pragma once

#include <deque>
#include <set>
#include <sstream>
#include <string>

// The one exception class of the installer. Thrown by value, caught by reference.
// Handlers on the way up call addLine() and stream their own text, so the newest
// context is printed first.
class error {
public:
    error();
    error(int e_class, int e_rep, int e_sys, int e_supp);
    error(const error&) = default;
    error& operator=(const error&) = default;
    virtual ~error();

    template <typename T>
    error& operator<<(const T& value) {
        std::ostringstream os;
        os << value;
        lines.back() += os.str();
        return *this;
    }

    error& addLine(int e_class, int e_rep, int e_sys, int e_supp);

    std::string getMessage() const;
    std::string getReport() const;
    std::string getClassName() const;

    void setFlag(int flag) { flags.insert(flag); }
    bool hasFlag(int flag) const { return flags.count(flag) != 0; }

    std::deque<std::string> lines;
    int e_class;
    int e_rep;
    int e_sys;
    int e_supp;
    std::set<int> flags;
};

// The text of an internal error for a check at the given source place.
std::string internal_error_text(const char* file, int line);
// An internal error (3, 1, 1, 3) for a consistency check at file:line.
error make_internal_error(const char* file, int line);

#define OM_INTERNAL_ERROR() make_internal_error(__FILE__, __LINE__)
// Raises the internal error when the condition does not hold.
#define OM_ASSERT(cond)                          \
    do {                                         \
        if (!(cond)) throw OM_INTERNAL_ERROR();  \
    } while (0)
