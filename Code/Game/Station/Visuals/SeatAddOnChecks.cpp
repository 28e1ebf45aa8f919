/*
 * Collects, as lines of text, what the seat add-ons, changing booths and student dogs in a scene
 * lack to play their animations. CheckSeatAddOns finds each kind of component, tests its
 * references with Require and its animator with MissingInController, and joins the results into
 * one list. Nothing is reported while collecting, so the list can be had from a scene alone;
 * RegisterSeatAddOnChecks wraps it in a rule that turns each line into a violation.
 */
#include "Game/Station/Visuals/SeatAddOnChecks.h"

#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Animator.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/WorldData.h"
#include "Game/Student/Dog/DogVisual.h"
#include "Game/Station/Visuals/AdvanceTrainingGroundSeat.h"
#include "Game/Station/Visuals/AgilitySkillSeat.h"
#include "Game/Station/Visuals/CanineBehaviorSeat.h"
#include "Game/Station/Visuals/ChangingRoomSeatVisual.h"
#include "Game/Station/Visuals/SpecializedTraningLabSeat.h"

namespace Game::Station::Visuals {

using Engine::Render::AnimatorController;
using Engine::Render::AnimatorParameterType;

namespace {

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    // Reached only by a value outside the four cases; it keeps the message printable.
    return "?";
}

// A state can carry its events on its own clip or on the clips of its motions, so both are
// searched; one match anywhere in the controller is enough.
bool HasEvent(const AnimatorController& c, const char* event) {
    for (const auto& state : c.States()) {
        for (const auto& e : state.clip.events)
            if (e.function == event) return true;
        for (const auto& motion : state.clips)
            for (const auto& e : motion.clip.events)
                if (e.function == event) return true;
    }
    return false;
}

std::string Where(const Engine::Core::Component& c, const char* type) {
    return fmt::format("the {} on '{}'", type, c.ObjectName());
}

// A missing animator and an animator without a controller both become null, which
// MissingInController reports as one and the same line.
const AnimatorController* ControllerOf(const Engine::Render::Animator* animator) {
    return animator ? animator->Controller() : nullptr;
}

void Append(std::vector<std::string>& out, std::vector<std::string> more) {
    out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Takes the field as an untyped pointer so that one helper serves references of every component
// type; only null is tested, and the object behind it is not read.
void Require(std::vector<std::string>& out, const std::string& who, const void* field, const char* name) {
    if (!field) out.push_back(fmt::format("{} has no {}", who, name));
}

}  // namespace

std::vector<std::string> MissingInController(const std::string& who, const AnimatorController* c,
                                             const ControllerNeeds& needs) {
    // Returns at once, because without a controller every need would fail and bury the real cause
    // under a line for each.
    if (!c) return {fmt::format("{} has no animator with a controller", who)};
    std::vector<std::string> out;
    for (const char* state : needs.states)
        if (!c->FindState(state)) out.push_back(fmt::format("{}: {} has no state \"{}\"", who, c->AssetName(), state));
    for (auto [name, type] : needs.parameters) {
        const int32_t i = c->FindParameter(Engine::Render::AnimatorHash(name));
        // The negative index is tested first, as it would be out of range once cast to size_t. A
        // parameter of the wrong type counts as missing: if the booth's "Enter" were a Bool, the
        // line would say that the controller has no Trigger parameter "Enter".
        if (i < 0 || c->Parameters()[static_cast<size_t>(i)].type != type)
            out.push_back(fmt::format("{}: {} has no {} parameter \"{}\"", who, c->AssetName(), TypeName(type), name));
    }
    for (const char* event : needs.events)
        if (!HasEvent(*c, event))
            out.push_back(fmt::format("{}: {} fires no clip event \"{}\"", who, c->AssetName(), event));
    return out;
}

std::vector<std::string> CheckSeatAddOns(const Engine::Core::Scene& scene) {
    std::vector<std::string> out;
    const auto trigger = AnimatorParameterType::Trigger;

    std::vector<CanineBehaviorSeat*> canine;
    scene.FindAll(canine, true);
    for (auto* c : canine) {
        const auto who = Where(*c, "canine-behaviour seat");
        Require(out, who, c->SeatVisual(), "seat picture");
        Require(out, who, c->StudentVisual(), "student figure (studentVisual)");
        // The braces fill ControllerNeeds in order: states, parameters, events. The empty first
        // list means that no state is asked of this controller, only the trigger and the clip
        // event.
        Append(out, MissingInController(who, ControllerOf(c->GetAnimator()),
                                        {{}, {{CanineBehaviorSeat::Stand, trigger}}, {CanineBehaviorSeat::StandUpEvent}}));
    }

    std::vector<ChangingRoomSeatVisual*> booths;
    scene.FindAll(booths, true);
    for (auto* b : booths)
        Append(out, MissingInController(Where(*b, "changing booth"), ControllerOf(b->GetAnimator()),
                                        {{ChangingRoomSeatVisual::Working},
                                         {{ChangingRoomSeatVisual::Enter, trigger}, {ChangingRoomSeatVisual::Exit, trigger}},
                                         {ChangingRoomSeatVisual::ShowStudentEvent}}));

    std::vector<AgilitySkillSeat*> agility;
    scene.FindAll(agility, true);
    for (auto* a : agility) {
        const auto who = Where(*a, "agility seat");
        Require(out, who, a->SeatVisual(), "seat picture");
        Require(out, who, a->Visual(), "course dog (visual)");
        Require(out, who, a->Path(), "path");
        // A null path already has its line from Require, so this one is only for a path that
        // exists but leads nowhere.
        if (a->Path() && a->Path()->Waypoints().empty()) out.push_back(who + " has a path without waypoints");
        Append(out, MissingInController(who, ControllerOf(a->GetAnimator()),
                                        {{},
                                         {{AgilitySkillSeat::IsWalking, AnimatorParameterType::Bool},
                                          {AgilitySkillSeat::Direction, AnimatorParameterType::Float}},
                                         {}}));
    }

    std::vector<AdvanceTrainingGroundSeat*> grounds;
    scene.FindAll(grounds, true);
    for (auto* g : grounds) {
        const auto who = Where(*g, "training ground seat");
        Require(out, who, g->SeatVisual(), "seat picture");
        Require(out, who, g->DogTransform(), "training dog (dogTransform)");
        Require(out, who, g->DogTargetPosition(), "dogTargetPosition");
        Require(out, who, g->Dummy(), "dummy");
        Require(out, who, g->DummyAnimated(), "dummyAnimated");
        // Skips only the controller check, which needs the dog to search under; the missing dog
        // already has its line, and the seat's other references were tested above.
        if (!g->DogTransform()) continue;
        // The add-on drives the first animator under its dog, inactive ones included.
        const auto* animator = g->DogTransform()->Object().GetComponentInChildren<Engine::Render::Animator>(true);
        Append(out, MissingInController(who, ControllerOf(animator),
                                        {{AdvanceTrainingGroundSeat::Idle, AdvanceTrainingGroundSeat::Attack,
                                          AdvanceTrainingGroundSeat::Pull},
                                         {{AdvanceTrainingGroundSeat::Direction, AnimatorParameterType::Float},
                                          {AdvanceTrainingGroundSeat::IsWalking, AnimatorParameterType::Bool}},
                                         {}}));
    }

    std::vector<SpecializedTraningLabSeat*> labs;
    scene.FindAll(labs, true);
    for (auto* l : labs) Require(out, Where(*l, "specialised lab seat"), l->SeatVisual(), "seat picture");
    // The sniffing state is looked for on the student dogs' own animators, not on the seat's.
    // Without a lab seat the search is not made, the list stays empty and the loop adds nothing.
    std::vector<Student::Dog::DogVisual*> dogs;
    if (!labs.empty()) scene.FindAll(dogs, true);
    for (const auto* dog : dogs)
        Append(out, MissingInController(Where(*dog, "student dog picture") + " (sniffing at a lab seat)",
                                        ControllerOf(dog->AnimatorOf()), {{SpecializedTraningLabSeat::Sniff}, {}, {}}));
    return out;
}

// The rule's body runs when the checker calls it, not at registration, and reads the scene from
// the data it is handed then. Data without a scene yields no violations.
void RegisterSeatAddOnChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("seat add-ons", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        if (!world.scene) return;
        for (auto& v : CheckSeatAddOns(*world.scene)) report.Violation("seat add-ons", v);
    });
}

}  // namespace Game::Station::Visuals
