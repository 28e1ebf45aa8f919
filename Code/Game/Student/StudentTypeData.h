#pragma once
// The definition of one student type: a band of ranks from its own rank up to the next type's,
// with a name, the discipline points its unlock pays, and its rank rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Render/AnimatorController.h"
#include "Engine/Render/Sprite.h"
#include "Framework/Core/DataAssetWithId.h"
#include "Framework/Core/Identifier.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/Student/IStudentStateData.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/GenericDatabase.h"

namespace Game::Student {

// One resource of a rank reward; the amount is a reward value (gold counts minutes of income).
struct RewardResourceEditor {
    Core::Data::ResourceData* resource = nullptr;
    uint32_t amount = 0;

    template <class V>
    void Fields(V& v) {
        v.Required("resource", resource);
        v.Required("amount", amount);
    }
    Core::Data::ResourceData* Resource() const { return resource; }
    uint32_t Amount() const { return amount; }
    // A major credit of what the reward value comes to, from Core, with source as its reason.
    Abstraction::BankTransaction ToTransaction(Abstraction::IRewardValue& rewardValue, const std::string& source) const;
};

struct StudentRankRewardEditor {
    uint32_t xpRequirement = 0;
    std::vector<RewardResourceEditor> resources;

    template <class V>
    void Fields(V& v) {
        v.Required("xpRequirement", xpRequirement);
        v("resources", resources);
    }
    uint32_t XpRequirement() const { return xpRequirement; }
    const std::vector<RewardResourceEditor>& Resources() const { return resources; }
};

class StudentTypeData final : public Framework::Core::DataAssetWithId, public Abstraction::Student::IStudentStateData {
public:
    static constexpr size_t RewardCount = 3;

    template <class V>
    void Fields(V& v) {
        v.Required("identifier", identifier);
        v.Required("stateName", stateName);
        v.Required("rank", rank);
        v("disciplinePointResource", disciplinePointResource);
        v("disciplinePointsOnOnUnlock", disciplinePointsOnOnUnlock);
        v("haveRewards", haveRewards);
        v("rewards", rewards);
        v("icon", icon);
        // The look students of this type wear: their picture's animator controller.
        v("visualModel", visualModel);
    }

    const Framework::Abstraction::IIdentifier& Identifier() const override { return identifier; }
    const std::string& StateName() const override { return stateName; }
    uint32_t DisciplinePointsOnOnUnlock() const override { return disciplinePointsOnOnUnlock; }
    Engine::Render::AnimatorController* VisualModel() const override { return visualModel; }
    Engine::Render::Sprite* Icon() const override { return icon; }
    int32_t Rank() const override { return rank; }
    Core::Data::ResourceData* DisciplinePointResource() const { return disciplinePointResource; }
    const std::vector<StudentRankRewardEditor>& Rewards() const { return rewards; }
    bool HaveRewards() const { return haveRewards; }
    // What the editor checks: a type with rewards has exactly three.
    bool RewardsAreValid() const { return haveRewards && rewards.size() == RewardCount; }

private:
    Framework::Core::Identifier identifier;
    std::string stateName;
    int32_t rank = 0;
    Core::Data::ResourceData* disciplinePointResource = nullptr;
    uint32_t disciplinePointsOnOnUnlock = 0;
    bool haveRewards = true;
    std::vector<StudentRankRewardEditor> rewards;
    Engine::Render::AnimatorController* visualModel = nullptr;
    Engine::Render::Sprite* icon = nullptr;
};

// The student types in ascending rank order, looked up by identifier.
class StudentTypeDatabase final : public Core::GenericDatabase<StudentTypeData*> {
public:
    template <class V>
    void Fields(V& v) {
        v("resources", resources);
    }
    bool TryGet(const Framework::Abstraction::IIdentifier& identifier, StudentTypeData*& result) const override {
        return GenericDatabase::TryGet(identifier, resources, result);
    }
    const std::vector<StudentTypeData*>& AllData() const override { return resources; }
    void SetTypes(std::vector<StudentTypeData*> types) { resources = std::move(types); }

private:
    std::vector<StudentTypeData*> resources;
};

}  // namespace Game::Student
