/*
 * Checks lookup by identifier over a list-backed database: a hit outlives the list it came from, a
 * miss is looked up afresh, and the earliest match is returned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Framework/Core/Identifier.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Core/GenericDatabase.h"

namespace {

using CoreTests::FakeResource;
using Framework::Core::Identifier;
using Game::Abstraction::IResource;

using CoreTests::ListDatabase;

TEST(GenericDatabase, FindsByHashAndKeepsHitsWithoutWalkingAgain) {
    FakeResource gold("gold"), gems("gems");
    ListDatabase db;
    db.list = {&gems, &gold};
    IResource* found = nullptr;
    ASSERT_TRUE(db.TryGet(Identifier("gold"), found));
    EXPECT_EQ(found, &gold);

    // With the list empty, only a pointer kept from the first lookup can answer the second.
    db.list.clear();
    found = nullptr;
    EXPECT_TRUE(db.TryGet(Identifier("gold"), found));
    EXPECT_EQ(found, &gold);
}

TEST(GenericDatabase, MissesAreNotKept) {
    FakeResource gems("gems");
    ListDatabase db;
    // Starting from a non-null pointer shows that a miss overwrites the output with null.
    IResource* found = &gems;
    EXPECT_FALSE(db.TryGet(Identifier("gems"), found));
    EXPECT_EQ(found, nullptr);

    db.list = {&gems};
    EXPECT_TRUE(db.TryGet(Identifier("gems"), found));
    EXPECT_EQ(found, &gems);
}

TEST(GenericDatabase, TheFirstEntryWithTheHashWins) {
    FakeResource first("gold"), second("gold");
    ListDatabase db;
    // The leading null entry must be passed over without being dereferenced.
    db.list = {nullptr, &first, &second};
    IResource* found = nullptr;
    ASSERT_TRUE(db.TryGet(Identifier("gold"), found));
    EXPECT_EQ(found, &first);
}

}  // namespace
