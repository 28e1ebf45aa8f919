/*
 * Checks the loaded tuning values and stops at the first bad one by throwing a load error that
 * names the field.
 */
#include "Game/Components/DoggyBankSettings.h"

#include <cmath>

#include "Engine/Assets/LoadError.h"

namespace Game::Components {

void DoggyBankSettings::OnLoaded() {
    const auto fail = [&](const char* field, const char* message) {
        throw Engine::Assets::LoadError(SourceFile(), AssetName(), field, message);
    };
    // The negated comparison also rejects NaN, for which >= is false; infinity needs the second
    // test.
    if (!(bonusCapacityPerLevel >= 0) || !std::isfinite(bonusCapacityPerLevel))
        fail("bonusCapacityPerLevel", "must be a number of 0 or more");
    if (breakPiggyBankId.empty()) fail("breakPiggyBankId", "needs a store item id");
    if (referenceProductId.empty()) fail("referenceProductId", "needs a store item id");
}

}  // namespace Game::Components
