/*
 * Walks a built scene and turns settings the game services could not work with into (rule,
 * message) pairs. CheckServices first takes the gold resource from the scene's reward value,
 * because the conversion rule compares items against it, then visits the components and picks the
 * checks by concrete type. Findings are gathered instead of stopping at the first, so one run can
 * report many. RegisterServiceChecks wraps this as a data check rule that runs on Game.json and
 * hands each pair to the report.
 */
#include "Game/Components/ServiceChecks.h"

#include <set>

#include "Engine/Core/SceneObject.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Components/GameSettings.h"
#include "Game/Components/GoldFrenzy.h"
#include "Game/Components/LinkAddress.h"
#include "Game/Components/ResourceConvertor.h"
#include "Game/Core/RewardValue.h"
#include "Game/DataCheck/DataCheckContext.h"

namespace Game::Components {

namespace {

constexpr const char* ConversionRule = "conversion items";
constexpr const char* FrenzyRule = "gold frenzy";
constexpr const char* BaseGoldRule = "base gold";
constexpr const char* LinkRule = "links";

// Common start of a message: the source, the component's type and its object's path, so two
// components of one type can be told apart.
std::string At(const std::string& source, const Engine::Core::Component& c) {
    return source + ": " + std::string(c.ComponentTypeName()) + " on '" + c.Object().Path() + "'";
}

// Passes a missing resource on as a null identifier, so the caller can leave that comparison out.
const Framework::Abstraction::IIdentifier* IdentifierOf(const Abstraction::IResource* r) {
    return r ? &r->Identifier() : nullptr;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> CheckServices(const Engine::Core::Scene& scene,
                                                               const std::string& source,
                                                               const std::filesystem::path& dataRoot) {
    std::vector<std::pair<std::string, std::string>> out;
    // The gold of the reward value, which the game's offers and incomes are in.
    const Abstraction::IResource* gold = nullptr;
    // Without a reward value in the scene, gold stays null: the base gold check is skipped and
    // conversion items are compared with gems only.
    if (const auto* rewardValue = scene.FindFirst<Core::RewardValue>(true)) {
        gold = rewardValue->GoldResource();
        if (rewardValue->BaseGold() == 0)
            out.emplace_back(BaseGoldRule, At(source, *rewardValue) +
                                               ": baseGold is 0 (an academy without income would be offered "
                                               "nothing and divide by it)");
    }
    // A return inside this lambda ends the checks of the current component only; the walk goes on
    // with the next one.
    scene.ForEachComponent(
        [&](Engine::Core::Component& component) {
            if (auto* convertor = dynamic_cast<ResourceConvertor*>(&component)) {
                const auto* gems = IdentifierOf(convertor->ConversionCostResource());
                // Made anew for each convertor, so the same resource in two convertors is not a
                // duplicate.
                std::set<int32_t> seen;
                const auto& items = convertor->ConversionItems();
                for (size_t i = 0; i < items.size(); ++i) {
                    const std::string where = At(source, component) + ": conversionItems[" + std::to_string(i) + "]";
                    const auto* resource = items[i].Resource;
                    if (!resource) {
                        out.emplace_back(ConversionRule, where + ".resource is missing");
                        // The duplicate and gold or gem checks need the resource, so this item is
                        // left here and its cost is not looked at either.
                        continue;
                    }
                    const auto& id = resource->Identifier();
                    // Compares by identifier, not by pointer. Gems or gold that are not set are
                    // skipped, not treated as a match.
                    if ((gems && id.Equals(*gems)) || (gold && id.Equals(gold->Identifier())))
                        out.emplace_back(ConversionRule, where + ".resource is " + resource->AssetName() +
                                                             ": gold and gems are never made up with gems");
                    // The second member of insert's result is false when the hash is already in
                    // the set. With resources A, B, A the message names index 2, and index 0 stays
                    // unreported.
                    if (!seen.insert(id.Hash()).second)
                        out.emplace_back(ConversionRule,
                                         where + ".resource " + resource->AssetName() + " has an item already");
                    // Independent of the checks above, so one item can give several violations.
                    if (items[i].Cost == 0) out.emplace_back(ConversionRule, where + ".cost is 0");
                }
            } else if (auto* frenzy = dynamic_cast<GoldFrenzy*>(&component)) {
                const std::string where = At(source, component);
                const auto duration = frenzy->DurationInSeconds();
                const auto maximum = frenzy->MaxDurationInSeconds();
                if (duration == 0) out.emplace_back(FrenzyRule, where + ": goldFrenzyDurationInSeconds is 0");
                // Equal values pass: 60 with a maximum of 60 is fine, 61 is reported.
                if (duration > maximum)
                    out.emplace_back(FrenzyRule, where + ": goldFrenzyDurationInSeconds " + std::to_string(duration) +
                                                     " is above goldFrenzyMaxDurationInSeconds " +
                                                     std::to_string(maximum));
                // 3599 is the largest maximum that passes, as it still reads 59:59.
                if (maximum >= 3600)
                    out.emplace_back(FrenzyRule, where + ": goldFrenzyMaxDurationInSeconds " + std::to_string(maximum) +
                                                     " is an hour or more (the countdown shows minutes and seconds)");
                if (frenzy->RewardTarget() == 0) out.emplace_back(FrenzyRule, where + ": goldFrenzyTarget is 0");
                if (!frenzy->GemResource()) out.emplace_back(FrenzyRule, where + ": gemResource is missing");
            } else if (auto* settings = dynamic_cast<GameSettings*>(&component)) {
                const std::string where = At(source, component) + ": links " + settings->LinksFile();
                // Reading, parsing, the object test and the field mapping each need the step
                // before, so the first failure is reported alone and ends this component's checks.
                const auto read = Engine::Storage::FileStore::Read(dataRoot / settings->LinksFile());
                if (!read.Ok()) {
                    out.emplace_back(LinkRule, where + (read.Missing() ? ": no such file" : ": cannot be read"));
                    return;
                }
                auto parsed = Engine::Storage::ParseJson(read.Text());
                LinkSettings links;
                // Text can be valid JSON and still be a list or a number, which has no named
                // fields to map.
                if (!parsed || !parsed.Value().is_object()) {
                    out.emplace_back(LinkRule, where + ": not a JSON object");
                    return;
                }
                if (const auto r = Engine::Storage::FromJson(parsed.Value(), links, Engine::Storage::JsonOptions{}); !r) {
                    out.emplace_back(LinkRule, where + ": " + r.Error());
                    return;
                }
                // Each refused link gets its own violation, with its name and the reason
                // LinkAddress gives.
                for (const auto& [name, value] : links.Entries())
                    if (const auto link = LinkAddress::Of(*value, dataRoot); !link.Allowed())
                        out.emplace_back(LinkRule, where + ": " + name + " " + link.refusal);
            }
        },
        true);
    return out;
}

void RegisterServiceChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("game services", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto* scene = data.Scene("Game.json");
        // A scene that cannot be built is a violation itself; otherwise the rule would pass with
        // nothing checked.
        if (!scene) {
            report.Violation("game services", "Scenes/Game.json could not be built: " + data.SceneError("Game.json"));
            return;
        }
        for (const auto& [rule, message] : CheckServices(*scene, "Scenes/Game.json", data.DataRoot()))
            report.Violation(rule, message);
    });
}

}  // namespace Game::Components
