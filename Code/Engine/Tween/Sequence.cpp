/*
 * Builds a sequence's timeline on its shared core before it plays. Nested tweens go through the
 * manager's Nest, which checks them, stores the item and extends the duration, while intervals and
 * callbacks edit the core directly. Calls return the same handle so they chain, and one that
 * cannot apply leaves the timeline as it was.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Tween/TweenManager.h"

namespace Engine::Tween {

namespace {
bool Usable(const TweenCore* seq) {
    return seq && seq->kind == TweenKind::Sequence && !seq->locked && seq->position <= 0;
}
}  // namespace

Sequence& Sequence::Append(const TweenHandle& tween) {
    // A slot is only an index into its own manager, so a tween of another manager would name an
    // unrelated core here.
    if (TweenCore* s = Core(); s && tween.IsActive() && tween.Manager() == manager)
        manager->Nest(slot, tween.Slot(), s->duration);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (TweenCore* s = Core(); s && tween.IsActive() && tween.Manager() == manager)
        manager->Nest(slot, tween.Slot(), s->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    if (Core() && tween.IsActive() && tween.Manager() == manager) manager->Nest(slot, tween.Slot(), atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenCore* s = Core(); Usable(s) && seconds > 0) s->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenCore* s = Core(); Usable(s) && seconds > 0) {
        for (auto& it : s->items) it.at += seconds;
        s->duration += seconds;
        // Moved along with the items, so that a later Join still lines up with the last nested
        // tween.
        s->lastStart += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenCore* s = Core(); Usable(s)) InsertCallback(static_cast<float>(s->duration), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (TweenCore* s = Core(); Usable(s)) {
        SequenceItem item;
        item.at = atSeconds > 0 ? atSeconds : 0;
        item.callback = std::move(fn);
        s->items.push_back(std::move(item));
        if (s->items.back().at > s->duration) s->duration = s->items.back().at;
    }
    return *this;
}

}  // namespace Engine::Tween
