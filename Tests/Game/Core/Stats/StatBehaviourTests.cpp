// When stats recalculate and what they announce.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Game/Core/Stats/FloatStat.h"
#include "Game/Core/Stats/IntStat.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Core/Stats/UintStat.h"
#include "Game/Core/Stats/UlongStat.h"

namespace {

using Game::Abstraction::ModificationType;
using Game::Core::Stats::FloatStat;
using Game::Core::Stats::IntStat;
using Game::Core::Stats::StatModification;
using Game::Core::Stats::UintStat;
using Game::Core::Stats::UlongStat;

// Collects the values a stat announces, in order, from the moment the recorder is built. The
// handler captures this, so a Recorder must stay where it was constructed: after a copy or move
// the handler would still push into the old object.
template <class T>
struct Recorder {
    std::vector<T> values;
    explicit Recorder(Game::Abstraction::IStat<T>& stat) {
        connection = stat.ValueChanged().Connect([this](T v) { values.push_back(v); });
    }
    // Members are destroyed in reverse order, so the connection goes before the values its handler
    // writes to.
    Engine::Core::Connection connection;
};

TEST(StatBehaviour, EveryRecalculationAnnouncesTheFinalValue) {
    IntStat stat;
    Recorder<int32_t> seen(stat);
    stat.AddValue(10, true);
    stat.Recalculate();
    stat.AddValue(5, false);
    EXPECT_EQ(stat.Value(), 10);  // not recalculated yet
    stat.Recalculate();
    // The second 10 comes from the bare Recalculate, which announces although nothing changed.
    // AddValue(5, false) announces nothing, and the last recalculation gives 10 + 5 = 15.
    EXPECT_EQ(seen.values, (std::vector<int32_t>{10, 10, 15}));
    const int32_t read = stat;  // a stat reads as its value
    EXPECT_EQ(read, 15);
}

TEST(StatBehaviour, ModificationChangesRecalculateEveryStatTheyWereAddedTo) {
    StatModification bonus("bonus", ModificationType::Add, 1);
    FloatStat a, b;
    a.AddValue(10, true);
    b.AddValue(20, true);
    a.AddValueModification(&bonus, true);
    b.AddValueModification(&bonus, false);  // added without recalculating
    EXPECT_FLOAT_EQ(a.Value(), 11);
    EXPECT_FLOAT_EQ(b.Value(), 20);

    Recorder<float> seenA(a), seenB(b);
    // One change reaches both stats, b included, because passing false skips the recalculation but
    // not the subscription: 10 + 4 = 14 and 20 + 4 = 24.
    bonus.SetValue(4);
    EXPECT_FLOAT_EQ(a.Value(), 14);
    EXPECT_FLOAT_EQ(b.Value(), 24);
    EXPECT_EQ(seenA.values, std::vector<float>{14});
    EXPECT_EQ(seenB.values, std::vector<float>{24});
    bonus.SetValue(4);  // unchanged values still recalculate
    EXPECT_EQ(seenA.values.size(), 2u);
}

TEST(StatBehaviour, TheSameModificationAddedTwiceCountsTwice) {
    StatModification bonus("bonus", ModificationType::Add, 2);
    IntStat stat;
    stat.AddValue(10, false);
    stat.AddValueModification(&bonus, false);
    // This single recalculation counts both entries, 10 + 2 + 2 = 14; the list keeps duplicates
    // instead of merging them.
    stat.AddValueModification(&bonus, true);
    EXPECT_EQ(stat.Value(), 14);
    EXPECT_EQ(stat.Modifications().size(), 2u);
    EXPECT_EQ(stat.Modifications()[0], &bonus);
}

TEST(StatBehaviour, SubStatChangesFlowIntoTheParent) {
    UlongStat sub, parent;
    parent.AddValue(100, false);
    parent.AddValueModification(&sub, true);
    Recorder<uint64_t> seen(parent);
    sub.AddValue(20, true);
    EXPECT_EQ(parent.Value(), 120u);
    // Replaces the sub-stat's 20 instead of adding to it, so the parent goes from 100 + 20 to 100
    // + 1.
    sub.SetValue(1);
    EXPECT_EQ(parent.Value(), 101u);
    EXPECT_EQ(seen.values, (std::vector<uint64_t>{120, 101}));
}

TEST(StatBehaviour, AStatActsAsAModificationThroughItsAdapter) {
    FloatStat percent;
    percent.AddValue(0.5f, true);
    IntStat reward;
    reward.AddValue(10, false);
    auto* adapter = percent.AsStatModification("percent", ModificationType::Multiply);
    EXPECT_EQ(adapter->Id(), "percent");
    EXPECT_EQ(adapter->Type(), ModificationType::Multiply);
    // A Multiply amount is a share on top of the base: 10 * (1 + 0.5) = 15.
    reward.AddValueModification(adapter, true);
    EXPECT_EQ(reward.Value(), 15);

    int raised = 0;
    auto c = adapter->ValueChanged().Connect([&] { ++raised; });
    // The share grows to 1.0, and the adapter passes the change on, so reward recalculates to 10 *
    // (1 + 1) = 20.
    percent.AddValue(0.5f, true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(reward.Value(), 20);

    IntStat flat;
    flat.AddValue(3, true);
    reward.AddValueModification(flat.AsStatModification("flat", ModificationType::Add), true);
    // The flat 3 is added after the multiplication, 10 * 2 + 3 = 23; adding it first would give
    // 26.
    EXPECT_EQ(reward.Value(), 23);
}

TEST(StatBehaviour, AdaptersReadTheirStatAsFloat) {
    IntStat i;
    i.AddValue(-7, true);
    UintStat u;
    u.AddValue(4000000000u, true);
    UlongStat ul;
    // Neighbouring floats at 2^60 are 2^37 apart, so this value lies 1 above a midpoint and a
    // direct conversion would round up. A double, with a spacing of 256 there, drops the 1 and
    // leaves the exact midpoint, which becomes 2^60.
    ul.AddValue((uint64_t{1} << 60) + (uint64_t{1} << 36) + 1, true);
    EXPECT_EQ(i.AsStatModification("i", ModificationType::Add)->Value(), -7.0f);
    EXPECT_EQ(u.AsStatModification("u", ModificationType::Add)->Value(), 4e9f);
    // Through double, which lands on a tie that rounds to even.
    EXPECT_EQ(ul.AsStatModification("ul", ModificationType::Add)->Value(), 1152921504606846976.0f);
}

TEST(StatBehaviour, ResetClearsSilentlyAndKeepsModifications) {
    StatModification bonus("bonus", ModificationType::Add, 2);
    StatModification twice("twice", ModificationType::Multiply, 1);
    IntStat stat;
    stat.AddValue(10, false);
    stat.AddValueModification(&bonus, false);
    stat.AddValueModification(&twice, true);
    EXPECT_EQ(stat.Value(), 22);
    // The Multiply share alone; the Add amount of 2 is not part of it.
    EXPECT_FLOAT_EQ(stat.ModificationValue(), 1);

    Recorder<int32_t> seen(stat);
    stat.Reset();
    EXPECT_EQ(stat.Value(), 0);
    EXPECT_FLOAT_EQ(stat.ModificationValue(), 0);
    EXPECT_TRUE(seen.values.empty());
    stat.Recalculate();
    EXPECT_EQ(stat.Value(), 2);  // base 0, same modifications
    bonus.SetValue(5);
    EXPECT_EQ(stat.Value(), 5);  // still subscribed
}

TEST(StatBehaviour, SetValueReplacesTheBase) {
    StatModification half("half", ModificationType::Multiply, 0.5f);
    UintStat stat;
    stat.AddValue(1000, false);
    stat.AddValueModification(&half, true);
    Recorder<uint32_t> seen(stat);
    // The old base is dropped, so the result is 100 * 1.5 = 150; adding to it would give 1650.
    stat.SetValue(100);
    EXPECT_EQ(stat.Value(), 150u);
    EXPECT_EQ(seen.values, std::vector<uint32_t>{150});
}

TEST(StatBehaviour, AnUnknownModificationTypeFailsBeforeAnythingChanges) {
    StatModification bonus("bonus", ModificationType::Add, 2);
    StatModification broken("broken", static_cast<ModificationType>(7), 100);
    IntStat stat;
    stat.AddValue(10, false);
    stat.AddValueModification(&bonus, true);
    // Passing false puts the failure off to the explicit Recalculate, when the recorder is already
    // attached. The 12 from the last complete pass must survive it.
    stat.AddValueModification(&broken, false);
    Recorder<int32_t> seen(stat);
    EXPECT_THROW(stat.Recalculate(), std::out_of_range);
    EXPECT_EQ(stat.Value(), 12);
    EXPECT_TRUE(seen.values.empty());
}

TEST(StatBehaviour, AStatGoneFirstLeavesNoHandlerBehind) {
    StatModification bonus("bonus", ModificationType::Add, 2);
    IntStat sub;
    {
        IntStat stat;
        stat.AddValueModification(&bonus, true);
        stat.AddValueModification(&sub, true);
        EXPECT_EQ(bonus.ValueChanged().Count(), 1u);
    }
    EXPECT_EQ(bonus.ValueChanged().Count(), 0u);
    EXPECT_EQ(sub.ValueChanged().Count(), 0u);
    // With a handler left behind, this call would reach a destroyed stat.
    bonus.SetValue(3);
}

}  // namespace
