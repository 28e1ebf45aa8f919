#pragma once
// The state of one tween, sequence or nested tween, owned by the TweenManager's slots. Game
// code never sees it: it holds Tween and Sequence handles instead, which stay safe to use
// after the tween is gone.
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Tween/Ease.h"

namespace Engine::Tween {

enum class TweenKind : uint8_t { Value, Shake, Sequence };

inline constexpr uint32_t NoSlot = 0xFFFFFFFFu;

// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    double at = 0;      // start in the sequence's timeline
    double length = 0;  // the nested tween's delay plus all its loops; 0 for a callback
    uint32_t child = NoSlot;
    std::function<void()> callback;
};

struct TweenCore {
    uint32_t generation = 0;
    uint32_t self = NoSlot;  // its own slot
    TweenKind kind = TweenKind::Value;
    bool alive = false;  // made and not yet killed
    bool playing = true;
    bool started = false;   // past its delay in the current pass (OnStart sent)
    bool captured = false;  // start values read (once: a restarted loop replays the same values)
    bool complete = false;
    bool nested = false;  // driven by the sequence `parent`, not by the manager
    bool relative = false;
    bool realTime = false;
    bool hasFrom = false;
    bool locked = false;  // a sequence that began playing takes no more items

    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: endless
    double delay = 0;
    double duration = 0;   // one pass; a sequence's is the end of its last item
    double position = 0;   // time since the tween began, delay included
    double inner = 0;      // sequences: where the items stand in the sequence's own timeline
    double lastStart = 0;  // sequences: where the last appended or inserted item starts (for Join)
    int loop = 0;          // the pass being played
    int completedLoops = 0;

    const void* target = nullptr;
    const void* link = nullptr;   // a scene object whose destruction kills the tween
    const void* scene = nullptr;  // the scene that was current when it was made
    uint32_t parent = NoSlot;

    int components = 1;
    float from[4]{};
    float to[4]{};
    float end[4]{};
    std::function<void(float*)> get;
    std::function<void(const float*)> set;
    std::vector<float> shake;  // the swings of a shake, `components` floats each
    std::vector<SequenceItem> items;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace Engine::Tween
