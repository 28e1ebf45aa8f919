// Classroom 1's menu as the software renderer draws it (720 x 1280), from the shipped data of the
// classroom, its booster and teacher: the Class tab part way through the second block of levels,
// the Teacher tab at level 2, and the booster dialog before the purchase. Compared with the
// committed references; ACADEMY_UPDATE_SCREENSHOTS=1 writes them anew.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ClassroomMenuFixture.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Support/ImageCompare.h"

using namespace ClassroomMenuTests;

namespace {

Json Shipped(const std::string& file) {
    std::ifstream in(std::string(ACADEMY_SOURCE_DATA) + "/Assets/" + file);
    Json j = Json::parse(in);
    return j.is_object() && j.contains("assets") ? j["assets"] : (j.is_array() ? j : Json::array({j}));
}

// The station tests' classroom replaced by the shipped Classroom 1, with the assets it names.
void ShippedClassroom(Json& assets, Json& scene) {
    auto& list = assets["assets"];
    for (const char* file : {"Stations/Classroom1.json", "Stations/Settings.json", "Resources/Gold.json",
                             "Resources/AcademyPoints.json", "Resources/TeacherCoins.json",
                             "Resources/CommonFragmentWhistle.json", "Animators/Props/Booster.json",
                             "Animators/Teachers/Teacher.json"})
        for (auto& a : Shipped(file)) list.push_back(a);
    for (const char* file : {"Classrooms/Boosters.json", "Classrooms/Classroom1.json"})
        for (auto& a : Shipped("../Templates/" + std::string(file))) list.push_back(a);
    for (auto& o : scene["objects"])
        if (o["name"] == "Class") o["components"][0]["stationData"] = "Station.Classroom1";
}

struct Shot : MenuWorldOf<Engine::Render::SoftwareRenderBackend, 720, 1280> {
    Engine::Platform::FramePresenter presenter{backend, pictures};

    Shot() : MenuWorldOf(ShippedClassroom) {}
    void Set(const char* resource, uint64_t value) { world.bank->Set(world.assets->Find<Game::Core::Data::ResourceData>(resource), value); }
    void ExpectLike(const std::string& name) {
        Layout();
        world.app.StepFrames(1);
        presenter.Present(world.app);
        Engine::Render::Image image;
        ASSERT_TRUE(backend.ReadPixels(image));
        const auto r = ImageCompare::CompareWithReference(image, name);
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }
    // Classroom 1 bought, three seats, two time levels and thirteen class levels.
    void Furnish() {
        Set("Resource.Gold", 1'000'000);
        Set("Resource.AcademyPoints", 1'000);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(Class().TryUnlockSeat());
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(Class().TryUpgradeProcessingTime(0));
        for (int i = 0; i < 13; ++i) ASSERT_TRUE(Class().TryLevelUp());
    }
};

}  // namespace

TEST(ClassroomMenuScreenshot, ClassTab) {
    Shot s;
    s.Furnish();
    s.Set("Resource.Gold", 2'500);
    s.Open();
    s.ExpectLike("ClassroomMenuClass");
}

TEST(ClassroomMenuScreenshot, TeacherTab) {
    Shot s;
    s.Furnish();
    s.Set("Resource.TeacherCoins", 100);
    s.Set("Resource.CommonFragmentWhistle", 100);
    ASSERT_TRUE(s.Class().TryUpgradeTeacher());
    ASSERT_TRUE(s.Class().TryUpgradeTeacher());
    s.Set("Resource.CommonFragmentWhistle", 8);
    s.Open();
    s.menu->OpenTeacherUI();
    s.ExpectLike("ClassroomMenuTeacher");
}

TEST(ClassroomMenuScreenshot, BoosterDialog) {
    Shot s;
    s.Furnish();
    s.Set("Resource.Gold", 5'000);
    s.Open();
    s.menu->OpenBoosterUI();
    s.ExpectLike("ClassroomBoosterDialog");
}
