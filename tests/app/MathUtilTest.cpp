/*
 * Checks clamping, float comparison, the bounds test and the random sequence helper on small fixed
 * inputs.
 */
#include "app/MathUtil.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(MathUtil, ConstrainAndCompare) {
    EXPECT_FLOAT_EQ(MathUtil::ConstrainValue(1.0f, 0.5f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathUtil::ConstrainValue(1.0f, 5.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MathUtil::ConstrainValue(1.0f, 2.0f, 3.0f), 2.0f);
    // The tolerance grows with the size of the values: 0.5 apart is equal at a million, while
    // 0.001 apart is not at 1.
    EXPECT_TRUE(MathUtil::FloatEqual(1000000.0f, 1000000.5f));
    EXPECT_FALSE(MathUtil::FloatEqual(1.0f, 1.001f));
    EXPECT_TRUE(MathUtil::IsBoundsInvalide(2.0f, 0.0f, 3.0f));
    EXPECT_FALSE(MathUtil::IsBoundsInvalide(2.0f, 1.0f, 3.0f));
}

TEST(MathUtil, RandomSequenceIsAPermutation) {
    engine::Random::Shared().Seed(3);
    for (int total : {1, 5, 17}) {
        auto seq = MathUtil::GetRandomSequence(total);
        ASSERT_EQ(static_cast<int>(seq.size()), total);
        std::sort(seq.begin(), seq.end());
        // Once sorted, each index must hold its own number, which rules out gaps and duplicates.
        for (int i = 0; i < total; ++i) EXPECT_EQ(seq[static_cast<size_t>(i)], i);
    }
    EXPECT_TRUE(MathUtil::GetRandomSequence(0).empty());
    EXPECT_TRUE(MathUtil::GetRandomSequence(-2).empty());
}
