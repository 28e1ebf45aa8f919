/*
 * Runs a state machine of sprite animations: the current state picks a clip, and time within that
 * clip picks the frame the sprite renderer shows. OnFrame drives Step, which advances the time,
 * fires the clip's events, shows the frame and then tries the transitions out of the state; a
 * transition that holds leads to Enter. Parameters feed both the transition conditions and the
 * choice of clip in blending states. The flag settled records that the last try found nothing, and
 * a changed parameter or state clears it. Events call out to listeners in the middle of this work,
 * so clip is compared again after they run.
 */
#include "Engine/Render/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Engine::Render {

void Animator::SetController(AnimatorController* value) {
    // When the new controller has a state with the current one's hash, playback carries on in it:
    // no state is entered and no entry event is raised. Otherwise, or with a null controller,
    // everything starts over in Rebind.
    const AnimatorState* same = value && current ? value->FindState(current->hash) : nullptr;
    if (!same) {
        controller = value;
        Rebind();
        return;
    }
    // The place is kept as a share of the clip, as the new clip may have another length: 0.2 into
    // a clip of 0.4 becomes 0.5 in a clip of 1.
    const float fraction = clip && clip->length > 0 ? time / clip->length : 0;
    // Gathered aside first: the old values are read by the old controller's indices.
    const auto& parameters = value->Parameters();
    // Small sets stay on the stack; the vector allocates only when there are more than
    // InlineValues parameters.
    Value few[InlineValues];
    std::vector<Value> many(parameters.size() > InlineValues ? parameters.size() : 0);
    Value* kept = many.empty() ? few : many.data();
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto& p = parameters[i];
        // Must run while controller is still the old one. A parameter that is new, or whose type
        // changed, gets its default.
        const Value* old = Parameter(p.hash, p.type);
        kept[i] = old ? *old : Value{p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    controller = value;
    std::copy_n(kept, parameters.size(), ResizeValues(parameters.size()));
    settled = false;
    current = same;
    clip = &same->ClipFor(BlendValue(*same));
    time = fraction * clip->length;
    ShowFrame();
}

void Animator::Rebind() {
    current = nullptr;
    clip = nullptr;
    if (!controller) {
        ResizeValues(0);
        return;
    }
    const auto& parameters = controller->Parameters();
    Value* values = ResizeValues(parameters.size());
    // Filled before Enter, which may read a blend parameter to choose the clip.
    for (const auto& p : parameters) *values++ = {p.defaultFloat, p.defaultInt, p.defaultBool};
    Enter(controller->DefaultState(), 0);
}

// The slots returned may hold old contents, so callers write count values into them. Growing or
// shrinking across InlineValues moves the storage, so pointers from before the call must not be
// used.
Animator::Value* Animator::ResizeValues(size_t count) {
    valueCount = static_cast<uint32_t>(count);
    if (count <= InlineValues) {
        spilledValues.clear();
        return inlineValues;
    }
    spilledValues.resize(count);
    return spilledValues.data();
}

Animator::~Animator() {
    // The renderer points back at its animator; cleared here, that pointer does not outlive it.
    if (drives) drives->driver = nullptr;
}

void Animator::OnCreated() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void Animator::OnEnabled() {
    // Whatever the renderer was given while this animator was off is replaced.
    shownValid = false;
    Rebind();
}

void Animator::OnFrame() {
    Step(GetScene().App().GetTime().deltaTime);
}

// False when there is no controller or no such state, and nothing changes then. Playing the state
// that is already current restarts it, and a negative start counts as 0.
bool Animator::Play(int32_t stateHash, float at) {
    const AnimatorState* state = !controller                      ? nullptr
                                 : stateHash == CurrentStateHash ? current
                                                                 : controller->FindState(stateHash);
    if (!state) return false;
    Enter(state, std::max(0.0f, at));
    return true;
}

void Animator::Enter(const AnimatorState* state, float at) {
    current = state;
    settled = false;
    clip = nullptr;
    passes = 0;
    time = 0;
    // Makes the next step include its starting time, so an event at exactly that time is not
    // skipped.
    entered = false;
    if (!state) return;
    clip = &state->ClipFor(BlendValue(*state));
    const float length = clip->length;
    // A start past the end stops at the end of a one-shot clip and wraps in a loop: with length
    // 0.5, a start of 0.8 gives 0.5 or 0.3.
    time = clip->loop || at <= length ? at : length;
    if (clip->loop && length > 0)
        while (time >= length) time -= length;
    ShowFrame();
    // Raised last, so a listener finds the new state complete and may itself call Play.
    stateEntered.Raise(state->hash);
}

float Animator::BlendValue(const AnimatorState& state) const {
    if (!state.Blends() || state.blendIndex < 0 || static_cast<size_t>(state.blendIndex) >= ValueCount()) return 0;
    return Values()[state.blendIndex].f;
}

// Changes the clip inside the current state and keeps the relative place in it. This is no new
// entry: passes and entered stay as they are, and stateEntered is not raised.
void Animator::PickClip() {
    if (!current || !current->Blends()) return;
    const AnimationClip* next = &current->ClipFor(BlendValue(*current));
    if (next == clip) return;
    const float fraction = clip && clip->length > 0 ? time / clip->length : 0;
    clip = next;
    time = std::min(fraction, 1.0f) * next->length;
    ShowFrame();
}

// Null when there is no controller, the hash is unknown or the type differs. The setters then do
// nothing, and the getters answer false or 0.
Animator::Value* Animator::Parameter(int32_t hash, AnimatorParameterType type) {
    if (!controller) return nullptr;
    const int32_t i = controller->FindParameter(hash);
    if (i < 0 || static_cast<size_t>(i) >= ValueCount()) return nullptr;
    if (controller->Parameters()[static_cast<size_t>(i)].type != type) return nullptr;
    return &Values()[i];
}

const Animator::Value* Animator::Parameter(int32_t hash, AnimatorParameterType type) const {
    return const_cast<Animator*>(this)->Parameter(hash, type);
}

void Animator::SetTrigger(int32_t hash) {
    if (auto* v = Parameter(hash, AnimatorParameterType::Trigger)) {
        // Setting a trigger that is already set changes no condition, so the last failed try still
        // stands. The other setters follow the same rule.
        settled = settled && v->b;
        v->b = true;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* v = Parameter(AnimatorHash(name), AnimatorParameterType::Trigger)) {
        settled = settled && !v->b;
        v->b = false;
    }
}
void Animator::SetBool(int32_t hash, bool value) {
    if (auto* v = Parameter(hash, AnimatorParameterType::Bool)) {
        settled = settled && v->b == value;
        v->b = value;
    }
}
void Animator::SetInteger(std::string_view name, int32_t value) {
    if (auto* v = Parameter(AnimatorHash(name), AnimatorParameterType::Int)) {
        settled = settled && v->i == value;
        v->i = value;
    }
}
void Animator::SetFloat(int32_t hash, float value) {
    auto* v = Parameter(hash, AnimatorParameterType::Float);
    if (!v || v->f == value) return;
    v->f = value;
    settled = false;
    // The clip follows the blend value at once, without waiting for the next step.
    if (current && current->blendHash == hash && current->Blends()) PickClip();
}
bool Animator::GetBool(std::string_view name) const {
    const auto* v = Parameter(AnimatorHash(name), AnimatorParameterType::Bool);
    return v && v->b;
}
int32_t Animator::GetInteger(std::string_view name) const {
    const auto* v = Parameter(AnimatorHash(name), AnimatorParameterType::Int);
    return v ? v->i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* v = Parameter(AnimatorHash(name), AnimatorParameterType::Float);
    return v ? v->f : 0;
}

AnimatorStateInfo Animator::CurrentState() const {
    AnimatorStateInfo info;
    if (!current) return info;
    info.nameHash = current->hash;
    info.time = time;
    info.length = clip->length;
    info.loop = clip->loop;
    // Whole passes plus the share of the current one: 2 passes and 0.25 into a clip of 0.5 give
    // 2.5. A clip without length reports 0.
    info.normalizedTime = info.length > 0 ? static_cast<float>(passes) + time / info.length : 0;
    return info;
}

// Fires the events after from and up to and including to; includeFrom adds those at from itself.
// Steps from 0 to 0.1 and from 0.1 to 0.2 thus fire an event at 0.1 once, in the first of them.
void Animator::FireEvents(const AnimationClip* playing, float from, float to, bool includeFrom) {
    for (const auto& e : playing->events) {
        // A listener that enters another state (or turns to another clip) ends this clip's events.
        if (clip != playing) return;
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (after && e.time <= to) {
            clipEvent.Raise(e.function);
            CallMethods(e);
        }
    }
}

void Animator::CallMethods(const AnimationEvent& e) {
    const auto& registry = Assets::TypeRegistry::Instance();
    // By index: a called method may add components to the object.
    const auto& components = Object().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Core::Component& c = *components[i];
        if (c.IsDestroyed()) continue;
        if (const Assets::BoundMethod* m = registry.FindMethod(c, e.function)) m->invoke(c, e.argument);
    }
}

