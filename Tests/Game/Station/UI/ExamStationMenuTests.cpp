// The exam's menu on its shipped layouts: the student types it promotes to (up to three), their
// rank marks, its three rows, and reloading it for another exam while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/FatalError.h"
#include "Engine/UI/TextElement.h"
#include "Game/Station/UI/ExamStationMenu.h"
#include "StationMenuTestSupport.h"

using namespace StationMenuTests;
using Game::Station::UI::ExamStationMenu;
using Game::Station::UI::ExamStationStudentItemUi;
using Json = nlohmann::json;

namespace {

// Finds an asset by name and returns a reference into the JSON, so that callers edit it in place.
// A missing name throws, which stops a test from running on data it never changed.
Json& Asset(Json& assets, const std::string& name) {
    for (auto& a : assets["assets"])
        if (a["name"] == name) return a;
    throw std::runtime_error("no asset " + name);
}

// Four student types and their manager; the exam promotes to the first `types` of them. A second
// exam, "Final", promotes to the Trainer and sells its experience for 70.
StationTests::StationWorld::Edit Types(int types) {
    // `types` is captured by value because the edit runs later, when the world is built and this
    // call has returned. It must lie between 0 and 4, the length of the list cut below.
    return [types](Json& assets, Json& scene) {
        for (const char* t : {"Rookie:1", "Trainer:4"}) {
            const std::string s(t);
            // Each entry is split at its colon into name and rank, so "Trainer:4" becomes the type
            // Trainer with rank 4.
            const std::string name = s.substr(0, s.find(':'));
            assets["assets"].push_back({{"type", "StudentTypeData"},
                                        {"name", name},
                                        {"identifier", name},
                                        {"stateName", name},
                                        {"rank", std::stoi(s.substr(s.find(':') + 1))},
                                        {"haveRewards", false}});
        }
        Json list = Json::array();
        for (const char* t : {"Cadet", "Handler", "Trainer", "Rookie"})
            list.push_back({{"studentType", t}, {"baseSuccessChance", 10}});
        // Keeps the first `types` entries: 1 leaves only Cadet, while 4 keeps Rookie too, one more
        // than the menu has rows for.
        list.erase(list.begin() + types, list.end());
        // Looked up after the student types are added, since `push_back` may move the array's
        // elements and leave an earlier reference dangling. For the same reason `exam` isn't used
        // after the second exam is added.
        auto& exam = Asset(assets, "Exam");
        exam["studentTypes"] = list;
        // A full copy, so the changes below leave the first exam as it is. Whatever isn't
        // overwritten, the other upgrades included, is the same for both.
        Json finalExam = exam;
        finalExam["name"] = "Final";
        finalExam["identifier"] = "final";
        finalExam["stationName"] = "Final";
        finalExam["studentTypes"] = Json::parse(R"([{"studentType": "Trainer", "baseSuccessChance": 30}])");
        // Only the first level's price changes. The first exam asks 50 there, so the button's
        // value tells which exam the menu is showing.
        finalExam["examUpgrade"]["levels"][0]["upgradeCost"] = 70;
        assets["assets"].push_back(finalExam);
        scene["objects"][0]["components"].push_back(Json::parse(
            R"({"type": "StudentTypeManager", "studentTypeDatabase": {"resources": ["Rookie", "Cadet", "Handler", "Trainer"]}})"));
        // The second exam needs an object of its own: its state reads the "Final" data, and the
        // station refers to that state as object#component.
        scene["objects"].push_back(Json::parse(R"({"name": "Final", "components": [
            {"type": "ExamStationState", "stationData": "Final"},
            {"type": "StudentStation", "state": "Final#ExamStationState"}]})"));
    };
}

