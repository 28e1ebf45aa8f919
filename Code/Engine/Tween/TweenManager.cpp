/*
 * Owns the tween cores in numbered slots and moves them on each Update. A forward step runs
 * through MoveTo, which splits it at loop ends, and Pass, which mirrors yoyo passes; then Apply
 * writes values, or Sweep moves a sequence's children through MoveTo again. Steps back in time go
 * through MoveBack. While a Busy is held, new tweens wait in `pending` and killed ones in `dead`,
 * until the outermost Busy ends and Recycle merges and frees them. A core thus stays in place
 * through a callback, but `alive` must be checked again afterwards.
 */
#include "Engine/Tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Easing.h"
#include "Engine/Tween/TweenRunner.h"

namespace Engine::Tween {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// Times are sums of many frame deltas; a sliver of tolerance keeps ends from being missed.
constexpr double Epsilon = 1e-9;

void Reset(TweenCore& c) {
    // Keep the vectors' storage: a reused slot should not allocate again.
    std::vector<float> shake = std::move(c.shake);
    std::vector<SequenceItem> items = std::move(c.items);
    // The generation has to go on counting across uses of the slot, or handles to its earlier
    // tweens would match the next one.
    const uint32_t generation = c.generation;
    const uint32_t self = c.self;
    c = TweenCore{};
    shake.clear();
    items.clear();
    c.shake = std::move(shake);
    c.items = std::move(items);
    c.generation = generation;
    c.self = self;
}

}  // namespace

// Defers reusing killed slots until no callback of this manager is running any more.
struct TweenManager::Busy {
    explicit Busy(TweenManager& m) : m(m) { ++m.busy; }
    ~Busy() {
        // Calls nest: a Kill inside an Update callback raises the count to 2, and only the drop
        // back to 0 recycles.
        if (--m.busy == 0) m.Recycle();
    }
    TweenManager& m;
};

namespace {
// Every manager alive; one per application, so the list stays tiny.
std::vector<const TweenManager*>& LiveManagers() {
    static std::vector<const TweenManager*> live;
    return live;
}
}  // namespace

TweenManager::TweenManager() { LiveManagers().push_back(this); }

TweenManager::~TweenManager() { std::erase(LiveManagers(), this); }

bool TweenManager::Alive(const TweenManager* manager) {
    const auto& live = LiveManagers();
    // Compares addresses without reading through the pointer, so a handle may ask about a manager
    // that has been destroyed.
    return std::find(live.begin(), live.end(), manager) != live.end();
}

TweenManager& TweenManager::Current() {
    auto& app = Core::Application::Current();
    auto& m = app.Global<TweenManager>();
    if (!m.app) m.app = &app;
    return m;
}

uint32_t TweenManager::Make(TweenKind kind) {
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        // Each core is allocated on its own, so references to it stay valid when a callback makes
        // tweens and this vector grows.
        slots.push_back(std::make_unique<TweenCore>());
        slots.back()->self = slot;
    }
    TweenCore& c = *slots[slot];
    c.kind = kind;
    c.alive = true;
    if (kind != TweenKind::Value) c.ease = Ease::Linear;
    if (!app) app = Core::Application::TryCurrent();
    c.scene = app ? app->CurrentScene() : nullptr;
    (busy > 0 ? pending : roots).push_back(slot);
    EnsureRunner();
    return slot;
}

TweenCore* TweenManager::Find(uint32_t slot, uint32_t generation) {
    if (slot >= slots.size()) return nullptr;
    TweenCore& c = *slots[slot];
    // The generation rules out a recycled slot, `alive` one that is killed but not yet recycled.
    return c.generation == generation && c.alive ? &c : nullptr;
}

const TweenCore* TweenManager::Find(uint32_t slot, uint32_t generation) const {
    return const_cast<TweenManager*>(this)->Find(slot, generation);
}

double TweenManager::Length(const TweenCore& c) {
    if (c.loops < 0) return Infinity;
    // A delay of 0.5 and three passes of 2 give 6.5.
    return c.delay + c.duration * std::max(c.loops, 1);
}

