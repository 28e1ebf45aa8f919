#pragma once
// Delivers one event along the path from the root to its target: trickle-down callbacks from
// the root down to the target's parent, the target's own callbacks (both phases), then bubble
// callbacks from the parent back up. Stopping propagation ends the walk after the current
// element (immediately with StopImmediatePropagation). Elements destroyed by a callback are
// skipped from then on.
#include "Engine/UI/UiEvent.h"

namespace Engine::UI {

class EventDispatch {
public:
    // Sends to the target only (enter, leave, geometry) when `propagate` is false.
    static void Send(UiEvent& event, Element* target, bool propagate = true);
    static void NoteDestroyed(const Element* e);
};

}  // namespace Engine::UI
