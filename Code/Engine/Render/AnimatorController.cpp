/*
 * Turns the names in a loaded controller into hashes and indices, refuses data that does not fit
 * together, and then answers lookups by hash. The order of the passes matters: states and
 * parameters are hashed first, because the blend parameters, the default state and the transitions
 * are resolved by comparing those hashes. The lists of leaving transitions come last, since they
 * need both ends of each transition. A controller filled through its setters finds nothing by name
 * until OnLoaded has run.
 */
#include "Engine/Render/AnimatorController.h"

#include <cmath>
#include <set>

#include "Engine/Assets/LoadError.h"

namespace Engine::Render {

void AnimatorController::OnLoaded() {
    // Throws, so the first fault ends the loading, and the code after a call can rely on the
    // check.
    auto fail = [this](const std::string& field, const std::string& message) {
        throw Assets::LoadError(SourceFile(), AssetName(), field, message);
    };
    if (states.empty()) fail("states", "a controller has at least one state");
    std::set<int32_t> seen;
    for (size_t i = 0; i < states.size(); ++i) {
        states[i].hash = AnimatorHash(states[i].name);
        // The set holds hashes, so two different names that share a hash are refused as well; a
        // lookup by hash can then mean one state only.
        if (!seen.insert(states[i].hash).second)
            fail("states[" + std::to_string(i) + "].name", "the state '" + states[i].name + "' is given twice");
        // Written as a negated >= so that a NaN length is refused too; length < 0 would let it
        // through.
        if (!(states[i].clip.length >= 0))
            fail("states[" + std::to_string(i) + "].clip.length", "a clip's length is not negative");
        for (size_t c = 0; c < states[i].clips.size(); ++c)
            if (!(states[i].clips[c].clip.length >= 0))
                fail("states[" + std::to_string(i) + "].clips[" + std::to_string(c) + "].clip.length",
                     "a clip's length is not negative");
    }
    // States and parameters are looked up apart, so a parameter may bear a state's name.
    seen.clear();
    for (size_t i = 0; i < parameters.size(); ++i) {
        parameters[i].hash = AnimatorHash(parameters[i].name);
        if (!seen.insert(parameters[i].hash).second)
            fail("parameters[" + std::to_string(i) + "].name",
                 "the parameter '" + parameters[i].name + "' is given twice");
    }
    for (size_t i = 0; i < states.size(); ++i) {
        auto& s = states[i];
        const std::string at = "states[" + std::to_string(i) + "]";
        if (s.blendParameter.empty()) {
            if (!s.clips.empty()) fail(at + ".blendParameter", "clips need the float parameter that picks them");
            continue;
        }
        if (s.clips.empty()) fail(at + ".clips", "a blend parameter needs clips to pick from");
        s.blendHash = AnimatorHash(s.blendParameter);
        const int32_t p = FindParameter(s.blendHash);
        s.blendIndex = p;
        // Must come before the index is used: -1 cast to size_t would read far outside the list.
        if (p < 0) fail(at + ".blendParameter", "no parameter '" + s.blendParameter + "'");
        if (parameters[static_cast<size_t>(p)].type != AnimatorParameterType::Float)
            fail(at + ".blendParameter", "the parameter '" + s.blendParameter + "' is not a Float");
    }
    if (!defaultState.empty() && !FindState(defaultState)) fail("defaultState", "no state '" + defaultState + "'");
    for (size_t i = 0; i < transitions.size(); ++i) {
        auto& t = transitions[i];
        const std::string at = "transitions[" + std::to_string(i) + "]";
        t.fromHash = t.from.empty() ? 0 : AnimatorHash(t.from);
        t.toHash = AnimatorHash(t.to);
        if (!t.from.empty() && !FindState(t.fromHash)) fail(at + ".from", "no state '" + t.from + "'");
        if (!FindState(t.toHash)) fail(at + ".to", "no state '" + t.to + "'");
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            auto& condition = t.conditions[c];
            condition.parameterIndex = FindParameter(AnimatorHash(condition.parameter));
            if (condition.parameterIndex < 0)
                fail(at + ".conditions[" + std::to_string(c) + "].parameter",
                     "no parameter '" + condition.parameter + "'");
        }
    }
    for (auto& s : states) {
        // Emptied first, so loading again does not list a transition twice. With transitions 0
        // (any to B), 1 (A to B) and 2 (any to A), state A gets {1, 0}: its own first, then 0,
        // while 2 is left out because it leads back to A. A transition that names A as both ends
        // stays.
        s.leaving.clear();
        s.timedLeaving = false;
        for (size_t i = 0; i < transitions.size(); ++i)
            if (!transitions[i].from.empty() && transitions[i].fromHash == s.hash)
                s.leaving.push_back(static_cast<uint32_t>(i));
        for (size_t i = 0; i < transitions.size(); ++i)
            if (transitions[i].from.empty() && transitions[i].toHash != s.hash)
                s.leaving.push_back(static_cast<uint32_t>(i));
        for (const uint32_t i : s.leaving) s.timedLeaving = s.timedLeaving || transitions[i].hasExitTime;
    }
}

const AnimationClip& AnimatorState::ClipFor(float value) const {
    if (clips.empty()) return clip;
    const AnimationMotion* best = &clips.front();
    for (const auto& m : clips)
        if (std::fabs(m.threshold - value) < std::fabs(best->threshold - value)) best = &m;
    return best->clip;
}

// Null only when there are no states, which OnLoaded refuses.
const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty())
        if (const auto* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

// The pointer leads into the controller's own list, so it does not outlive a replacement of the
// states.
const AnimatorState* AnimatorController::FindState(int32_t hash) const {
    for (const auto& s : states)
        if (s.hash == hash) return &s;
    return nullptr;
}

}  // namespace Engine::Render
