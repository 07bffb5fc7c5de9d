/*
 * Succeeds whenever the test program links and starts; it calls nothing.
 */
#include <gtest/gtest.h>

TEST(ServerLibrary, Links) { SUCCEED(); }
