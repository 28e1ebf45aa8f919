#pragma once
// The clip data an Animator plays: states, each with one clip (its length, whether it loops,
// its timed events and optionally the pictures it shows), parameters, and transitions between
// states on conditions over the parameters or at the end of a clip. Everything is data, so an
// animator runs headless exactly as it runs in a window: a clip's events fire at their times
// whether or not anything is drawn.
//
// In a data file:
//   {"type": "AnimatorController", "name": "Slap", "defaultState": "Slap",
//    "parameters": [{"name": "Again", "type": "Trigger"}],
//    "states": [{"name": "Slap", "clip": {"length": 0.5, "events": [{"time": 0.2, "function": "OnSlap"},
//                                                                   {"time": 0.5, "function": "OnFinished"}]}}],
//    "transitions": [{"from": "Slap", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
// A transition whose "from" is empty leaves any state.
//
// A state may instead hold several clips chosen by a float parameter (an actor's facing):
//   {"name": "Walk", "blendParameter": "Direction",
//    "clips": [{"threshold": 0, "clip": {...front...}}, {"threshold": 1, "clip": {...back...}}]}
// The clip whose threshold lies nearest the parameter's value plays (the first listed of two
// equally near); when the value moves another clip nearer, the animator changes to it at the
// same normalised time, so a walk that turns round does not restart.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Render/Sprite.h"

namespace Engine::Render {

// The hash by which states and parameters may be named instead of their text (FNV-1a over the
// name's bytes): stable from run to run, so it may be stored. Constant names fold at compile
// time (`constexpr int32_t h = AnimatorHash("IsWalking")`), so a per-frame setter hashes nothing.
constexpr int32_t AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

struct AnimationEvent {
    // Seconds into the clip.
    float time = 0;
    // What the listeners are told (the animator's ClipEvent), and the method of that name called
    // on the components of the animator's object whose types declare it (TypeRegistry).
    std::string function;
    // Handed to a called method that takes a text ("ShowStudentEmotion" with "Happy").
    std::string argument;

    template <class V>
    void Fields(V& v) {
        v.Required("time", time);
        v.Required("function", function);
        v("argument", argument);
    }
};

struct AnimationClip {
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;
    // Pictures shown one after another over the clip's length, if any.
    std::vector<Sprite*> frames;

    template <class V>
    void Fields(V& v) {
        v.Required("length", length);
        v("loop", loop)("events", events)("frames", frames);
    }
};

// One of a state's clips chosen by a parameter.
struct AnimationMotion {
    float threshold = 0;
    AnimationClip clip;

    template <class V>
    void Fields(V& v) {
        v.Required("threshold", threshold);
        v.Required("clip", clip);
    }
};

struct AnimatorState {
    std::string name;
    // The state's clip when it has no "clips".
    AnimationClip clip;
    float speed = 1;
    // The float parameter that picks among clips (empty: the state plays clip).
    std::string blendParameter;
    std::vector<AnimationMotion> clips;
    int32_t hash = 0;
    int32_t blendHash = 0;
    // The blend parameter's index in the controller's list.
    int32_t blendIndex = -1;
    // The transitions that may leave this state, in the order they are tried: its own, then
    // those from any state that lead elsewhere (indices into the controller's transitions).
    std::vector<uint32_t> leaving;
    // Whether one of them waits for an exit time (so time alone can make it fire).
    bool timedLeaving = false;

    template <class V>
    void Fields(V& v) {
        v.Required("name", name);
        v("clip", clip)("speed", speed)("blendParameter", blendParameter)("clips", clips);
    }

    bool Blends() const { return !clips.empty(); }
    // The clip that plays while the blend parameter has this value (clip when it does not blend).
    const AnimationClip& ClipFor(float value) const;
};

enum class AnimatorParameterType : int32_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
    int32_t hash = 0;

    template <class V>
    void Fields(V& v) {
        v.Required("name", name);
        v("type", type)("defaultFloat", defaultFloat)("defaultInt", defaultInt)("defaultBool", defaultBool);
    }
};

// If: a bool is true or a trigger is set; IfNot: a bool is false; the others compare a float
// or integer parameter with the threshold.
enum class AnimatorConditionMode : int32_t { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    // The parameter's index in the controller's list, found when it loads.
    int32_t parameterIndex = -1;

    template <class V>
    void Fields(V& v) {
        v.Required("parameter", parameter);
        v("mode", mode)("threshold", threshold);
    }
};

struct AnimatorTransition {
    // Empty: from any state.
    std::string from;
    std::string to;
    // The transition waits until the clip has played this fraction of its length (1: its end).
    bool hasExitTime = false;
    float exitTime = 1;
    std::vector<AnimatorCondition> conditions;
    int32_t fromHash = 0;
    int32_t toHash = 0;

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v.Required("to", to);
        v("hasExitTime", hasExitTime)("exitTime", exitTime)("conditions", conditions);
    }
};

class AnimatorController final : public Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("states", states);
        v("defaultState", defaultState)("parameters", parameters)("transitions", transitions);
    }

    // Computes the hashes; throws Engine::Assets::LoadError for a transition or a default state
    // that names no state, a condition that names no parameter, a name given twice, or a
    // state's clips without a float blend parameter (or a blend parameter without clips).
    void OnLoaded() override;

    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }
    // The state entered when the animator starts: the named default, else the first state.
    const AnimatorState* DefaultState() const;
    const AnimatorState* FindState(int32_t hash) const;
    const AnimatorState* FindState(std::string_view name) const { return FindState(AnimatorHash(name)); }
    // The index of a parameter in Parameters(), or -1.
    // Inline: the animator looks one up at every Set call, several times a frame per actor.
    int32_t FindParameter(int32_t hash) const {
        for (size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i].hash == hash) return static_cast<int32_t>(i);
        return -1;
    }

    // For controllers made in code (tests).
    void SetStates(std::vector<AnimatorState> s) { states = std::move(s); }
    void SetParameters(std::vector<AnimatorParameter> p) { parameters = std::move(p); }
    void SetTransitions(std::vector<AnimatorTransition> t) { transitions = std::move(t); }
    void SetDefaultState(std::string name) { defaultState = std::move(name); }

private:
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace Engine::Render

ACADEMY_ENUM_NAMES(Engine::Render::AnimatorParameterType, {Engine::Render::AnimatorParameterType::Float, "Float"},
                   {Engine::Render::AnimatorParameterType::Int, "Int"},
                   {Engine::Render::AnimatorParameterType::Bool, "Bool"},
                   {Engine::Render::AnimatorParameterType::Trigger, "Trigger"});
ACADEMY_ENUM_NAMES(Engine::Render::AnimatorConditionMode, {Engine::Render::AnimatorConditionMode::If, "If"},
                   {Engine::Render::AnimatorConditionMode::IfNot, "IfNot"},
                   {Engine::Render::AnimatorConditionMode::Greater, "Greater"},
                   {Engine::Render::AnimatorConditionMode::Less, "Less"},
                   {Engine::Render::AnimatorConditionMode::Equals, "Equals"},
                   {Engine::Render::AnimatorConditionMode::NotEqual, "NotEqual"});
