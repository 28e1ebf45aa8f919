// The prints pictures' mirror table, and the pictures' lists checked at load. The flies, the
// shadow and the tap are tried on the shipped scene (MessScenarioTests).
#include <gtest/gtest.h>

#include <string>

#include "Engine/Assets/LoadError.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Poop/Visuals/MessVisuals.h"

namespace {
using Engine::Core::Vec3;
using Game::Poop::Visuals::MessVisuals;
}  // namespace

TEST(MessPictures, PrintsAreMirroredToTheWalkingDirection) {
    struct Case {
        Vec3 look, scale;
    };
    const Case cases[] = {
        {{0.89f, -0.45f, 0}, {-1, -1, 1}}, {{-0.89f, 0.45f, 0}, {1, 1, 1}}, {{0, -1, 0}, {1, -1, 1}},
        {{0.5f, 0.5f, 0}, {-1, 1, 1}},     {{0, 0, 0}, {-1, 1, 1}},         {{-0.5f, -0.5f, 0}, {1, -1, 1}},
        {{1.5f, 0, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(MessVisuals::MirrorScale(c.look), c.scale) << c.look.x << ", " << c.look.y;
}

TEST(MessPictures, APictureWithoutSpritesOrWithTooFewDogPrintsFailsTheLoadNamingTheField) {
    struct Case {
        const char* component;
        const char* field;
    };
    // The third row lacks student prints and also has one dog print too few; the error is to name
    // studentPrints, so that list is the one reported.
    const Case cases[] = {
        {R"({"type": "DogPoopVisual"})", "sprites"},
        {R"({"type": "DogPoopVisual", "sprites": []})", "sprites"},
        {R"({"type": "MessVisuals", "dogPrints": ["a.svg"]})", "studentPrints"},
        {R"({"type": "MessVisuals", "studentPrints": ["a.svg", "b.svg"], "dogPrints": ["c.svg"]})", "dogPrints"},
    };
    auto assets = CoreTests::LoadAssets(R"({"assets": []})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        Engine::Core::Application app;
        Engine::Assets::SceneLoader loader(*assets, {});
        const std::string scene = std::string(R"({"name": "Pictures", "objects": [{"name": "Picture", "components": [)") +
                                  c.component + "]}]}";
        // A load that goes through reaches ADD_FAILURE, which does not end the test, so the rows
        // after it are still tried.
        try {
            loader.LoadText(app, scene, "Pictures.json");
            ADD_FAILURE() << "loaded";
        } catch (const Engine::Assets::LoadError& e) {
            // The field name is looked for as a part of Field(), so a longer path around it passes
            // too.
            EXPECT_NE(e.Field().find(c.field), std::string::npos) << e.what();
        }
    }
    // One student print is enough, while dog prints need two.
    Engine::Core::Application app;
    Engine::Assets::SceneLoader loader(*assets, {});
    EXPECT_NO_THROW(loader.LoadText(app, R"({"name": "Pictures", "objects": [{"name": "Picture", "components": [
        {"type": "MessVisuals", "studentPrints": ["a.svg"], "dogPrints": ["b.svg", "c.svg"]}]}]})",
                                    "Pictures.json"));
}