void TweenManager::Update(float gameDelta, float realDelta) {
    Busy b(*this);
    const size_t n = roots.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore& c = *slots[roots[i]];
        // A tween nested since it was made stays in `roots` until the next Recycle; its sequence
        // moves it, so moving it here too would count the time twice.
        if (!c.alive || c.nested || !c.playing) continue;
        const double dt = c.realTime ? realDelta : gameDelta;
        // With game time stopped the tween is left untouched, without an OnUpdate; the negated
        // test also turns away a NaN.
        if (!(dt > 0)) continue;
        MoveTo(c, c.position + dt, true);
        if (c.alive && c.complete) KillCore(c, false);
    }
}

void TweenManager::Begin(TweenCore& c, bool fire) {
    c.started = true;
    // Going back to the start clears `started` but not `captured`, so a restarted tween sends
    // OnStart again yet keeps its first start values.
    if (!c.captured) {
        c.captured = true;
        if (c.kind == TweenKind::Value) {
            if (!c.hasFrom && c.get) c.get(c.from);
            // A relative tween from 2 with an end of 3 runs to 5; otherwise the end value is the
            // goal itself.
            for (int i = 0; i < c.components; ++i) c.to[i] = c.relative ? c.from[i] + c.end[i] : c.end[i];
        } else if (c.kind == TweenKind::Shake) {
            if (c.get) c.get(c.from);
        }
    }
    if (fire && c.onStart) c.onStart();
}

void TweenManager::Apply(TweenCore& c, double t) {
    const float e = Easing::Evaluate(c.ease, static_cast<float>(t));
    float out[4];
    if (c.kind == TweenKind::Value) {
        for (int i = 0; i < c.components; ++i) out[i] = c.from[i] + (c.to[i] - c.from[i]) * e;
    } else {
        // The path runs from rest through every swing and back to rest, in equal steps.
        const int swings = static_cast<int>(c.shake.size()) / c.components;
        // Three swings make four segments. At e = 0.375 pos is 1.5, so seg is 1 and frac 0.5:
        // halfway from the first swing to the second. At e = 1 seg is held at 3 and frac becomes
        // 1, which is rest again.
        const double pos = static_cast<double>(e) * (swings + 1);
        const int seg = std::clamp(static_cast<int>(pos), 0, swings);
        const float frac = static_cast<float>(std::clamp(pos - seg, 0.0, 1.0));
        for (int i = 0; i < c.components; ++i) {
            const float a = seg == 0 ? 0.0f : c.shake[(seg - 1) * c.components + i];
            const float b = seg >= swings ? 0.0f : c.shake[seg * c.components + i];
            out[i] = c.from[i] + a + (b - a) * frac;
        }
    }
    if (c.set) c.set(out);
}

// `next` is an absolute time that includes the delay. With `fire` false the values move, but no
// callback runs.
void TweenManager::MoveTo(TweenCore& c, double next, bool fire) {
    if (next < c.position) {
        MoveBack(c, next);
        return;
    }
    const double prev = c.position;
    c.position = next;
    if (next < c.delay - Epsilon) return;
    if (!c.started) {
        Begin(c, fire);
        if (!c.alive) return;
    }
    const double span = c.duration;
    const bool endless = c.loops < 0;
    const int loops = endless ? std::numeric_limits<int>::max() : std::max(c.loops, 1);
    const double total = endless ? Infinity : span * loops;
    if (span <= 0) {
        // Nothing to play: one instant pass to the end.
        if (!c.complete) Pass(c, 0, 0, 0, fire);
        if (!c.alive) return;
        c.completedLoops = endless ? 1 : loops;
    } else {
        // From here on times leave out the delay. With a span of 1 and three loops, a step from
        // 0.8 to 2.3 plays pass 0 from 0.8 to 1, pass 1 whole and pass 2 up to 0.3, sending
        // OnStepComplete twice.
        double a = std::max(prev - c.delay, 0.0);
        const double b = next - c.delay >= total - Epsilon ? total : next - c.delay;
        int passes = 0;
        for (;;) {
            const int k = c.loop;
            const double loopStart = k * span;
            const bool last = k + 1 >= loops;
            const double loopEnd = last ? total : loopStart + span;
            const double segEnd = std::min(b, loopEnd);
            Pass(c, k, std::max(a - loopStart, 0.0), segEnd - loopStart, fire);
            if (!c.alive) return;
            if (segEnd < loopEnd - Epsilon) break;
            c.completedLoops = k + 1;
            if (!last) c.loop = k + 1;
            if (fire && c.onStepComplete) {
                c.onStepComplete();
                if (!c.alive) return;
            }
            // A step that stops exactly on a pass end leaves that pass's end values showing; the
            // next pass, already set in `loop`, begins with the next step.
            if (last || loopEnd >= b) break;
            a = loopEnd;
            // Far behind (an endless real-time tween after a long pause): skip whole passes,
            // an even number so a yoyo keeps its direction.
            if (++passes > 64) {
                // With a span of 1, a = 65 and b = 1000.5, skip is 934: the loop goes on at pass
                // 999 with 1.5 left to play. The one pass held back keeps `a` from overtaking `b`.
                // Skipped passes are counted but send no OnStepComplete.
                const int skip = (static_cast<int>((b - a) / span) - 1) & ~1;
                if (skip > 0 && (endless || c.loop + skip < loops)) {
                    c.loop += skip;
                    c.completedLoops += skip;
                    a = c.loop * span;
                }
            }
        }
    }
    if (fire && c.onUpdate) {
        c.onUpdate();
        if (!c.alive) return;
    }
    if (!endless && c.completedLoops >= loops && !c.complete) {
        c.complete = true;
        if (fire && c.onComplete) c.onComplete();
    }
}