void Animator::Step(float delta) {
    if (!current) return;
    const AnimatorState* state = current;
    const AnimationClip* playing = clip;
    const float length = playing->length;
    // Time does not run backwards: a negative product of delta and speeds holds the clip where it
    // is.
    const float advance = std::max(0.0f, delta * speed * state->speed);
    const bool includeFrom = !entered;
    entered = true;
    // Most clips have no events: their steps skip the calls.
    const bool hasEvents = !playing->events.empty();
    float from = time;
    float to = time + advance;
    if (playing->loop && length > 0) {
        bool first = true;
        // With length 1, time 0.8 and an advance of 3.5, to starts at 4.3. The events after 0.8 up
        // to 1 fire, to drops to 3.3 and then to 0.3, and the events from 0 to 0.3 fire after the
        // loop. That second range includes 0, so an event at the very start fires again when the
        // clip wraps.
        while (to >= length && clip == playing) {
            if (hasEvents) FireEvents(playing, from, length, first ? includeFrom : true);
            first = false;
            to -= length;
            from = 0;
            ++passes;
            // Rather than spin through thousands of passes after a long stall, keep one.
            if (to >= length) to = std::fmod(to, length);
        }
        if (clip != playing) return;
        if (hasEvents) FireEvents(playing, from, to, first ? includeFrom : true);
    } else {
        to = std::min(to, length);
        if (hasEvents) FireEvents(playing, from, to, includeFrom);
    }
    // A listener may have entered another state (its clip starts from there) or turned to
    // another clip (which goes on from where this step began).
    if (clip != playing) return;
    time = to;
    ShowFrame();
    // Most frames have nothing to try: no parameter or state changed since the last try found
    // nothing, and no transition of the state waits for an exit time.
    if (!settled || current->timedLeaving) TryTransition();
}

