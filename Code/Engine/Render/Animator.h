#pragma once
// Plays an AnimatorController on its object: one state at a time, its clip's time advanced by
// the frame's game time (times the state's and the animator's speed) in the per-frame step.
// The clip's events are raised as ClipEvent(function), and call the method of that name on every
// component of the animator's object whose type declares it (TypeRegistry's Methods, with the
// event's argument), when the clip's time passes them: an event at
// time t fires in the step whose time span (previous, now] holds t, and an event at 0 in the
// first step after the state was entered; a looping clip fires its events again on every
// pass. A clip that does not loop stops at its length. After the events, the first transition
// that applies is taken (the state's own, then those from any state, each in file order),
// at most one per step; a trigger a transition used is reset. A transition from any state is
// not taken into the state that is playing (it would restart the clip every step). With a
// sprite renderer (the field, else the one on the animator's object) the clip's frames are
// shown in turn. Nothing needs a window: headless runs step the same way.
//
// The renderer is written only when the frame to show (the clip and its picture's place in it)
// differs from the one this animator last wrote there: the renderer knows the animator driving
// it, and a picture set on it by anyone else (SpriteRenderer::SetSprite) makes the animator
// write its own again at its next step, as if it wrote every step. Enabling the animator, and
// changing its renderer, write again too.
//
// A state whose clips are picked by a float parameter (AnimatorController) changes clip as soon
// as the parameter is set nearer another clip's threshold, at the same normalised time: the
// time, the passes and the events still ahead carry over, so a walk that turns round keeps its
// step. Events a listener raises by setting the parameter end the old clip's events of that step.
//
// Enabling the animator (its object shown) starts the default state from its beginning.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/AnimatorController.h"

namespace Engine::Render {

class SpriteRenderer;

struct AnimatorStateInfo {
    int32_t nameHash = 0;
    // Seconds into the clip (stops at the length of a clip that does not loop).
    float time = 0;
    float length = 0;
    // time / length (0 for a clip of no length); a looping clip counts its passes (1.5: halfway
    // through the second).
    float normalizedTime = 0;
    bool loop = false;
    bool IsName(std::string_view name) const { return nameHash == AnimatorHash(name); }
};

// Aligned to a cache line so the groups of members below each sit on one line of their own.
class alignas(64) Animator : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("controller", controller)("speed", speed)("spriteRenderer", spriteRenderer);
    }

    // The function name of each event a clip passes.
    Core::Event<const std::string&>& ClipEvent() { return clipEvent; }
    // The state entered (by Play or a transition).
    Core::Event<int32_t>& StateEntered() { return stateEntered; }

    AnimatorController* Controller() const { return controller; }
    // Sets the controller. When the animator is playing a state the new controller also has (a
    // new look with the same states), it goes on in that state at the same normalised time and
    // keeps the values of the parameters both controllers have (same name and type); otherwise
    // it starts the default state with fresh parameters.
    void SetController(AnimatorController* value);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    SpriteRenderer* Renderer() const { return spriteRenderer; }
    // The renderer the clip's pictures go to from the next step (null: none).
    void SetRenderer(SpriteRenderer* value) { spriteRenderer = value; }

    // Enters a state at a point of its clip (seconds; events before it do not fire). False
    // when the controller has no such state. The hash 0 names the state that plays: it starts
    // again from that point (false when none plays).
    bool Play(std::string_view stateName, float time = 0) { return Play(AnimatorHash(stateName), time); }
    bool Play(int32_t stateHash, float time = 0);
    static constexpr int32_t CurrentStateHash = 0;
    // Back to the default state and the parameters' defaults.
    void Rebind();

    // Unknown parameters, or parameters of another type, are ignored (and read as 0 or false).
    void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name)); }
    void SetTrigger(int32_t hash);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetBool(AnimatorHash(name), value); }
    void SetBool(int32_t hash, bool value);
    void SetInteger(std::string_view name, int32_t value);
    void SetFloat(std::string_view name, float value) { SetFloat(AnimatorHash(name), value); }
    void SetFloat(int32_t hash, float value);
    bool GetBool(std::string_view name) const;
    int32_t GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    AnimatorStateInfo CurrentState() const;
    // One step of delta seconds (the per-frame step uses the frame's game time).
    void Step(float delta);

    ~Animator() override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    friend class SpriteRenderer;

    struct Value {
        float f = 0;
        int32_t i = 0;
        bool b = false;
    };
    // Controllers have a few parameters: up to this many are held in the animator itself, so a
    // Set call touches no memory but the animator's and the (shared) controller's.
    static constexpr size_t InlineValues = 4;
    size_t ValueCount() const { return valueCount; }
    Value* Values() { return valueCount <= InlineValues ? inlineValues : spilledValues.data(); }
    const Value* Values() const { return valueCount <= InlineValues ? inlineValues : spilledValues.data(); }
    // Room for count values (their contents undefined until written).
    Value* ResizeValues(size_t count);
    Value* Parameter(int32_t hash, AnimatorParameterType type);
    const Value* Parameter(int32_t hash, AnimatorParameterType type) const;
    void Enter(const AnimatorState* state, float time);
    // Changes to the clip the blend parameter now picks, at the same normalised time.
    void PickClip();
    float BlendValue(const AnimatorState& state) const;
    void FireEvents(const AnimationClip* playing, float from, float to, bool includeFrom);
    void CallMethods(const AnimationEvent& e);
    bool TryTransition();
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ShowFrame();

    // What a Set call reads and writes (with the base's members on the line before).
    AnimatorController* controller = nullptr;
    Value inlineValues[InlineValues];
    uint32_t valueCount = 0;
    // No transition of the current state held when last tried, and neither the state nor a
    // parameter changed since: only a transition waiting for an exit time can fire now.
    bool settled = false;

    // What a step reads, on the next line.
    alignas(64) const AnimatorState* current = nullptr;
    // The clip of current that plays (its only one, or the one its blend parameter picks).
    const AnimationClip* clip = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    // The renderer whose driver this animator is (it names this animator back), and the clip and
    // frame whose picture this animator last wrote there (compared without reading the clip's
    // pictures); shownValid is cleared when anyone else sets a picture.
    SpriteRenderer* drives = nullptr;
    const AnimationClip* shownClip = nullptr;
    float time = 0;
    float speed = 1;
    // Whole passes of a looping clip.
    int32_t passes = 0;
    uint32_t shownFrame = 0;
    bool entered = false;
    bool shownValid = false;

    // Rarely touched.
    alignas(64) std::vector<Value> spilledValues;
    Core::Event<const std::string&> clipEvent;
    Core::Event<int32_t> stateEntered;
};

}  // namespace Engine::Render
