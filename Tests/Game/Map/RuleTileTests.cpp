// The advanced rule tile's neighbour conditions.
#include <gtest/gtest.h>

#include "Game/Map/AdvancedIsometricRuleTile.h"

namespace {

using Game::Map::AdvancedIsometricRuleTile;
using N = AdvancedIsometricRuleTile::Neighbor;

// One row of the table: the tile's two switches, the condition asked, the neighbour it is asked
// about and the expected answer.
struct Match {
    const char* name;
    bool alwaysConnect;
    bool checkSelf;
    // A plain integer, so that a row can also pass a bare 9, as UnknownKind does.
    int32_t kind;
    // Used unchecked as an index into the test's neighbour array, so it must stay within 0 to 3
    // and follow that array's order.
    int other;  // 0 none, 1 self, 2 a connected tile, 3 another tile
    bool satisfied;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Match; a
// failure then shows the row's name instead of raw bytes.
void PrintTo(const Match& m, std::ostream* os) {
    *os << m.name;
}

class RuleMatch : public ::testing::TestWithParam<Match> {};

TEST_P(RuleMatch, FollowsTheTable) {
    const Match& m = GetParam();
    AdvancedIsometricRuleTile self;
    // Only the first goes into the connect list, so rows that differ just in 2 or 3 show what the
    // list changes.
    Engine::World::Tile connected{"connected", nullptr}, other{"other", nullptr};
    // With this on, a listed tile counts as the tile itself: for neighbour 2, This turns from
    // false to true, and NotThis is false.
    self.SetAlwaysConnect(m.alwaysConnect);
    // The AnySelf pair isolates this switch: Any accepts the tile itself with it on and refuses it
    // with it off.
    self.SetCheckSelf(m.checkSelf);
    self.SetTilesToConnect({&connected});
    const Engine::World::Tile* neighbour[] = {nullptr, &self, &connected, &other};
    EXPECT_EQ(self.RuleMatch(m.kind, neighbour[m.other]), m.satisfied);
}

// Row names become test names, so each must be unique and use only letters, digits or underscores.
// An unknown kind is expected to match, so it does not block a rule.
INSTANTIATE_TEST_SUITE_P(Kinds, RuleMatch,
                         ::testing::Values(Match{"ThisSelf", false, true, N::This, 1, true},
                                           Match{"ThisConnectedWithout", false, true, N::This, 2, false},
                                           Match{"ThisConnectedAlways", true, true, N::This, 2, true},
                                           Match{"NotThisConnectedAlways", true, true, N::NotThis, 2, false},
                                           Match{"NotThisOther", true, true, N::NotThis, 3, true},
                                           Match{"NotThisNone", false, true, N::NotThis, 0, true},
                                           Match{"AnySelf", false, true, N::Any, 1, true},
                                           Match{"AnySelfWithoutCheckSelf", false, false, N::Any, 1, false},
                                           Match{"AnyOther", false, false, N::Any, 3, true},
                                           Match{"AnyNone", false, true, N::Any, 0, false},
                                           Match{"SpecifiedConnected", false, true, N::Specified, 2, true},
                                           Match{"SpecifiedSelf", false, true, N::Specified, 1, false},
                                           Match{"NothingNone", false, true, N::Nothing, 0, true},
                                           Match{"NothingOther", false, true, N::Nothing, 3, false},
                                           Match{"UnknownKind", false, true, 9, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
