// The game services' data rules on a small scene over the shipped assets, each broken in one
// way at a time, and their links file in a Data folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Support/TempFolder.h"
#include "Game/Components/ServiceChecks.h"
#include "Game/DataCheck/DataCheckContext.h"
#include "Game/RegisterTypes.h"

namespace {

namespace fs = std::filesystem;
using Findings = std::vector<std::pair<std::string, std::string>>;

// Scenes are put together from JSON fragments and run through CheckServices, and the findings are
// mostly compared as a whole list, so their order and exact wording count. Services holds the
// fragments a case may replace, and with its defaults Scene() gives a scene without findings. The
// fixture writes a links file and a page under a temporary Data folder, loads the scene text
// against the shipped data and hands the temporary folder to the check.
struct Services {
    std::string items = R"([{"resource": "Resource.DogBiscuits", "cost": 3}, {"resource": "Resource.TeacherCoins", "cost": 2}])";
    std::string frenzy = R"("goldFrenzyDurationInSeconds": 300, "goldFrenzyMaxDurationInSeconds": 1800, "goldFrenzyTarget": 5)";
    int baseGold = 1000;

    // The fragments are pasted in as they are: items has to be a complete JSON array, and frenzy a
    // run of members without a trailing comma, since it lands inside the GoldFrenzy object just
    // before the closing brace.
    std::string Scene() const {
        return R"({"name": "Services", "objects": [
          {"name": "Database", "components": [{"type": "RewardValue", "goldResource": "Resource.Gold", "baseGold": )" +
               std::to_string(baseGold) + R"(}]},
          {"name": "Convertor", "components": [{"type": "ResourceConvertor", "gemResource": "Resource.Gems",
            "conversionItems": )" + items + R"(}]},
          {"name": "Frenzy", "components": [{"type": "GoldFrenzy", "gemResource": "Resource.Gems", "gemReward": 25,
            "goldBonus": 100, )" + frenzy + R"(}]},
          {"name": "Settings", "components": [{"type": "GameSettings", "links": "Settings/Links.json"}]}
        ]})";
    }
};

// The members dir, data and cases are initialised before the constructor body runs, although they
// are declared below it, so the body can already use root() and Links().
struct ServiceCheckTest : ::testing::Test {
    ServiceCheckTest() {
        Game::RegisterTypes();
        fs::create_directories(root() / "Settings");
        fs::create_directories(root() / "Pages");
        TestSupport::WriteText(root() / "Pages" / "Policy.html", "<p>policy</p>");
        Links(R"({"chatInvite": "https://chat.example.com/", "socialPage": "https://social.example.org/",
                  "privacyPolicy": "Pages/Policy.html"})");
    }
    // Data lies one level inside the temporary folder, so a path such as ../Outside.html really
    // does lead out of it.
    fs::path root() const { return dir.Path() / "Data"; }
    void Links(const char* text) { TestSupport::WriteText(root() / "Settings" / "Links.json", text); }
    Findings Check(const Services& s) {
        // The counter goes up before the load, and the error lookup uses the same number, so both
        // speak of the same scene name.
        auto* scene = data.SceneFromText("case " + std::to_string(++cases), s.Scene());
        EXPECT_NE(scene, nullptr) << data.SceneError("case " + std::to_string(cases));
        // A scene that did not load has already failed the EXPECT; the empty list only keeps the
        // null pointer from being dereferenced.
        return scene ? Game::Components::CheckServices(*scene, "Scenes/Case.json", root()) : Findings{};
    }
    TestSupport::TempFolder dir;
    Game::DataCheck::DataCheckContext data{ACADEMY_SOURCE_DATA};
    int cases = 0;
};

TEST_F(ServiceCheckTest, ASoundSceneAndTheShippedGamePass) {
    EXPECT_EQ(Check(Services{}), Findings{});
    auto* game = data.Scene("Game.json");
    ASSERT_NE(game, nullptr) << data.SceneError("Game.json");
    // The shipped scene is checked against the shipped Data folder, because its links are to be
    // found there and not in the temporary one.
    EXPECT_EQ(Game::Components::CheckServices(*game, "Scenes/Game.json", ACADEMY_SOURCE_DATA), Findings{});
}