// Builds the menu on a new scene object and returns a reference to the component that object
// holds. Nothing is loaded or shown yet: callers follow with `LoadState`, then `ShowScreen`. A
// layout that lacks an element makes this throw, which the last menu test relies on.
ExamStationMenu& Menu(MenuWorld& w, const std::string& layout = "Screens/Stations/ExamStationMenu.xml",
                      const std::string& itemLayout = "Screens/Stations/ExamStudentItem.xml") {
    auto& o = w.Scene().CreateObject("ExamStationMenu");
    // Kept inactive while the component is added and given its layouts, so that it has them by the
    // time the object becomes active.
    o.SetActive(false);
    auto& menu = o.AddComponent<ExamStationMenu>();
    menu.SetLayout(layout);
    menu.SetStudentItemLayout(itemLayout);
    menu.SetAutoHide(true);
    o.SetActive(true);
    menu.Initialize(w.document->GetDocument());
    return menu;
}

// Reads the three student rows in order, hidden ones included, so a test can compare the whole
// pattern at once.
std::vector<bool> ShownRows(const ExamStationMenu& menu) {
    std::vector<bool> shown;
    for (int i = 0; i < 3; ++i) shown.push_back(menu.StudentsUi()->Item(i).Root()->IsDisplayed());
    return shown;
}

}  // namespace

// The second case offers four types for three rows: Rookie, the fourth, must be left out without
// disturbing the others.
TEST(ExamStationMenu, ShowsUpToThreeStudentTypes) {
    const struct {
        int types;
        std::vector<bool> shown;
        std::vector<std::string> names;
    } cases[] = {
        {1, {true, false, false}, {"Cadet"}},
        {4, {true, true, true}, {"Cadet", "Handler", "Trainer"}},
    };
    for (const auto& c : cases) {
        MenuWorld w(Types(c.types));
        auto& menu = Menu(w);
        menu.LoadState(w.world.exam);
        menu.ShowScreen("Test");
        w.Frames(1);
        EXPECT_EQ(ShownRows(menu), c.shown) << c.types;
        // Goes through the expected names only, so the text of hidden rows is not checked.
        for (size_t i = 0; i < c.names.size(); ++i) {
            auto& item = menu.StudentsUi()->Item(static_cast<int>(i));
            EXPECT_EQ(item.NameLabel()->Text(), c.names[i]) << c.types;
            // The percentage is compared with the rate the exam's state reports, not with the base
            // chance of 10 written in `Types`.
            EXPECT_EQ(item.AdvancementValueLabel()->Text(),
                      std::to_string(w.world.exam->StudentTypes()[i]->SuccessRate()) + "%")
                << c.types;
        }
    }
}

// The values come from the academy's own exam data; `Types` changes only which student types this
// exam promotes to.
TEST(ExamStationMenu, TitleAndItsThreeRows) {
    MenuWorld w(Types(1));
    auto& menu = Menu(w);
    menu.LoadState(w.world.exam);
    menu.ShowScreen("Test");
    w.Frames(1);
    EXPECT_EQ(menu.Title()->Text(), "Exam");
    EXPECT_EQ(menu.SeatRow()->NameLabel()->Text(), "Dog Kennel Doors");
    EXPECT_EQ(menu.TimeRow()->NameLabel()->Text(), "Efficiency");
    EXPECT_EQ(menu.ExperienceRow()->NameLabel()->Text(), "Experience");
    EXPECT_EQ(menu.TimeRow()->CurrentValueLabel()->Text(), "5.0s");
    EXPECT_EQ(menu.ExperienceRow()->GetUpgradeButton()->Value(), 50u);
}

