/*
 * Checks that the message of a fresh error is just a newline.
 */
#include <gtest/gtest.h>

#include "common/Error.h"
#include "headers/checked_pointer"

TEST(Error, FreshErrorHasOneEmptyLine) {
    EXPECT_EQ(error().getMessage(), "\n");
}
