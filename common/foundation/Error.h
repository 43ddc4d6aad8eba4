#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Said.h"

// What an error says beyond its text, as the four small numbers every report and
// XML status carries: who is to blame, whether trying again may help, what state
// the system was left in, and whether to contact support. `unset` (0) leaves the
// field to the first handler on the way up that knows better (see addLine).
enum class ErrorClass : int {
    unset = 0,
    repository = 1,
    user = 2,
    internal = 3,
    system = 4,
    dependencies = 5,
    packages = 6
};
// The class's word in the status document and the web back end's answer ("user",
// "system", ...); "e_class broken" for none of the six. The reports and the back end take
// the class itself, so that no word of the code's own stands where a program reads it.
std::string error_class_name(ErrorClass cls);
// The class a word of error_class_name names, as another process of the installer sent
// it; none for any other word.
std::optional<ErrorClass> error_class_named(const std::string& word);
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
inline constexpr ErrorKind internal{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::need};
// The operating system refused (a file, a process, a socket); nothing was changed.
inline constexpr ErrorKind system{ErrorClass::system, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
// As `system`, but passing: the same call may well succeed again.
inline constexpr ErrorKind systemTransient{ErrorClass::system, RetryAdvice::again, SystemState::stable,
                                           SupportAdvice::maybe};
// The operator asked for something that cannot be done as asked.
inline constexpr ErrorKind user{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::none};
// An option, rc-file or settings line the operator wrote cannot be used; support may explain it.
inline constexpr ErrorKind badOption{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
// Package data is broken (a package record, the installed-package cache, a version): only support can mend it.
inline constexpr ErrorKind brokenPackageData{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                             SupportAdvice::need};
// A mirror answered a download with an HTTP failure; another try, perhaps on another mirror, may do.
inline constexpr ErrorKind mirrorRefused{ErrorClass::repository, RetryAdvice::again, SystemState::stable,
                                         SupportAdvice::maybe};
// Data the installer must always be able to read is not so (an RPM header field, its saved settings): our fault.
inline constexpr ErrorKind unexpectedData{ErrorClass::internal, RetryAdvice::none, SystemState::stable,
                                          SupportAdvice::maybe};
// A pipe end used after it was closed: a fault of ours that another run may well not meet.
inline constexpr ErrorKind closedPipe{ErrorClass::internal, RetryAdvice::again, SystemState::stable,
                                      SupportAdvice::need};
// A null pointer where a checked pointer forbids one; the state is for the handler that knows the work under way.
inline constexpr ErrorKind nullPointer{ErrorClass::internal, RetryAdvice::none, SystemState::unset,
                                       SupportAdvice::need};
// A text handed in (a pattern, a quoted list) cannot be used; the caller knows where it came from and whom to blame.
inline constexpr ErrorKind badText{ErrorClass::unset, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
// As `badText`, but nothing the operator could change explains it: support must look, whoever is to blame.
inline constexpr ErrorKind unclassifiedSupport{ErrorClass::unset, RetryAdvice::none, SystemState::stable,
                                               SupportAdvice::need};
// The system is short of something for now (descriptors, a lock another run holds): try later; not for support.
inline constexpr ErrorKind systemBusy{ErrorClass::system, RetryAdvice::again, SystemState::stable, SupportAdvice::none};
// The system fails where it must not (its network interfaces cannot be listed): support must look at the host.
inline constexpr ErrorKind systemFault{ErrorClass::system, RetryAdvice::none, SystemState::stable, SupportAdvice::need};
// A command could not be run or watched (no pipe, no fork); the caller, who knows its work, adds the state.
inline constexpr ErrorKind cannotRunCommand{ErrorClass::system, RetryAdvice::none, SystemState::unset,
                                            SupportAdvice::maybe};
// A command was ended by a signal; the caller adds what it may have left behind.
inline constexpr ErrorKind commandKilled{ErrorClass::system, RetryAdvice::again, SystemState::unset,
                                         SupportAdvice::maybe};
// The shell could not start the program (not found, not executable): a broken host or path, a case for support.
inline constexpr ErrorKind commandNotFound{ErrorClass::system, RetryAdvice::none, SystemState::unset,
                                           SupportAdvice::need};
// A command ran and failed: it may have changed part of the system, and running it again may help.
inline constexpr ErrorKind commandFailed{ErrorClass::system, RetryAdvice::again, SystemState::unsure,
                                         SupportAdvice::maybe};
// Something in the way must be cleared by the operator before the installer can start
// (a port another program holds, a file where its socket belongs); no package was
// looked at, so no advice about packages follows the text.
inline constexpr ErrorKind blockedStart{ErrorClass::system, RetryAdvice::unset, SystemState::unset,
                                        SupportAdvice::unset};
}  // namespace errkind

std::ostream& operator<<(std::ostream& os, const ErrorKind& kind);

// The one exception class of the installer. Thrown by value, caught by reference.
// Handlers on the way up call addLine() and stream their own text, so the newest
// context is printed first.
class error {
public:
    error();
    // The four numbers spelled out, for code that has them as numbers; raise sites name an ErrorKind.
    error(int e_class, int e_rep, int e_sys, int e_supp);
    explicit error(const ErrorKind& kind);
    error(const error&) = default;
    error& operator=(const error&) = default;
    virtual ~error();

    // An error's text is what the operator reads: said texts of the catalogue, their
    // fields holding the data, never a string of the code's own.
    error& operator<<(const Said& text) {
        lines.back() += text.text();
        return *this;
    }

    error& addLine(int e_class, int e_rep, int e_sys, int e_supp);
    // A new, outermost line; fields still unset take the values of `kind`.
    error& addLine(const ErrorKind& kind);
    ErrorKind kind() const;
    // All four at once, whatever they were: a handler that makes the failure its own.
    void setKind(const ErrorKind& kind);

    std::string getMessage() const;
    // With the advice of its kind, in the texts of the message store.
    std::string getReport() const;
    std::string getClassName() const;

    // What the handlers on the way up leave out, set by a thrower that has told the
    // operator already where the failure arose.
    enum Flag : int {
        // The driver's last "Error: " line in the log.
        noFinalErrorLine = 0,
        // The "ERROR: " text in the error report's buffer and the error report sent.
        noErrorReport = 1,
        // The closing "ERROR: " block on the screen: the operator was shown the error
        // where it arose, and the run ends with its status alone.
        shownOnScreen = 2,
        // The advice of packages not installed and of installing them again: the run
        // failed before it had a plan (its catalogue did not load), so it tried to
        // install nothing.
        beforeAnyPlan = 3,
    };
    void setFlag(int flag) { flags.insert(flag); }
    bool hasFlag(int flag) const { return flags.count(flag) != 0; }

    // The lines as said, the innermost first.
    const std::deque<std::string>& texts() const { return lines; }

    int e_class;
    int e_rep;
    int e_sys;
    int e_supp;
    std::set<int> flags;

private:
    std::deque<std::string> lines;

    // Its lines said whole, by the three doors below alone.
    static Said saidWhole(std::string lines) { return Said(std::move(lines)); }
    friend Said said_error(const error& e);
    friend Said said_report(const error& e);
    friend Said said_marked_error(const error& e);
};

// An error's lines, as the raisers and the handlers on the way up made them: said
// texts only, so the error says nothing the catalogue did not.
inline Said said_error(const error& e) { return error::saidWhole(e.getMessage()); }
// The same with the advice of its kind (what state the system is in, whether to try
// again, whether to call support).
inline Said said_report(const error& e) { return error::saidWhole(e.getReport()); }

// An error's lines after the mark that sets a failure apart on the console ("ERROR: ", as
// the closing block and the status report write it), where a page shows the failure
// before it asks what to do about it.
inline Said said_marked_error(const error& e) { return error::saidWhole(errorBlockMark + e.getMessage()); }

// An error of the given kind whose first line is a said text (Said.h).
error text_error(const ErrorKind& kind, const Said& text);

// An error of the given kind whose first line is the said text of a key.
template <typename... A>
error keyed_error(const ErrorKind& kind, MessageKey key, const A&... args) {
    return text_error(kind, said(key, args...));
}

// The text of an internal error for a check at the given source place, in the run's
// language.
std::string internal_error_text(const char* file, int line);
// An internal error (errkind::internal) for a consistency check at file:line;
// raised through the macros below.
error make_internal_error(const char* file, int line);

// The internal error for a consistency check, naming this file and line.
#define OM_INTERNAL_ERROR() make_internal_error(__FILE__, __LINE__)
// The same for a check that support knows by a fixed place ("common/Package", 570):
// reports from earlier releases name it so, wherever the check lives now.
#define OM_INTERNAL_ERROR_AT(place, line) make_internal_error(place, line)
// Raises the internal error when the condition does not hold.
#define OM_ASSERT(cond)                         \
    do {                                        \
        if (!(cond)) throw OM_INTERNAL_ERROR(); \
    } while (0)