TEST(ExamStationMenu, ReloadingForAnotherExamReplacesItInPlace) {
    MenuWorld w(Types(4));
    auto* finalExam = w.Scene().Find("Final")->GetComponent<Game::Station::State::ExamStationState>();
    ASSERT_NE(finalExam, nullptr);
    // The second station is initialized by the test itself, before the menu loads that station's
    // state.
    w.Scene().Find("Final")->GetComponent<Game::Station::StudentStationBase>()->Initialize(2, true);
    auto& menu = Menu(w);
    menu.LoadState(w.world.exam);
    menu.ShowScreen("Test");
    w.Frames(1);
    int ended = 0;
    // Counts the screen's endings, so that closing and reopening the menu can't pass for a refill.
    auto c = menu.ScreenEnded().Connect([&](const std::string&) { ++ended; });

    menu.LoadState(finalExam);
    w.Frames(1);
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(ended, 0) << "refilled, not hidden";
    EXPECT_EQ(menu.Title()->Text(), "Final");
    // The first exam filled all three rows and this one has a single type, so rows two and three
    // must be hidden again.
    EXPECT_EQ(ShownRows(menu), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(menu.StudentsUi()->Item(0).NameLabel()->Text(), "Trainer");
    EXPECT_EQ(menu.ExperienceRow()->GetUpgradeButton()->Value(), 70u);

    // The rows listen to the exam now shown, not the one before.
    w.world.bank->Set(w.Resource("Gold"), 1000);
    // Asserted because the checks below mean something only if the first exam really was upgraded.
    // A row still listening to it could then change, whereas the shown exam's price of 70 and
    // value of 1 must stay.
    ASSERT_TRUE(w.world.exam->TryUpgradeExperienceBonus(true));
    EXPECT_EQ(menu.ExperienceRow()->GetUpgradeButton()->Value(), 70u);
    EXPECT_EQ(menu.ExperienceRow()->CurrentValueLabel()->Text(), "1");
}

TEST(ExamStationMenu, ALayoutLackingAnElementStopsTheStartNamingIt) {
    // The menu's layout without its experience row; the student item's without its third mark.
    const char* menuWithoutRow = R"(<Layout><VisualElement name="root">
        <Include src="Screens/Stations/StationNavigation.xml" name="station_navigation"/>
        <VisualElement name="students_container"/><Include src="Screens/Stations/UpgradeRow.xml" name="item_1"/>
        <Include src="Screens/Stations/UpgradeRow.xml" name="item_2"/><Label name="title_label"/></VisualElement></Layout>)";
    const char* itemWithoutMark = R"(<Layout><VisualElement><VisualElement name="character_icon"/>
        <Label name="name_label"/><Label name="advancement_value_label"/><VisualElement name="rating_1"/>
        <VisualElement name="rating_2"/></VisualElement></Layout>)";
    // Each case replaces one layout and leaves the other null, meaning the shipped one, so the
    // missing element is the only cause of the error. The element is expected with its quotes,
    // which keeps a longer name from matching.
    const struct {
        const char* menuLayout;
        const char* itemLayout;
        const char* file;
        const char* element;
    } cases[] = {
        {menuWithoutRow, nullptr, "UI/Test/Menu.xml", "\"item_3\""},
        {nullptr, itemWithoutMark, "UI/Test/Item.xml", "\"rating_3\""},
    };
    for (const auto& c : cases) {
        MenuWorld w(Types(1));
        std::string menuFile = "Screens/Stations/ExamStationMenu.xml",
                    itemFile = "Screens/Stations/ExamStudentItem.xml";
        // The assignment inside the call both changes the path used below and registers the layout
        // under it. Without a replacement, the shipped path stays.
        if (c.menuLayout) w.Context().AddLayout(menuFile = "Test/Menu.xml", w.Layout(c.menuLayout, "Test/Menu.xml"));
        if (c.itemLayout) w.Context().AddLayout(itemFile = "Test/Item.xml", w.Layout(c.itemLayout, "Test/Item.xml"));
        try {
            Menu(w, menuFile, itemFile);
            // Reached only when nothing was thrown. It records a failure without ending the test,
            // so the next case still runs.
            ADD_FAILURE() << c.element << ": the menu was built";
        } catch (const Engine::Core::FatalError& e) {
            // The message has to name both the file and the element, so that whoever edits layouts
            // can find the gap.
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.element), std::string::npos) << e.what();
        }
    }
}

