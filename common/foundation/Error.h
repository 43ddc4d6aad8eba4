#pragma once

#include <deque>
#include <set>
#include <sstream>
#include <string>

// What an error says beyond its text, as the four small numbers every report and
// XML status carries: who is to blame, whether trying again may help, what state
// the system was left in, and whether to contact support. `unset` (0) leaves the
// field to the first handler on the way up that knows better (see addLine).
enum class ErrorClass : int { unset = 0, repository = 1, user = 2, internal = 3, system = 4, dependencies = 5, packages = 6 };
enum class RetryAdvice : int { unset = 0, none = 1, again = 2 };
enum class SystemState : int { unset = 0, stable = 1, unsure = 2, broken = 3 };
enum class SupportAdvice : int { unset = 0, none = 1, maybe = 2, need = 3 };

struct ErrorKind {
    ErrorClass cls;
    RetryAdvice retry;
    SystemState state;
    SupportAdvice support;

    constexpr bool operator==(const ErrorKind& o) const {
        return cls == o.cls && retry == o.retry && state == o.state && support == o.support;
    }
    constexpr bool operator!=(const ErrorKind& o) const { return !(*this == o); }
};

// The kinds the code raises, by what happened rather than by number.
namespace errkind {
// Nothing known yet: a handler up the stack adds the line that classifies it.
inline constexpr ErrorKind unclassified{ErrorClass::unset, RetryAdvice::unset, SystemState::unset,
                                        SupportAdvice::unset};
// A broken invariant of the program itself.
inline constexpr ErrorKind internal{ErrorClass::internal, RetryAdvice::none, SystemState::stable,
                                    SupportAdvice::need};
// The operating system refused (a file, a process, a socket); nothing was changed.
inline constexpr ErrorKind system{ErrorClass::system, RetryAdvice::none, SystemState::stable,
                                  SupportAdvice::maybe};
// As `system`, but passing: the same call may well succeed again.
inline constexpr ErrorKind systemTransient{ErrorClass::system, RetryAdvice::again, SystemState::stable,
                                           SupportAdvice::maybe};
// The operator asked for something that cannot be done as asked.
inline constexpr ErrorKind user{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none};
}  // namespace errkind

std::ostream& operator<<(std::ostream& os, const ErrorKind& kind);

// The one exception class of the installer. Thrown by value, caught by reference.
// Handlers on the way up call addLine() and stream their own text, so the newest
// context is printed first.
class error {
public:
    error();
    error(int e_class, int e_rep, int e_sys, int e_supp);
    explicit error(const ErrorKind& kind);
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
    // A new, outermost line; fields still unset take the values of `kind`.
    error& addLine(const ErrorKind& kind);
    ErrorKind kind() const;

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

// An error of the given kind whose first line is `text` as it stands; keyed texts
// in the current language come from keyed_error (MessageFormat.h).
error text_error(const ErrorKind& kind, const std::string& text);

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
