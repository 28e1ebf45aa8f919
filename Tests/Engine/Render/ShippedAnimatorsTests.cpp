// The shipped actors' animators (Data/Assets/Animators, written by tools/make-world-art.py): every
// controller loads, every picture its clips show exists, the faced states carry a front and a
// back clip, the clips keep the art note's lengths and frame counts, a walking student turns
// and stops as the actor pictures drive it, and a teacher gestures on its trigger.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"
#include "Engine/Render/SpriteRenderer.h"

using namespace Engine::Render;
namespace fs = std::filesystem;

namespace {

const fs::path Data(ACADEMY_SOURCE_DATA);

class ShippedAnimatorsTest : public ::testing::Test {
protected:
    ShippedAnimatorsTest() {
        Engine::Assets::TypeRegistry::Instance().RegisterAsset<AnimatorController>("AnimatorController");
        assets.LoadDirectory(Data / "Assets" / "Animators", Data.parent_path());
        assets.Resolve();
        assets.FindAll(controllers);
    }
    // An object of the scene drawn through an animator with a shipped controller.
    Animator& Actor(Engine::Core::Scene& scene, const char* name, const char* controller) {
        auto& object = scene.CreateObject(name);
        object.AddComponent<SpriteRenderer>();
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(assets.Find<AnimatorController>(controller));
        return animator;
    }
    Engine::Assets::AssetDatabase assets;
    std::vector<AnimatorController*> controllers;
};

// The picture an actor's renderer shows.
std::string Shows(const Animator& animator) {
    const auto* renderer = animator.GetComponent<SpriteRenderer>();
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->Path() : std::string();
}

std::vector<const AnimationClip*> ClipsOf(const AnimatorState& state) {
    std::vector<const AnimationClip*> clips;
    if (!state.Blends()) clips.push_back(&state.clip);
    for (const auto& m : state.clips) clips.push_back(&m.clip);
    return clips;
}

// The art note's dogs whose "Direction" turns them left (−1) or right (1).
const std::set<std::string> SidedDogs{"Animator.Dog.Agility", "Animator.Dog.Training"};

TEST_F(ShippedAnimatorsTest, EveryClipShowsPicturesThatExistAndFacedStatesHaveFrontAndBack) {
    ASSERT_GE(controllers.size(), 7u);  // five student looks, the student dog and the teacher
    for (const auto* c : controllers) {
        SCOPED_TRACE(c->AssetName());
        EXPECT_NE(c->DefaultState(), nullptr);
        for (const auto& state : c->States()) {
            SCOPED_TRACE(state.name);
            if (state.Blends()) {
                EXPECT_EQ(state.blendParameter, "Direction");
                ASSERT_EQ(state.clips.size(), 2u);
                // Front 0 and back 1; the decorative dogs seen from the side face left at −1.
                EXPECT_EQ(state.clips[0].threshold, SidedDogs.count(c->AssetName()) ? -1 : 0);
                EXPECT_EQ(state.clips[1].threshold, 1);
                // Front and back play alike, so a turn mid-clip keeps its pose in time.
                EXPECT_EQ(state.clips[0].clip.frames.size(), state.clips[1].clip.frames.size());
                EXPECT_EQ(state.clips[0].clip.length, state.clips[1].clip.length);
            }
            for (const auto* clip : ClipsOf(state)) {
                EXPECT_FALSE(clip->frames.empty());
                for (const auto* frame : clip->frames) {
                    ASSERT_NE(frame, nullptr);
                    EXPECT_TRUE(fs::is_regular_file(Data / frame->Path())) << frame->Path();
                }
            }
        }
    }
}

TEST_F(ShippedAnimatorsTest, ClipsKeepTheArtNotesLengthsAndFrameCounts) {
    struct Clip {
        float length;
        size_t frames;
        bool loop;
    };
    const std::map<std::string, Clip> student{{"Idle", {1.2f, 4, true}}, {"Walk", {0.5f, 8, true}},
                                              {"Sit", {1.0f, 2, true}}};
    const std::map<std::string, Clip> dog{{"Idle", {1.0f, 4, true}},
                                          {"Walk", {0.4f, 6, true}},
                                          {"Poop", {2.0f, 8, false}},
                                          {"Pee", {2.0f, 6, false}},
                                          {"Sniff", {0.8f, 4, true}}};
    const std::map<std::string, Clip> figure{{"Sit", {1.0f, 2, true}}, {"Stand", {0.5f, 6, false}}};
    const std::map<std::string, Clip> booth{{"Idle", {1.0f, 1, true}},
                                            {"Enter", {0.4f, 4, false}},
                                            {"Working", {1.0f, 4, true}},
                                            {"Exit", {0.4f, 4, false}}};
    const std::map<std::string, Clip> teacher{
        {"Idle", {1.6f, 4, true}}, {"Walk", {0.8f, 8, true}}, {"Gesture", {0.9f, 6, false}}};
    // The final exam's lane plays each phase once; its idle, the follow's picture (which the
    // follow phase restarts), is a phase like the others. The judge's signs go up once and stay a while.
    std::map<std::string, Clip> lane{{"idle", {1.5f, 12, false}}};
    for (const char* phase : {"sit", "come", "stay", "throw"})
        for (const char* result : {"_success", "_fail"}) lane[std::string(phase) + result] = {1.5f, 12, false};
    const std::map<std::string, Clip> judge{{"Wait", {0.6f, 4, true}},     {"Pass", {0.6f, 4, false}},
                                            {"Fail", {0.6f, 4, false}},    {"PassHold", {1.2f, 1, false}},
                                            {"FailHold", {1.2f, 1, false}}};
    const std::map<std::string, Clip> crowd{{"Cheer", {1.2f, 4, true}}};
    const std::map<std::string, const std::map<std::string, Clip>*> table{
        {"Animator.Prop.FinalExamLane", &lane}, {"Animator.Prop.FinalExamJudge", &judge},
        {"Animator.Prop.HallOfFameCrowd", &crowd},
        {"Animator.Student.Applicant", &student}, {"Animator.Student.Rookie", &student},
        {"Animator.Student.Cadet", &student},     {"Animator.Student.Handler", &student},
        {"Animator.Student.Trainer", &student},   {"Animator.Dog.StudentDog", &dog},
        {"Animator.Teacher.Teacher", &teacher},   {"Animator.Seat.CanineFigureRookie", &figure},
        {"Animator.Seat.CanineFigureHandler", &figure}, {"Animator.Seat.ChangingBooth", &booth}};
    for (const auto& [name, clips] : table) {
        SCOPED_TRACE(name);
        const auto* c = assets.Find<AnimatorController>(name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->States().size(), clips->size());
        for (const auto& [stateName, want] : *clips) {
            SCOPED_TRACE(stateName);
            const auto* state = c->FindState(stateName);
            ASSERT_NE(state, nullptr);
            for (const auto* clip : ClipsOf(*state)) {
                EXPECT_FLOAT_EQ(clip->length, want.length);
                EXPECT_EQ(clip->frames.size(), want.frames);
                EXPECT_EQ(clip->loop, want.loop);
            }
        }
    }
}

TEST_F(ShippedAnimatorsTest, AStudentWalksTurnsAndStopsAndTheDogsMessReturnsToIdle) {
    Engine::Core::Application app;
    auto& scene = app.CreateScene("s");
    auto& animator = Actor(scene, "student", "Animator.Student.Cadet");
    auto shows = [&] { return Shows(animator); };
    EXPECT_EQ(shows(), "Art/World/Students/cadet/idle_front_00.svg");

    animator.SetBool("IsWalking", true);
    animator.Step(0.01f);
    EXPECT_TRUE(animator.CurrentState().IsName("Walk"));
    animator.SetFloat("Direction", 1);
    animator.Step(0.0625f);  // an eighth of the walk: its second picture, now from behind
    EXPECT_EQ(shows(), "Art/World/Students/cadet/walk_back_01.svg");
    animator.SetBool("IsWalking", false);
    animator.Step(0.01f);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_EQ(shows(), "Art/World/Students/cadet/idle_back_00.svg");

    auto& dog = Actor(scene, "dog", "Animator.Dog.StudentDog");
    dog.Play("Poop");
    dog.Step(1.9f);
    EXPECT_TRUE(dog.CurrentState().IsName("Poop"));
    dog.Step(0.2f);
    EXPECT_TRUE(dog.CurrentState().IsName("Idle"));
}

TEST_F(ShippedAnimatorsTest, ATeacherGesturesOnItsTriggerWhereverItStandsAndThenIdles) {
    Engine::Core::Application app;
    auto& scene = app.CreateScene("s");
    auto& animator = Actor(scene, "teacher", "Animator.Teacher.Teacher");
    animator.SetFloat("Direction", 1);
    animator.SetTrigger("Gesture");
    animator.Step(0.01f);
    EXPECT_TRUE(animator.CurrentState().IsName("Gesture"));
    animator.Step(0.15f);  // past its first sixth: the second picture, from behind
    EXPECT_EQ(Shows(animator), "Art/World/Teachers/teacher/gesture_back_01.svg");
    animator.Step(0.8f);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    // From a walk too, once it has stopped walking.
    animator.SetBool("IsWalking", true);
    animator.Step(0.01f);
    EXPECT_TRUE(animator.CurrentState().IsName("Walk"));
    animator.SetBool("IsWalking", false);
    animator.SetTrigger("Gesture");
    animator.Step(0.01f);
    animator.Step(0.01f);
    EXPECT_TRUE(animator.CurrentState().IsName("Gesture"));
}

}  // namespace