// The conditions are joined by "and", so a transition without conditions holds. An index outside
// the values makes it fail.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const int32_t i = c.parameterIndex;
        if (i < 0 || static_cast<size_t>(i) >= ValueCount()) return false;
        const auto& p = controller->Parameters()[static_cast<size_t>(i)];
        const Value& v = Values()[i];
        // A threshold is compared as a float, so integer parameters are converted first.
        const float number = p.type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    if (!controller || !current) return false;
    const float normalized = CurrentState().normalizedTime;
    const bool ended = !clip->loop && time >= clip->length;
    const auto& transitions = controller->Transitions();
    for (const uint32_t index : current->leaving) {
        const auto& t = transitions[index];
        // A one-shot clip stops at normalized time 1, so an exit time of 1.2 would not be reached
        // by time alone; having ended is enough for exit times from 1 up.
        if (t.hasExitTime && !(normalized >= t.exitTime || (ended && t.exitTime >= 1))) continue;
        if (!ConditionsHold(t)) continue;
        // Triggers are used up only once the whole transition holds; a failed try leaves them set
        // for later. This comes before Enter, whose listeners may set them anew.
        for (const auto& c : t.conditions) {
            const int32_t i = c.parameterIndex;
            if (controller->Parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
                Values()[i].b = false;
        }
        Enter(controller->FindState(t.toHash), 0);
        // The first transition that holds, in the order of leaving, wins, and one try takes no
        // more than one.
        return true;
    }
    // Waiting on an exit time may also end here; Step covers that by asking timedLeaving as well.
    settled = true;
    return false;
}

void Animator::ShowFrame() {
    if (!spriteRenderer || !clip || clip->frames.empty()) return;
    const auto& frames = clip->frames;
    const float length = clip->length;
    size_t index = 0;
    if (length > 0) {
        // The frames share the length evenly: with 5 frames over 0.5, time 0.25 gives 2.5 and so
        // index 2. At the very end the result is 5, which is held to the last index, 4.
        const float f = time / length * static_cast<float>(frames.size());
        index = std::min(frames.size() - 1, static_cast<size_t>(std::max(0.0f, f)));
    }
    // The frame changes only every few steps: most steps leave the renderer's memory alone.
    if (shownValid && drives == spriteRenderer && shownClip == clip && shownFrame == index) return;
    spriteRenderer->ShowFromAnimator(*this, frames[index]);
    shownClip = clip;
    shownFrame = static_cast<uint32_t>(index);
}

}  // namespace Engine::Render