namespace {
// A student type with experience and three rewards' requirements, for the rank marks.
class RatedType final : public Game::Abstraction::Student::IStudentType {
public:
    RatedType(float xp, std::vector<uint32_t> required) : xp(xp), required(std::move(required)) {}
    // The interface returns its events by reference, so the type has to own some. Nothing here
    // raises them, which is why two can share `counter`.
    Engine::Core::Event<>& RewardAvailable() override { return none; }
    Engine::Core::Event<IStudentType*, int32_t>& RewardClaimed() override { return claimed; }
    Engine::Core::Event<IStudentType*>& Unlocked() override { return unlocked; }
    Engine::Core::Event<uint32_t>& LevelChanged() override { return counter; }
    Engine::Core::Event<uint32_t>& GraduatesBalanceChanged() override { return counter; }
    // An index past the given requirements returns a reward left at its defaults. The last case
    // below depends on this: with one requirement given, marks two and three are reached even at 0
    // experience.
    Game::Abstraction::Student::StudentRankReward GetRewardData(int32_t index) override {
        Game::Abstraction::Student::StudentRankReward r;
        if (index >= 0 && static_cast<size_t>(index) < required.size())
            r.requiredXp = required[static_cast<size_t>(index)];
        return r;
    }
    bool TryClaimReward(int32_t) override { return false; }
    bool CanClaimReward(int32_t) override { return false; }
    bool TrySpendGraduates(uint32_t) override { return false; }
    uint32_t Graduates() const override { return 0; }
    float Xp() const override { return xp; }
    uint32_t Level() const override { return 0; }
    // Fixed, while the expected marks differ from case to case, so the marks can't be following
    // the rank.
    int32_t Rank() const override { return 2; }
    bool IsUnlocked() const override { return true; }
    const std::vector<bool>& RewardsClaimed() const override { return claims; }
    const std::string& Name() const override { return name; }
    Engine::Render::Sprite* Icon() const override { return nullptr; }
    bool IsRewardAvailable() const override { return false; }
    bool HaveRewards() const override { return !required.empty(); }

private:
    float xp;
    std::vector<uint32_t> required;
    std::vector<bool> claims;
    std::string name = "Rated";
    Engine::Core::Event<> none;
    Engine::Core::Event<IStudentType*, int32_t> claimed;
    Engine::Core::Event<IStudentType*> unlocked;
    Engine::Core::Event<uint32_t> counter;
};
}  // namespace

// Each mark compares the experience with its own reward's requirement, and reaching it exactly is
// enough: 30 lights the third mark, 25 only the first two. 9.5 against 10 lights none, so
// fractions aren't rounded up.
TEST(ExamStationMenu, RankMarksByExperienceAgainstEachRewardsRequirement) {
    const struct {
        float xp;
        std::vector<uint32_t> required;
        std::vector<bool> enabled;
    } cases[] = {
        {25, {10, 20, 30}, {true, true, false}},  // the second reward reached
        {9.5f, {10, 20, 30}, {false, false, false}},
        {30, {10, 20, 30}, {true, true, true}},
        {0, {10}, {false, true, true}},  // rewards the type lacks require nothing
    };
    for (const auto& c : cases) {
        MenuWorld w;
        w.Host(R"(<Include src="Screens/Stations/ExamStudentItem.xml" name="item"/>)");
        // The student item is tested alone in a hosted layout, without a menu or an exam around
        // it.
        auto& item = w.Part<ExamStationStudentItemUi>("item", "Screens/Stations/ExamStudentItem.xml");
        RatedType type(c.xp, c.required);
        item.LoadData(&type);
        item.Refresh();
        std::vector<bool> enabled;
        // Reads whether each mark is enabled, not whether it is displayed.
        for (int i = 0; i < 3; ++i) enabled.push_back(item.Rating(i)->EnabledSelf());
        EXPECT_EQ(enabled, c.enabled) << c.xp;
    }
}
