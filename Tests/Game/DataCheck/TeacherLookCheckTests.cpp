// The teacher looks' rule: a controller named as a teacher look must have every state and
// parameter the teacher's picture drives, of the right type; other controllers are not its
// business, and no teacher look at all is a violation.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Render/AnimatorController.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Station/Visuals/StationVisualChecks.h"

namespace {

using nlohmann::json;

// States keep the order given, and the first one becomes the default state, so the list must not
// be empty: `front()` on an empty vector is undefined.
json Look(const std::string& name, std::vector<std::string> states, json parameters) {
    json s = json::array();
    // The doubled braces around `length` make the clip an object. With a single pair the JSON
    // library would build the array ["length", 1] instead.
    for (const auto& state : states) s.push_back({{"name", state}, {"clip", {{"length", 1}}}});
    return {{"type", "AnimatorController"}, {"name", name}, {"defaultState", states.front()},
            {"parameters", parameters}, {"states", s}};
}

const json TeacherParameters = json::parse(R"([{"name": "Direction", "type": "Float"},
  {"name": "IsWalking", "type": "Bool"}, {"name": "Gesture", "type": "Trigger"}])");

// The controllers go through the real asset loader as text, so the check sees parsed controllers
// and not the JSON itself. The messages are returned as strings and outlast the local `assets`.
std::vector<std::string> Check(const json& controllers) {
    auto assets = CoreTests::LoadAssets(json{{"assets", controllers}}.dump());
    std::vector<Engine::Render::AnimatorController*> all;
    assets->FindAll(all);
    return Game::Station::Visuals::CheckTeacherLooks(all);
}

TEST(TeacherLookCheck, NamesEachMissingStateOrParameterOfATeacherLook) {
    struct Case {
        const char* name;
        json controllers;
        std::vector<std::string> want;
    };
    // Each list of messages is compared whole, with wording and order. A parameter counts only
    // with its type: the Bool "Gesture" is reported as a missing Trigger. The braces round a
    // single `Look` matter too, since they make the one-element array that "assets" needs.
    const std::vector<Case> cases{
        {"a whole look beside another actor's controller",
         {Look("Animator.Teacher.Teacher", {"Idle", "Walk", "Gesture"}, TeacherParameters),
          Look("Animator.Dog.Dog", {"Idle"}, json::array())},
         {}},
        {"no gesture state",
         {Look("Animator.Teacher.Teacher", {"Idle", "Walk"}, TeacherParameters)},
         {"the teacher look Animator.Teacher.Teacher has no state \"Gesture\""}},
        {"the gesture a bool, not a trigger",
         {Look("Animator.Teacher.Old", {"Idle", "Walk", "Gesture"}, json::parse(R"([{"name": "Direction",
            "type": "Float"}, {"name": "IsWalking", "type": "Bool"}, {"name": "Gesture", "type": "Bool"}])"))},
         {"the teacher look Animator.Teacher.Old has no Trigger parameter \"Gesture\""}},
        {"no teacher look", {Look("Animator.Dog.Dog", {"Idle"}, json::array())},
         {"no teacher look (a controller named Animator.Teacher.<look>)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.controllers), c.want);
    }
}

}  // namespace