void TweenManager::MoveBack(TweenCore& c, double next) {
    c.position = next;
    c.complete = false;
    const double span = c.duration;
    if (next <= c.delay + Epsilon) {
        // Back before its start: show the start values again; it starts anew when reached.
        if (c.captured) {
            if (c.kind == TweenKind::Sequence) {
                Sweep(c, c.inner, 0, false);
                c.inner = 0;
            } else {
                Apply(c, 0);
            }
        }
        c.started = false;
        c.loop = 0;
        c.completedLoops = 0;
        return;
    }
    const int loops = c.loops < 0 ? std::numeric_limits<int>::max() : std::max(c.loops, 1);
    const double local = next - c.delay;
    int k = span > 0 ? static_cast<int>(std::floor(local / span)) : 0;
    // A time exactly at the end of two passes of 2 gives k = 2; held at 1, it leaves inPass at 2,
    // the end of the last pass.
    k = std::clamp(k, 0, loops - 1);
    const double inPass = std::clamp(local - k * span, 0.0, span);
    c.loop = k;
    c.completedLoops = k;
    const bool mirrored = c.loopType == LoopType::Yoyo && (k & 1);
    // In a yoyo with passes of 2, going back to 2.5 lands 0.5 into pass 1, which is mirrored, so t
    // is 1.5.
    const double t = mirrored ? span - inPass : inPass;
    if (c.kind == TweenKind::Sequence) {
        Sweep(c, c.inner, t, false);
        c.inner = t;
    } else {
        Apply(c, span > 0 ? t / span : 1.0);
    }
}

void TweenManager::Pass(TweenCore& c, int loop, double from, double to, bool fire) {
    const double span = c.duration;
    const bool mirrored = c.loopType == LoopType::Yoyo && (loop & 1);
    // Mirrored, a move from 0.5 to 1.5 in a span of 2 becomes one from 1.5 down to 0.5, which
    // Sweep then runs backward. Value tweens use only the end point.
    const double ts = mirrored ? span - from : from;
    const double te = mirrored ? span - to : to;
    if (c.kind == TweenKind::Sequence) {
        // A restarted pass first puts every item back where the pass begins.
        if (c.inner != ts) Sweep(c, c.inner, ts, false);
        if (!c.alive) return;
        Sweep(c, ts, te, fire && !mirrored);
        c.inner = te;
    } else {
        Apply(c, span > 0 ? te / span : 1.0);
    }
}

void TweenManager::Sweep(TweenCore& seq, double from, double to, bool fire) {
    const double span = seq.duration;
    if (to >= from) {
        for (size_t i = 0; i < seq.items.size(); ++i) {
            SequenceItem& it = seq.items[i];
            if (it.child == NoSlot) {
                // A callback fires once as the sweep passes it; one at the very end fires on arrival.
                const bool passed = it.at < to || (to >= span - Epsilon && it.at <= to);
                // In a span of 3, a callback at 1 stays silent in a sweep from 0 to 1 and fires in
                // the next from 1 to 2, so a time shared by two sweeps counts once.
                if (fire && it.callback && from <= it.at && passed) {
                    it.callback();
                    if (!seq.alive) return;
                }
            } else if (it.at <= to + Epsilon && it.at + it.length >= from) {
                // Children get time counted from their own start: one at 2 with a length of 1.5 is
                // put at 1 when the sweep reaches 3, and at its end of 1.5 when a long step
                // reaches 5.
                MoveTo(*slots[it.child], std::clamp(to - it.at, 0.0, it.length), fire);
                if (!seq.alive) return;
            }
        }
    } else {
        // Last item first, so that where several items move the same value the earliest has the
        // last word: for "to 0.5, then back to 1", the second tween shows 0.5, then the first
        // restores the starting scale.
        for (size_t i = seq.items.size(); i-- > 0;) {
            SequenceItem& it = seq.items[i];
            if (it.child == NoSlot) continue;
            if (it.at <= from && it.at + it.length >= to) {
                MoveTo(*slots[it.child], std::clamp(to - it.at, 0.0, it.length), false);
                if (!seq.alive) return;
            }
        }
    }
}

