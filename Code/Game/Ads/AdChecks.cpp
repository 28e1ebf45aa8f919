/*
 * Matches three things for each component that uses a rewarded ad: its placement name, the
 * RewardAd beside it and the ad unit data. The registered rule gathers the ad units once, runs the
 * match over both scenes and turns each returned line into a violation.
 */
#include "Game/Ads/AdChecks.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Abstraction/Ads/IRewardAdUser.h"
#include "Game/Ads/RewardAd.h"

namespace Game::Ads {

std::vector<std::string> CheckRewardAdUsers(const Engine::Core::Scene& scene, const std::string& source,
                                            const std::vector<AdUnitData*>& units) {
    std::vector<std::string> out;
    scene.ForEachComponent(
        [&](Engine::Core::Component& component) {
            // A component that does not implement the interface gives null here and is passed
            // over.
            auto* user = dynamic_cast<Abstraction::Ads::IRewardAdUser*>(&component);
            if (!user) return;
            const std::string placement(user->RewardAdPlacement());
            const std::string at = source + ": " + std::string(component.ComponentTypeName()) + " on '" +
                                   component.Object().Path() + "'";
            const auto* ad = component.Object().GetComponent<RewardAd>();
            if (!ad) {
                out.push_back(at + ": its rewardAd (a RewardAd on the same object, placement " + placement +
                              ") is missing");
                // Each failed step ends the look at this component, so it adds at most one line.
                return;
            }
            const AdUnitData* unit = nullptr;
            // The search does not stop at the first match: if two units share a placement, the
            // later one is compared.
            for (const auto* u : units)
                if (u && u->Placement() == placement) unit = u;
            if (!unit) {
                out.push_back(at + ": no AdUnitData has the placement " + placement);
                return;
            }
            // RewardAd loads the unit named by this field, so a difference means it would request
            // another placement's ad.
            if (ad->AndroidAdUnitId() != unit->AdUnitId())
                out.push_back(at + ": the RewardAd beside it has androidAdUnitId \"" + ad->AndroidAdUnitId() +
                              "\", not \"" + unit->AdUnitId() + "\" of the placement " + placement);
        },
        true);
    return out;
}

void RegisterAdChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("rewarded ads", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        std::vector<AdUnitData*> units;
        data.Assets().FindAll(units);
        for (const char* file : {"Startup.json", "Game.json"}) {
            const auto* scene = data.Scene(file);
            const std::string source = std::string("Scenes/") + file;
            if (!scene) {
                report.Violation("rewarded ads", source + " could not be built: " + data.SceneError(file));
                // A scene that fails to build is a violation in itself, and the other scene is
                // still checked.
                continue;
            }
            for (auto& v : CheckRewardAdUsers(*scene, source, units)) report.Violation("rewarded ads", v);
        }
    });
}

}  // namespace Game::Ads
