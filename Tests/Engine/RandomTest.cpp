/*
 * Checks that a seed alone decides the numbers of a stream, that integer ranges include both ends,
 * and that cosmetic draws come from elsewhere than the run's own.
 */
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;

namespace {

std::vector<float> Draw(RandomStream& stream)
{
    std::vector<float> numbers;
    for (int i = 0; i < 50; ++i) {
        // Whole and fractional draws alternate, so the comparison covers both kinds and the way
        // one moves the stream on for the other.
        numbers.push_back(float(stream.Range(-3, 3)));
        numbers.push_back(stream.Range(0.0f, 1.0f));
    }
    return numbers;
}

TEST(Randomness, ASeedGivesTheSameNumbersEveryTime)
{
    RandomStream first(42);
    RandomStream again(42);
    RandomStream other(43);
    const std::vector<float> numbers = Draw(first);
    EXPECT_EQ(numbers, Draw(again));
    EXPECT_NE(numbers, Draw(other));
}

TEST(Randomness, BothEndsOfARangeComeUp)
{
    // With a fixed seed the 200 draws are the same in each run, so the test cannot fail by chance.
    RandomStream stream(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(stream.Range(1, 3));
    EXPECT_EQ(seen, (std::set{1, 2, 3}));
    EXPECT_EQ(stream.Range(5, 5), 5);
}

TEST(Randomness, CosmeticDrawsLeaveTheRunsNumbersAlone)
{
    std::vector<float> plain;
    std::vector<float> withCosmetics;
    {
        Random random(9);
        plain = Draw(random);
    }
    {
        Random random(9);
        Random::Cosmetic().Range(0, 10);
        withCosmetics = Draw(random);
    }
    EXPECT_EQ(plain, withCosmetics);
}

} // namespace
