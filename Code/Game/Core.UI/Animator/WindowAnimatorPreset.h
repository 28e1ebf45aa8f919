#pragma once
// What a screen's show and hide animations do: entries that all play at the same time.
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Game/Core.UI/Animator/WindowAnimatorSettings.h"

namespace Game::Core::UI::Animator {

class WindowAnimatorPreset : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("AnimatorSettings", AnimatorSettings);
    }

    std::vector<WindowAnimatorSettings> AnimatorSettings{WindowAnimatorSettings{}};
};

}  // namespace Game::Core::UI::Animator