void TweenManager::KillCore(TweenCore& c, bool complete) {
    if (!c.alive) return;
    if (complete && !c.complete) CompleteCore(c);
    if (!c.alive) return;
    // Cleared before the children and OnKill run, so a Kill made from those callbacks returns at
    // once and the slot enters `dead` only once.
    c.alive = false;
    c.playing = false;
    dead.push_back(c.self);
    for (auto& it : c.items)
        if (it.child != NoSlot) KillCore(*slots[it.child], false);
    if (c.onKill) c.onKill();
}

void TweenManager::CompleteCore(TweenCore& c) {
    if (!c.alive || c.complete || c.nested) return;
    // An endless tween ends where its current pass ends.
    const double end = c.loops < 0 ? c.delay + (c.loop + 1) * c.duration : Length(c);
    // An endless tween in pass 1 with a delay of 0.5 and a duration of 2 ends at 4.5. The max
    // keeps the step from turning into a move back.
    MoveTo(c, std::max(end, c.position), true);
    // MoveTo does not mark an endless tween complete, so that is done here.
    if (c.alive && !c.complete) {
        c.complete = true;
        if (c.onComplete) c.onComplete();
    }
}

void TweenManager::Kill(uint32_t slot, bool complete) {
    Busy b(*this);
    TweenCore& c = *slots[slot];
    if (c.nested) {
        Core::Log::Warning("A tween inside a sequence cannot be killed on its own; kill its sequence");
        return;
    }
    KillCore(c, complete);
}

void TweenManager::Complete(uint32_t slot) {
    Busy b(*this);
    TweenCore& c = *slots[slot];
    if (c.nested) return;
    CompleteCore(c);
    // A tween that Goto already brought to its end passes through CompleteCore unchanged and is
    // just killed.
    if (c.alive && c.complete) KillCore(c, false);
}

void TweenManager::Goto(uint32_t slot, double time) {
    Busy b(*this);
    TweenCore& c = *slots[slot];
    if (!c.alive || c.nested) return;
    MoveTo(c, std::max(time, 0.0), false);
}

void TweenManager::Restart(uint32_t slot) {
    Busy b(*this);
    TweenCore& c = *slots[slot];
    if (!c.alive || c.nested) return;
    MoveBack(c, 0);
    c.playing = true;
}

bool TweenManager::Nest(uint32_t sequence, uint32_t child, double at) {
    TweenCore& s = *slots[sequence];
    TweenCore& c = *slots[child];
    if (!s.alive || !c.alive || s.kind != TweenKind::Sequence || sequence == child) return false;
    if (s.locked || s.position > 0) {
        Core::Log::Warning("A sequence that has begun playing takes no more tweens");
        return false;
    }
    if (c.nested || c.position > 0) {
        Core::Log::Warning("A tween that plays on its own or in another sequence cannot join a sequence");
        return false;
    }
    c.nested = true;
    c.parent = sequence;
    c.playing = true;
    if (c.loops < 0) c.loops = 1;  // an endless tween would never let the sequence go on
    SequenceItem item;
    item.at = std::max(at, 0.0);
    // Measured once, after an endless loop count has been made finite, so the child's delay,
    // duration and loops need to be set before it is added.
    item.length = Length(c);
    item.child = child;
    s.items.push_back(std::move(item));
    // An item at 1 with a length of 2 extends a sequence of 2.5 to 3; one that ends earlier leaves
    // the duration alone.
    s.duration = std::max(s.duration, s.items.back().at + s.items.back().length);
    s.lastStart = s.items.back().at;
    return true;
}

