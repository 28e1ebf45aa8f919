// The classroom menu's data rules on a sound classroom and teacher, each broken in one way at a
// time: a fifth passive upgrade, a missing or unknown attribute, a placeholder fragment price,
// a price the conversion does not sell.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Core/CoreTestSupport.h"
#include "Game/Station/UI/ClassroomMenuChecks.h"

namespace {

using Game::Core::Data::ResourceData;
using Game::Station::Progression::ClassPassiveUpgrade;
using Game::Station::Progression::Teacher::TeacherLevel;
using Game::Station::Progression::Teacher::TeacherTemplate;
using Game::Station::Progression::Teacher::TeacherUpgradeType;

// A sound teacher that a test can break in one place before calling Check. Members are initialised
// in declaration order, so assets must stay first: the members below look their resources up in
// it. The pointers they hold belong to assets and are valid only as long as the fixture.
struct Fixture {
    std::unique_ptr<Engine::Assets::AssetDatabase> assets = CoreTests::LoadAssets(R"({"assets": [
      {"type": "ResourceData", "name": "Coins", "identifier": "teacher_coins"},
      {"type": "ResourceData", "name": "Whistle", "identifier": "whistle_fragment"},
      {"type": "ResourceData", "name": "Common", "identifier": "common_fragment"},
      {"type": "ResourceData", "name": "Biscuits", "identifier": "dog_biscuits"}]})");
    ResourceData* Get(const char* name) { return assets->Find<ResourceData>(name); }

    // One entry for each of five upgrade types, the full set the check wants.
    std::vector<TeacherLevel> levels{{TeacherUpgradeType::ClassSuccessChance, 3, 1},
                                     {TeacherUpgradeType::RewardBonus, 5, 5},
                                     {TeacherUpgradeType::ExcitementProbability, 2, 1},
                                     {TeacherUpgradeType::ReduceLaziness, 10, 5},
                                     {TeacherUpgradeType::ExamSuccessRate, 2, 1}};
    ResourceData* coins = Get("Coins");
    ResourceData* fragments = Get("Whistle");
    std::vector<const Game::Abstraction::IResource*> placeholders{Get("Common")};
    // The order matters: the "fragments not converted" case drops the last two entries, Common and
    // Whistle. Biscuits is left out on purpose, so pricing coins in it breaks the conversion rule.
    std::vector<const Game::Abstraction::IResource*> convertible{Get("Coins"), Get("Whistle"), Get("Common")};

    // Builds the template at the time of the call, so changes a test made to the members are taken
    // into account.
    std::vector<std::string> Check() {
        TeacherTemplate t;
        t.Set(coins, 10, 5, fragments, 5, 3, levels);
        return Game::Station::UI::CheckTeacher("Room", t, placeholders, convertible);
    }
};

// True if at least one message contains the text, wherever it stands in the list; an empty list
// gives false.
bool Mentions(const std::vector<std::string>& v, const std::string& text) {
    for (const auto& s : v)
        if (s.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(ClassroomMenuChecks, AtMostFourPassiveUpgrades) {
    // The empty list, the limit itself and one past it.
    for (size_t count : {0u, 4u, 5u}) {
        Game::Station::Data::ClassroomData data;
        // Default-built upgrades will do, since this rule is about their number.
        data.MutableClassUpgrade().SetPassiveUpgrades(std::vector<ClassPassiveUpgrade>(count));
        const auto v = Game::Station::UI::CheckPassiveUpgrades(data);
        EXPECT_EQ(v.empty(), count <= 4) << count;
        if (count > 4) {
            EXPECT_TRUE(Mentions(v, "5 passive upgrades")) << v[0];
        }
    }
}

TEST(ClassroomMenuChecks, TeacherTemplates) {
    // Each broken row is meant to touch one rule. Common is in the convertible list, so using it
    // for fragments offends as a placeholder and not as an unsold price. Messages count attributes
    // from 1, so levels[2] is "attribute 3".
    const struct {
        const char* name;
        std::function<void(Fixture&)> breakIt;
        const char* message;  // null: sound
    } cases[] = {
        {"sound", [](Fixture&) {}, nullptr},
        {"four attributes", [](Fixture& f) { f.levels.pop_back(); }, "lists 4 attributes"},
        {"an unknown type", [](Fixture& f) { f.levels[2].type = static_cast<TeacherUpgradeType>(7); },
         "attribute 3 has an unknown type"},
        {"a placeholder fragment", [](Fixture& f) { f.fragments = f.Get("Common"); },
         "fragments are priced in the placeholder common_fragment"},
        {"fragments not converted", [](Fixture& f) { f.convertible.pop_back(), f.convertible.pop_back(); },
         "fragments (whistle_fragment) have no item in the resource conversion"},
        {"coins not converted", [](Fixture& f) { f.coins = f.Get("Biscuits"); },
         "coins (dog_biscuits) have no item in the resource conversion"},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each row, otherwise one row's damage would carry over into the next.
        Fixture f;
        c.breakIt(f);
        const auto v = f.Check();
        if (!c.message) {
            EXPECT_TRUE(v.empty()) << c.name << ": " << (v.empty() ? "" : v[0]);
            // A sound row has no message to look for, and building a string from the null pointer
            // would be undefined.
            continue;
        }
        // The fallback word keeps the failure text from indexing an empty list.
        EXPECT_TRUE(Mentions(v, c.message)) << c.name << ": " << (v.empty() ? "nothing" : v[0]);
    }
}