TEST_F(ServiceCheckTest, EachBrokenSettingIsNamed) {
    struct Case {
        const char* name;
        Services services;
        Findings found;
    };
    // Replaces the conversion items alone. The other fragments keep their sound defaults, so a
    // finding must come from the list given.
    const auto items = [](const char* list) {
        Services s;
        s.items = list;
        return s;
    };
    const auto frenzy = [](const char* fields) {
        Services s;
        s.frenzy = fields;
        return s;
    };
    Services noBase;
    noBase.baseGold = 0;
    const std::string convertor = "Scenes/Case.json: ResourceConvertor on 'Convertor': conversionItems";
    const std::string goldFrenzy = "Scenes/Case.json: GoldFrenzy on 'Frenzy': ";
    // One item can break two rules: the second HonorPoints entry repeats a resource and costs 0,
    // so index 1 is named twice, the repeat first. For the frenzy, 300 s under a maximum of 1800 s
    // passes and 120 s over a maximum of 60 s does not.
    const Case cases[] = {
        {"gold and gems converted",
         items(R"([{"resource": "Resource.Gold", "cost": 1}, {"resource": "Resource.Gems", "cost": 1}])"),
         {{"conversion items", convertor + "[0].resource is Resource.Gold: gold and gems are never made up with gems"},
          {"conversion items", convertor + "[1].resource is Resource.Gems: gold and gems are never made up with gems"}}},
        {"two items of one resource, one free",
         items(R"([{"resource": "Resource.HonorPoints", "cost": 2}, {"resource": "Resource.HonorPoints", "cost": 0}])"),
         {{"conversion items", convertor + "[1].resource Resource.HonorPoints has an item already"},
          {"conversion items", convertor + "[1].cost is 0"}}},
        {"a frenzy of no time, target 0",
         frenzy(R"("goldFrenzyDurationInSeconds": 0, "goldFrenzyMaxDurationInSeconds": 60, "goldFrenzyTarget": 0)"),
         {{"gold frenzy", goldFrenzy + "goldFrenzyDurationInSeconds is 0"},
          {"gold frenzy", goldFrenzy + "goldFrenzyTarget is 0"}}},
        {"a duration above the maximum",
         frenzy(R"("goldFrenzyDurationInSeconds": 120, "goldFrenzyMaxDurationInSeconds": 60, "goldFrenzyTarget": 1)"),
         {{"gold frenzy", goldFrenzy + "goldFrenzyDurationInSeconds 120 is above goldFrenzyMaxDurationInSeconds 60"}}},
        {"a maximum of an hour",
         frenzy(R"("goldFrenzyDurationInSeconds": 300, "goldFrenzyMaxDurationInSeconds": 3600, "goldFrenzyTarget": 1)"),
         {{"gold frenzy",
           goldFrenzy + "goldFrenzyMaxDurationInSeconds 3600 is an hour or more (the countdown shows minutes and seconds)"}}},
        {"no base gold",
         noBase,
         {{"base gold", "Scenes/Case.json: RewardValue on 'Database': baseGold is 0 (an academy without income would be "
                        "offered nothing and divide by it)"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.services), c.found);
    }
}

TEST_F(ServiceCheckTest, EveryLinkEntryOfAFormTheSettingsWouldNotOpenIsNamed) {
    // The raw string needs the delimiter j, because the text after alert(1 holds a closing
    // parenthesis followed by a quote, which would end a plain raw string there.
    Links(R"j({"chatInvite": "javascript:alert(1)", "socialPage": "https://", "privacyPolicy": "../Outside.html"})j");
    const std::string at = "Scenes/Case.json: GameSettings on 'Settings': links Settings/Links.json: ";
    EXPECT_EQ(Check(Services{}),
              (Findings{{"links", at + "chatInvite is neither an http or https address nor a file inside Data"},
                        {"links", at + "socialPage has no host"},
                        {"links", at + "privacyPolicy names no file inside Data"}}));
    // The file now lacks the other two entries, yet one finding is expected: an absent entry is
    // accepted, while a number in place of text is not.
    Links(R"({"chatInvite": 5})");
    const auto wrong = Check(Services{});
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_NE(wrong[0].second.find("chatInvite"), std::string::npos) << wrong[0].second;
    fs::remove(root() / "Settings" / "Links.json");
    // The last two characters of at, a colon and a space, are cut off because this finding goes on
    // directly after the file name.
    EXPECT_EQ(Check(Services{}), (Findings{{"links", at.substr(0, at.size() - 2) + ": no such file"}}));
}

}  // namespace
