#pragma once
// A prop of a generation room that follows one upgrade track: an absent look (alternate
// objects) at level 0 and three looks for levels 1, 2 and 3 on. A look is sprites on the prop's
// renderers and objects shown with it. A prop carried on a seat picture may carry props of
// other tracks too (`propVisualConfigs`, by track index). A level change shown with feedback
// raises `OnVisualChanged`, which the upgrade outline beside the prop follows.
#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Abstraction/IPropVisual.h"

namespace Game::Station::Visuals {

class GenerationStationPropVisual;

// One look: the sprites of the single or several renderers and the objects shown with it.
struct LevelVisualConfig {
    Engine::Render::Sprite* visual = nullptr;
    std::vector<Engine::Render::Sprite*> visuals;
    Engine::Render::Sprite* shadow = nullptr;
    std::vector<Engine::Render::Sprite*> shadows;
    std::vector<Engine::Core::SceneObject*> objects;

    template <class V>
    void Fields(V& v) {
        v("visual", visual)("visuals", visuals)("shadow", shadow)("shadows", shadows)("objects", objects);
    }
};

// The renderers that show the looks.
struct VisualReferences {
    Engine::Render::SpriteRenderer* visual = nullptr;
    std::vector<Engine::Render::SpriteRenderer*> visuals;
    Engine::Render::SpriteRenderer* shadow = nullptr;
    std::vector<Engine::Render::SpriteRenderer*> shadows;

    template <class V>
    void Fields(V& v) {
        v("visual", visual)("visuals", visuals)("shadow", shadow)("shadows", shadows);
    }
};

// Props of track `index` carried by a seat prop.
struct PropVisualConfig {
    int32_t index = 0;
    std::vector<GenerationStationPropVisual*> propVisuals;

    template <class V>
    void Fields(V& v) {
        v("index", index)("propVisuals", propVisuals);
    }
    int32_t Index() const { return index; }
    const std::vector<GenerationStationPropVisual*>& PropVisuals() const { return propVisuals; }
};

class GenerationStationPropVisual : public Engine::Core::Component, public Abstraction::IPropVisual {
public:
    static constexpr int32_t LevelCount = 3;

    template <class V>
    void Fields(V& v) {
        v("multipleVisuals", multipleVisuals)("multipleShadows", multipleShadows)("objectsOnly", objectsOnly)(
            "levelVisualConfigs", levelVisualConfigs)("alternateObjects", alternateObjects)(
            "propVisualConfigs", propVisualConfigs)("visualReference", visualReference);
    }

    Engine::Core::Event<int32_t>& OnVisualChanged() override { return onVisualChanged; }
    // Level 0 or below shows the absent look; above 3 the third look.
    virtual void SetLevel(int32_t level, bool showFeedback);

    const std::vector<PropVisualConfig>& PropVisualConfigs() const { return propVisualConfigs; }
    // The selected look (0, 1, 2) or -1 for the absent one.
    int32_t SelectedIndex() const { return selectedIndex; }

private:
    void UpdateVisual();
    void SetRenderersEnabled(bool enabled);

    bool multipleVisuals = false;
    bool multipleShadows = false;
    bool objectsOnly = false;
    std::array<LevelVisualConfig, LevelCount> levelVisualConfigs{};
    std::vector<Engine::Core::SceneObject*> alternateObjects;
    std::vector<PropVisualConfig> propVisualConfigs;
    VisualReferences visualReference;
    int32_t selectedIndex = -1;
    Engine::Core::Event<int32_t> onVisualChanged;
};

}  // namespace Game::Station::Visuals
