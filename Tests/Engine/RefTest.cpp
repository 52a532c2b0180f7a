/*
 * Checks that a weak reference turns absent when its target is destroyed, and stays so when a new
 * object takes over the slot.
 */
#include "Engine/Core/Ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Engine;

namespace {

struct Thing : Referable {
    int value = 0;
};

struct Special final : Thing {};

TEST(WeakReferences, AReferenceReadsAsAbsentOnceItsTargetIsGone)
{
    auto thing = std::make_unique<Special>();
    const Ref<Special> special = thing.get();
    // A reference to a derived type converts to one to its base, and both follow the same object.
    const Ref<Thing> general = special;
    EXPECT_TRUE(special && general);
    EXPECT_EQ(general.Get(), thing.get());
    EXPECT_FALSE(general.IsExpired());

    thing.reset();
    EXPECT_FALSE(special);
    EXPECT_FALSE(general);
    EXPECT_TRUE(general.IsExpired());
    EXPECT_EQ(general.Get(), nullptr);
    // Reaching through an expired reference throws instead of touching freed memory.
    EXPECT_THROW((void)general->value, std::logic_error);

    // A reference that was never set is absent too, but not expired, which tells the two apart.
    const Ref<Thing> never;
    EXPECT_FALSE(never);
    EXPECT_FALSE(never.IsExpired());
}

TEST(WeakReferences, AReusedSlotDoesNotRevive)
{
    // The slots of the gone are handed out again, last freed first.
    auto first = std::make_unique<Thing>();
    const Ref<Thing> old = first.get();
    first.reset();
    auto second = std::make_unique<Thing>();
    second->value = 2;
    const Ref<Thing> fresh = second.get();

    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(fresh->value, 2);
    EXPECT_FALSE(old == fresh);
}

} // namespace
