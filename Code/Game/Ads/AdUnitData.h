#pragma once
// One rewarded-ad placement of the game and the ad unit the mediation is set up with for it.
// The shipped list is the mediation's app set-up: a load of a unit it does not hold fails.
#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"

namespace Game::Ads {

class AdUnitData final : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("placement", placement);
        v.Required("adUnitId", adUnitId);
    }

    const std::string& Placement() const { return placement; }
    const std::string& AdUnitId() const { return adUnitId; }

private:
    std::string placement;
    std::string adUnitId;
};

}  // namespace Game::Ads
