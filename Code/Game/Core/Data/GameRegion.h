#pragma once
// One region of the game (its own academy and day clock).
#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Framework/Core/Identifier.h"

namespace Game::Core::Data {

class GameRegion final : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("identifier", identifier);
        v("regionName", regionName);
    }

    const Framework::Core::Identifier& Identifier() const { return identifier; }
    const std::string& RegionName() const { return regionName; }

private:
    Framework::Core::Identifier identifier;
    std::string regionName;
};

}  // namespace Game::Core::Data
