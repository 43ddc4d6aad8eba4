#pragma once

// One check for a raised error: its class, its kind and its whole text, so a test
// cannot pass on an error of the wrong kind or on a text that only starts right.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "common/foundation/Error.h"

namespace testsupport {

namespace detail {
// The check behind both helpers below: statement must raise an error whose class is
// exactly `type`; keep, when given, receives it whatever its kind and text.
::testing::AssertionResult raisesErrorOfType(const std::type_info& type, const std::function<void()>& statement,
                                             const ErrorKind& kind, const ::testing::Matcher<const std::string&>& text,
                                             const std::string& statementText,
                                             const std::function<void(const error&)>& keep);
}  // namespace detail

// Success when statement raises an `error` (not a class derived from it) of exactly
// this kind whose getMessage() -- every line, each ending in "\n" -- is text. Text
// is a string compared whole; a matcher only where part of it cannot be known, such
// as the milliseconds a library reports. Otherwise the failure says what happened
// instead: nothing raised, another exception, or the kind and text that came beside
// the expected ones. statementText names the statement in the failure.
::testing::AssertionResult raisesError(const std::function<void()>& statement, const ErrorKind& kind,
                                       const ::testing::Matcher<const std::string&>& text,
                                       const std::string& statementText = "the statement");

// The same for an error class derived from `error` that carries fields of its own:
// the error must be an E, and is copied into raised for the test to check those.
template <typename E>
::testing::AssertionResult raisesErrorInto(E& raised, const std::function<void()>& statement, const ErrorKind& kind,
                                           const ::testing::Matcher<const std::string&>& text,
                                           const std::string& statementText = "the statement") {
    static_assert(std::is_base_of<error, E>::value, "only the installer's own errors are checked here");
    return detail::raisesErrorOfType(typeid(E), statement, kind, text, statementText,
                                     [&raised](const error& e) { raised = static_cast<const E&>(e); });
}

// The whole text of the internal error that names a place ("common/Progress") and a
// line, written out here rather than asked of the code under test, so that a change
// of the wording or of the place operators report shows.
std::string internalErrorText(const std::string& place, int line);

// The whole text of the internal error of a plain check (OM_INTERNAL_ERROR() or
// OM_ASSERT), whose line is wherever the code stands: a pinned number would fail
// on every edit above the check while proving nothing an operator relies on.
::testing::Matcher<const std::string&> internalErrorAt(const std::string& place);

}  // namespace testsupport

// EXPECT_RAISES(statement, kind, text) and ASSERT_RAISES(...): the kind is an
// errkind:: name or an ErrorKind{...} literal (braces need no parentheses, as kind
// and text go through __VA_ARGS__); the statement may not hold a comma outside
// parentheses. Further context streams after the macro, as with EXPECT_EQ:
//     EXPECT_RAISES(parse(row.text), errkind::user, row.message) << row.text;
// EXPECT_RAISES_INTO(raised, statement, kind, text) is the form of raisesErrorInto.
// The switch keeps a following `else` from binding to the macro's own `if`.
#define OM_RAISES_CHECK_(fail, call)                                   \
    switch (0)                                                         \
    case 0:                                                            \
    default:                                                           \
        if (const ::testing::AssertionResult om_raises_outcome = call) \
            ;                                                          \
        else                                                           \
            fail() << om_raises_outcome.message()

#define EXPECT_RAISES(statement, ...) \
    OM_RAISES_CHECK_(ADD_FAILURE, ::testsupport::raisesError([&] { statement; }, __VA_ARGS__, #statement))
#define ASSERT_RAISES(statement, ...) \
    OM_RAISES_CHECK_(GTEST_FAIL, ::testsupport::raisesError([&] { statement; }, __VA_ARGS__, #statement))
#define EXPECT_RAISES_INTO(raised, statement, ...)                \
    OM_RAISES_CHECK_(ADD_FAILURE, ::testsupport::raisesErrorInto( \
                                      raised, [&] { statement; }, __VA_ARGS__, #statement))
