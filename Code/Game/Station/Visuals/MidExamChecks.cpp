/*
 * Collects readable messages about what the mid exam rooms' pictures lack and reports them as
 * violations of one data rule. CheckMidExamVisuals goes through the scene's rooms, checking the
 * dogs' area, the prop dogs and then the seat template, whose controllers it hands to
 * CheckBoothControllers. The checks append to a list instead of stopping at the first problem, so
 * one run shows as many faults as it can reach.
 */
#include "Game/Station/Visuals/MidExamChecks.h"

#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Animator.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/Visuals/MidExamVisuals.h"

namespace Game::Station::Visuals {

using Engine::Render::AnimatorController;
using Engine::Render::AnimatorParameterType;

namespace {

// A missing controller gives a single message instead of one for each state.
void NeedStates(std::vector<std::string>& out, const std::string& what, const AnimatorController* c,
                std::initializer_list<const char*> states) {
    if (!c) {
        out.push_back(fmt::format("{} has no animator controller", what));
        return;
    }
    for (const char* state : states)
        if (!c->FindState(state)) out.push_back(fmt::format("{} ({}) has no state \"{}\"", what, c->AssetName(), state));
}

// Adds nothing for a missing controller; for a booth, NeedStates has already reported it.
void NeedParameter(std::vector<std::string>& out, const std::string& what, const AnimatorController* c,
                   const char* name, AnimatorParameterType type, const char* typeName) {
    if (!c) return;
    const int32_t i = c->FindParameter(Engine::Render::AnimatorHash(name));
    // The index is tested for being negative before it is cast and used. A parameter of the right
    // name but the wrong type is reported just like an absent one.
    if (i < 0 || c->Parameters()[static_cast<size_t>(i)].type != type)
        out.push_back(fmt::format("{} ({}) has no {} parameter \"{}\"", what, c->AssetName(), typeName, name));
}

// Passes null through, so callers can hand over an animator that may be missing.
const AnimatorController* ControllerOf(const Engine::Render::Animator* a) { return a ? a->Controller() : nullptr; }

}  // namespace

std::vector<std::string> CheckBoothControllers(const std::string& booth, const AnimatorController* door,
                                               const AnimatorController* dog) {
    using S = MidExamSeatVisual;
    std::vector<std::string> out;
    NeedStates(out, booth + "'s door", door, {S::Open, S::Close});
    NeedStates(out, booth + "'s dog", dog, {S::Sniff, S::Smile, S::Hop, S::Idle, S::Poop});
    NeedParameter(out, booth + "'s dog", dog, S::Direction, AnimatorParameterType::Float, "Float");
    NeedParameter(out, booth + "'s dog", dog, S::IsWalking, AnimatorParameterType::Bool, "Bool");
    return out;
}

std::vector<std::string> CheckMidExamVisuals(const Engine::Core::Scene& scene,
                                             const std::unordered_map<Engine::Core::Vec3Int, Abstraction::MapCell>& cells) {
    std::vector<std::string> out;
    std::vector<MidExamVisuals*> rooms;
    scene.FindAll(rooms, true);
    for (auto* room : rooms) {
        const std::string name = room->ObjectName();
        size_t onMap = 0;
        for (const auto& c : room->DogsArea()) {
            if (cells.count(c))
                ++onMap;
            else
                out.push_back(fmt::format("{}: the dogs' area cell ({}, {}) is not on the map", name, c.x, c.y));
        }
        const size_t dogs = room->DogVisuals().size();
        // Equality fails too: three dogs need at least four cells on the map. Cells off the map
        // were reported above and do not count, and a room without dogs needs no cells.
        if (dogs > 0 && onMap <= dogs)
            out.push_back(fmt::format("{}: the dogs' area has {} cells on the map for {} dogs (more wanted)", name,
                                      onMap, dogs));
        for (size_t i = 0; i < dogs; ++i) {
            auto* dog = room->DogVisuals()[i];
            const std::string what = fmt::format("{}: prop dog {}", name, i);
            if (!dog) {
                out.push_back(what + " is missing");
                continue;
            }
            // A prop dog is asked only for the walking flag, not for the states and direction a
            // booth's dog needs.
            NeedParameter(out, what, ControllerOf(dog->AnimatorOf()), MidExamSeatVisual::IsWalking,
                          AnimatorParameterType::Bool, "Bool");
        }
        auto* booth = room->SeatTemplate();
        // The remaining checks read the booth, so without one the loop goes on to the next room.
        if (!booth) {
            out.push_back(fmt::format("{}: the seat template is not a mid exam booth (MidExamSeatVisual)", name));
            continue;
        }
        // Missing parts do not end the checks; the controllers are still examined. A booth without
        // a dog therefore gets two messages: this one, and one saying its dog has no animator
        // controller.
        if (!booth->HasParts())
            out.push_back(fmt::format("{}: the booth lacks a target, mess, student figure or dog", name));
        // The booth dog's animator is the first under its picture, inactive ones included.
        const auto* dogAnimator = booth->DogVisual()
                                      ? booth->DogVisual()->Object().GetComponentInChildren<Engine::Render::Animator>(true)
                                      : nullptr;
        // The name is built up in steps: a room called Exam gives messages starting "Exam's
        // booth's door" or "Exam's booth's dog".
        for (auto& v : CheckBoothControllers(name + "'s booth", ControllerOf(booth->DoorAnimator()),
                                             ControllerOf(dogAnimator)))
            out.push_back(v);
    }
    return out;
}

void RegisterMidExamChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("mid exam pictures", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        // Without a scene or a usable world this rule reports nothing, since the area check would
        // have no reliable cells to compare with.
        if (!world.scene || !world.Ok()) return;
        for (auto& v : CheckMidExamVisuals(*world.scene, world.cells)) report.Violation("mid exam pictures", v);
    });
}

}  // namespace Game::Station::Visuals
