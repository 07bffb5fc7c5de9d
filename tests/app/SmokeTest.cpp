/*
 * Passes once the test program has linked and can start.
 */
#include <gtest/gtest.h>

TEST(GameLibrary, Links) { SUCCEED(); }
