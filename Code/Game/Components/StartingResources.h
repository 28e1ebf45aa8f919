#pragma once
// The resources every player owns from the start (Data/Assets/Economy). The bank credits each
// amount once, and later changes of an amount by their difference.
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Game/Core/Data/ResourceValueEditor.h"

namespace Game::Components {

class StartingResources final : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("resources", resources);
    }
    const std::vector<Core::Data::ResourceValueEditor>& Resources() const { return resources; }

private:
    std::vector<Core::Data::ResourceValueEditor> resources;
};

}  // namespace Game::Components
