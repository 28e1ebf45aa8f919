#pragma once
// The burst of the opening crate, drawn by the sprite UI itself: each child of its object (a
// RectTransform with an Image: a pooled spark) flies out from the centre on its own spoke,
// shrinking and fading, every time the object is switched on. The spokes are spread evenly by
// the children's order, so the burst looks the same every time and needs no random source;
// nothing is made while it plays, the sparks are the same objects every time.
#include <vector>

#include "Engine/Core/Math.h"
#include "Framework/Core/BaseComponent.h"

namespace Engine::UI {
class RectTransform;
}
namespace Engine::UI::SpriteUI {
class Image;
}

namespace Game::Store::UI {

class CrateBurstUi final : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("distance", distance)("duration", duration);
    }

    // Where spark k ends, relative to the centre (canvas units).
    Engine::Core::Vec2 SparkEnd(size_t k) const;
    size_t SparkCount() const { return sparks.size(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Spark {
        Engine::UI::RectTransform* rect = nullptr;
        Engine::UI::SpriteUI::Image* image = nullptr;
    };
    void Stop();

    float distance = 300;
    float duration = 0.7f;
    std::vector<Spark> sparks;
};

}  // namespace Game::Store::UI
