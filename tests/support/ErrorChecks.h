#pragma once

// One check for a raised error: its kind and its whole text, so a test cannot
// pass on an error of the wrong kind or on a text that only starts right.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/foundation/Error.h"

namespace testsupport {

// Success when statement raises an `error` of exactly this kind whose getMessage()
// is exactly text (every line, each ending in "\n"). Otherwise the failure says what
// happened instead: nothing raised, another exception, or the kind and text that
// came, beside the expected ones. statementText names the statement in the failure.
::testing::AssertionResult raisesError(const std::function<void()>& statement, const ErrorKind& kind,
                                       const std::string& text, const std::string& statementText = "the statement");

}  // namespace testsupport

// EXPECT_RAISES(statement, kind, text) and ASSERT_RAISES(...): the kind is an
// errkind:: name or an ErrorKind{...} literal (braces need no parentheses, as kind
// and text go through __VA_ARGS__); the statement may not hold a comma outside
// parentheses. Further context streams after the macro, as with EXPECT_EQ:
//     EXPECT_RAISES(parse(row.text), errkind::user, row.message) << row.text;
// The switch keeps a following `else` from binding to the macro's own `if`.
#define OM_RAISES_CHECK_(fail, statement, ...)                                                               \
    switch (0)                                                                                              \
    case 0:                                                                                                 \
    default:                                                                                                \
        if (const ::testing::AssertionResult om_raises_outcome =                                            \
                ::testsupport::raisesError([&] { statement; }, __VA_ARGS__, #statement))                     \
            ;                                                                                               \
        else                                                                                                \
            fail() << om_raises_outcome.message()

#define EXPECT_RAISES(statement, ...) OM_RAISES_CHECK_(ADD_FAILURE, statement, __VA_ARGS__)
#define ASSERT_RAISES(statement, ...) OM_RAISES_CHECK_(GTEST_FAIL, statement, __VA_ARGS__)

#include "common/foundation/Messages.h"
namespace testsupport {
inline std::string textBeforeFields(const char* key) {
    const std::string& text = Messages::getMessage(key);
    return text.substr(0, text.find('%'));
}
}  // namespace testsupport