namespace {
bool TreeHas(const std::vector<std::unique_ptr<TweenCore>>& slots, const TweenCore& c, const void* target) {
    // A match anywhere in the tree counts for the whole sequence, since a nested tween cannot be
    // killed alone.
    if (c.target == target || c.link == target) return true;
    for (const auto& it : c.items)
        if (it.child != NoSlot && TreeHas(slots, *slots[it.child], target)) return true;
    return false;
}
}  // namespace

int TweenManager::KillTarget(const void* target, bool complete) {
    // Tweens without a target or link hold null there, so a null argument would match them.
    if (!target) return 0;
    Busy b(*this);
    int killed = 0;
    for (auto* list : {&roots, &pending})
        for (size_t i = 0; i < list->size(); ++i) {
            // Indexed afresh each time, because callbacks run by the kill may make tweens that are
            // added to `pending` during the loop.
            TweenCore& c = *slots[(*list)[i]];
            if (c.alive && !c.nested && TreeHas(slots, c, target)) {
                KillCore(c, complete);
                ++killed;
            }
        }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    Busy b(*this);
    for (auto* list : {&roots, &pending})
        for (size_t i = 0; i < list->size(); ++i) {
            TweenCore& c = *slots[(*list)[i]];
            if (c.alive && !c.nested) KillCore(c, complete);
        }
}

void TweenManager::CompleteAll() {
    // Completing may start new tweens (chains made in OnComplete); finish those too.
    for (int round = 0; round < 100 && ActiveCount() > 0; ++round) {
        // Held for one round only, so Recycle runs between rounds. The limit of 100 rounds stops a
        // chain whose OnComplete keeps making another tween.
        Busy b(*this);
        for (auto* list : {&roots, &pending})
            for (size_t i = 0; i < list->size(); ++i) {
                TweenCore& c = *slots[(*list)[i]];
                if (!c.alive || c.nested) continue;
                CompleteCore(c);
                KillCore(c, false);
            }
    }
}

void TweenManager::KillScene(const void* scene) {
    Busy b(*this);
    for (auto* list : {&roots, &pending})
        for (size_t i = 0; i < list->size(); ++i) {
            TweenCore& c = *slots[(*list)[i]];
            if (c.alive && !c.nested && c.scene == scene) KillCore(c, false);
        }
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto* list : {&roots, &pending})
        for (uint32_t s : *list)
            if (slots[s]->alive && !slots[s]->nested) ++n;
    return n;
}

void TweenManager::Recycle() {
    // The raised count also keeps a Busy opened by those kills from starting a second Recycle
    // inside this one.
    ++busy;  // callbacks released below may kill more tweens; they land in `dead` too
    roots.insert(roots.end(), pending.begin(), pending.end());
    pending.clear();
    roots.erase(
        std::remove_if(roots.begin(), roots.end(), [this](uint32_t s) { return !slots[s]->alive || slots[s]->nested; }),
        roots.end());
    while (!dead.empty()) {
        const uint32_t s = dead.back();
        dead.pop_back();
        TweenCore& c = *slots[s];
        if (c.alive) continue;
        ++c.generation;
        Reset(c);
        // Offered for reuse only after Reset, so a tween made while the old callbacks are released
        // cannot land in a slot still being wiped.
        freeSlots.push_back(s);
    }
    --busy;
}

bool TweenManager::RootAlive(const TweenCore& c) const {
    return c.alive;
}

void TweenManager::EnsureRunner() {
    if (runner) return;
    if (!app) app = Core::Application::TryCurrent();
    if (!app) return;
    Core::Scene* scene = app->CurrentScene();
    // Returning without a runner is not final: the next Make tries again.
    if (!scene || scene->IsUnloading()) return;
    auto& object = scene->CreateObject("[Tweens]");
    runner = &object.AddComponent<TweenRunner>();
    runner->Bind(*this);
}

void TweenManager::RunnerGone(TweenRunner* gone) {
    if (runner != gone) return;
    // Cleared before the kills below, so that EnsureRunner can put a new runner in the current
    // scene for the tweens that remain.
    runner = nullptr;
    const Core::Scene* scene = &gone->GetScene();
    KillScene(scene);
    if (app && app->CurrentScene() && app->CurrentScene() != scene && ActiveCount() > 0) EnsureRunner();
}

}  // namespace Engine::Tween
