/*
 * Switches a prop between its absent look and its level looks by turning objects on and off and
 * swapping sprites. SetLevel turns the level into an index, and UpdateVisual applies the look from
 * that index, so setting the same level again gives the same picture. Null objects and renderers
 * are skipped.
 */
#include "Game/Station/Visuals/GenerationStationPropVisual.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"

namespace Game::Station::Visuals {

namespace {

void SetActive(const std::vector<Engine::Core::SceneObject*>& objects, bool active) {
    for (auto* o : objects)
        if (o) o->SetActive(active);
}

void Put(Engine::Render::SpriteRenderer* renderer, Engine::Render::Sprite* sprite) {
    if (renderer) renderer->SetSprite(sprite);
}

// Renderer k gets sprite k; renderers past the sprites (and sprites past the renderers) are
// left as they are.
void Put(const std::vector<Engine::Render::SpriteRenderer*>& renderers,
         const std::vector<Engine::Render::Sprite*>& sprites) {
    const size_t n = std::min(renderers.size(), sprites.size());
    for (size_t k = 0; k < n; ++k) Put(renderers[k], sprites[k]);
}

}  // namespace

void GenerationStationPropVisual::SetLevel(int32_t level, bool showFeedback) {
    // Raised with the level as passed in, not clamped, and before selectedIndex moves to the new
    // look.
    if (showFeedback) onVisualChanged.Raise(level);
    // Levels 1, 2 and 3 give 0, 1 and 2; level 5 is cut to 3 and gives 2.
    selectedIndex = level <= 0 ? -1 : std::min(level, LevelCount) - 1;
    UpdateVisual();
}

void GenerationStationPropVisual::SetRenderersEnabled(bool enabled) {
    const auto set = [enabled](Engine::Render::SpriteRenderer* r) {
        if (r) r->SetEnabled(enabled);
    };
    if (multipleVisuals)
        std::for_each(visualReference.visuals.begin(), visualReference.visuals.end(), set);
    else
        set(visualReference.visual);
    if (multipleShadows)
        std::for_each(visualReference.shadows.begin(), visualReference.shadows.end(), set);
    else
        set(visualReference.shadow);
}

void GenerationStationPropVisual::UpdateVisual() {
    // The objects of all looks go off before the chosen ones go on, so an object listed in two
    // looks ends up shown.
    for (const auto& config : levelVisualConfigs) SetActive(config.objects, false);
    if (selectedIndex < 0) {
        SetActive(alternateObjects, true);
        SetRenderersEnabled(false);
        return;
    }
    SetActive(alternateObjects, false);
    SetRenderersEnabled(true);
    const auto& config = levelVisualConfigs[static_cast<size_t>(selectedIndex)];
    SetActive(config.objects, true);
    if (multipleVisuals) {
        Put(visualReference.visuals, config.visuals);
        if (multipleShadows)
            Put(visualReference.shadows, config.shadows);
        else
            Put(visualReference.shadow, config.shadow);
    } else {
        Put(visualReference.visual, config.visual);
        Put(visualReference.shadow, config.shadow);
    }
}

}  // namespace Game::Station::Visuals
