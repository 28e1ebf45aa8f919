// The path tween: an object carried along its waypoints at an even speed on game time, paused
// where it stands, sent back to its start, and placed copies running their own path.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/PathTween.h"

using namespace Engine::Core;
using Engine::Tween::PathTween;

namespace {

// A dog standing at (1, 1) whose course runs 3 right, then 1 up (4 units in 2 s: 2 units a
// second), once unless told otherwise.
class PathTweenTest : public ::testing::Test {
protected:
    // The extra text is spliced in as raw JSON after a trailing comma, so it must hold at least
    // one "key": value pair and no comma at its end. The component type is registered first
    // because the scene text refers to it by name.
    void Load(const std::string& extra = R"("loops": 1)") {
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<PathTween>("PathTween");
        // Waypoints count from where the dog stands, so in scene coordinates the course is (1, 1)
        // to (4, 1) to (4, 2).
        auto scene = loader.LoadText(app, R"({"objects": [{"name": "Dog", "position": [1, 1, 0], "components": [
            {"type": "PathTween", "waypoints": [[3, 0, 0], [3, 1, 0]], "duration": 2, )" +
                                                  extra + R"(}]}]})",
                                     "path.json");
        app.AdoptScene(std::move(scene));
        // Looked up anew on every load, since a test may load twice and the earlier pointers
        // belong to the scene that was replaced.
        dog = app.CurrentScene()->Find("Dog");
        path = dog->GetComponent<PathTween>();
    }
    Vec3 At() const { return dog->GetTransform().LocalPosition(); }
    // Counts in frames of 1/60 s, rounded to the nearest: 0.75 s is 45 frames and 2.25 s is 135.
    void Run(float seconds) { app.StepFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    Application app;
    // The loader is constructed from the asset database, and members are built in the order they
    // are declared, so this one has to stay above it.
    Engine::Assets::AssetDatabase assets;
    Engine::Assets::SceneLoader loader{assets, "Scenes"};
    SceneObject* dog = nullptr;
    PathTween* path = nullptr;
};

// At 2 units a second one frame covers about 0.033, so 0.04 forgives being a single frame early or
// late but not two. Only x and y are compared, as the courses here stay in the plane.
void ExpectNear(Vec3 got, Vec3 want, const char* when) {
    EXPECT_NEAR(got.x, want.x, 0.04f) << when;
    EXPECT_NEAR(got.y, want.y, 0.04f) << when;
}

}  // namespace

TEST(PathPoints, EvenSpeedAlongTheLegsClampedAtTheEnds) {
    // Legs of 3 and 4, then a repeated point that makes a leg of no length. It must add nothing to
    // the total of 7, nor turn the end into NaN through a division by zero. Distance 5 lies 2
    // units into the second leg, at (3, 2).
    const std::vector<Vec3> points{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {3, 4, 0}};
    EXPECT_FLOAT_EQ(PathTween::LengthOf(points), 7);
    const std::pair<float, Vec3> table[] = {
        {-1, {0, 0, 0}}, {0, {0, 0, 0}}, {1.5f, {1.5f, 0, 0}}, {3, {3, 0, 0}}, {5, {3, 2, 0}}, {7, {3, 4, 0}},
        {9, {3, 4, 0}}};
    for (auto [distance, want] : table) {
        const Vec3 got = PathTween::PointAt(points, distance);
        EXPECT_FLOAT_EQ(got.x, want.x) << distance;
        EXPECT_FLOAT_EQ(got.y, want.y) << distance;
    }
    // No points at all still gives a defined answer, the zero vector.
    EXPECT_EQ(PathTween::PointAt({}, 2), Vec3{});
    EXPECT_EQ(PathTween::PointAt({{2, 2, 0}}, 2), (Vec3{2, 2, 0})) << "a single point is where it stays";
}

TEST_F(PathTweenTest, RunsTheWaypointsFromWhereItStandsOnGameTime) {
    Load();
    Run(0.5f);
    ExpectNear(At(), {1, 1, 0}, "nothing moves before Play");
    path->Play();
    Run(1);
    ExpectNear(At(), {3, 1, 0}, "2 of 4 units after 1 s");
    app.SetTimeScale(0);
    Run(1);
    ExpectNear(At(), {3, 1, 0}, "frozen at time scale 0");
    app.SetTimeScale(1);
    // 1.75 s of play in all, as the frozen second doesn't count: 3.5 units, of which 3 are the
    // first leg and 0.5 the climb.
    Run(0.75f);
    ExpectNear(At(), {4, 1.5f, 0}, "half way up the last leg");
    Run(1);
    ExpectNear(At(), {4, 2, 0}, "a single run ends on the last waypoint");
    EXPECT_FALSE(path->IsPlaying());

    // Were the new run measured from where the last one ended, at (4, 2), it would go elsewhere;
    // from the original start, 0.5 s leads to (2, 1).
    path->Play();
    Run(0.5f);
    ExpectNear(At(), {2, 1, 0}, "a finished run starts again from the beginning");
}

TEST_F(PathTweenTest, PauseHoldsItWhereItStandsAndRewindSendsItBackPaused) {
    Load(R"("loops": -1)");
    path->Play();
    Run(0.5f);
    path->Pause();
    EXPECT_FALSE(path->IsPlaying());
    Run(1);
    ExpectNear(At(), {2, 1, 0}, "paused");
    path->Play();
    Run(0.5f);
    ExpectNear(At(), {3, 1, 0}, "goes on from where it stood");

    path->Rewind();
    // Read without stepping a frame, so Rewind has to place the object itself and not leave that
    // to the next update.
    ExpectNear(At(), {1, 1, 0}, "back at the start at once");
    Run(1);
    ExpectNear(At(), {1, 1, 0}, "and waits there");
    path->Play();
    // The first 2 s use up one whole course; the remaining 0.25 s are 0.5 units into the next,
    // counted from (1, 1) again.
    Run(2.25f);
    ExpectNear(At(), {1.5f, 1, 0}, "an endless course starts over after each run");

    // Back to the start before it was ever played.
    Load(R"("loops": -1)");
    // No run has recorded a start yet, so rewinding must leave the dog where the scene put it
    // instead of sending it to some default position.
    path->Rewind();
    ExpectNear(At(), {1, 1, 0}, "never played");
}

TEST_F(PathTweenTest, CopiesOfATemplateRunTheCourseUnderTheirOwnParent) {
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<PathTween>("PathTween");
    // With autoPlay the course begins without a call to Play, in the template and in its copy
    // alike.
    app.AdoptScene(loader.LoadText(app, R"({"objects": [{"name": "Seat", "children": [{"name": "Dog",
        "position": [1, 0, 0], "components": [{"type": "PathTween", "waypoints": [[0, 2, 0]], "duration": 1,
        "loops": 1, "autoPlay": true}]}]}]})",
                                   "seat.json"));
    auto& seat = *app.CurrentScene()->Find("Seat");
    // As a station places its seat pictures: copied, then moved.
    auto& copy = app.CurrentScene()->Instantiate(seat);
    // The copy's seat is moved before any frame runs. Its dog stands at (1, 0) in the seat, so at
    // (11, 5) in the scene, and the waypoint adds 2 upwards to give (11, 7). 1.5 s is longer than
    // the course, so both dogs have arrived.
    copy.GetTransform().SetPosition({10, 5, 0});
    Run(1.5f);
    ExpectNear(app.CurrentScene()->Find("Seat/Dog")->GetTransform().Position(), {1, 2, 0}, "the template's own");
    ExpectNear(copy.Children()[0]->GetTransform().Position(), {11, 7, 0}, "the copy's, beside its seat");
}
