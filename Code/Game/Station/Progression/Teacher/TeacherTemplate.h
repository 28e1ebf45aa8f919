#pragma once
// A classroom's teacher: hired and levelled with coins and fragments, its attributes in the
// order they start.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/ObjectTemplate.h"
#include "Engine/Render/Sprite.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/Progression/Teacher/TeacherLevel.h"

namespace Game::Station::Progression::Teacher {

class TeacherTemplate final : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("teacherName", teacherName)("icon", icon)("bodyIcon", bodyIcon)("resource", resource)("cost", cost)(
            "costStep", costStep)("fragmentResource", fragmentResource)("fragmentCost", fragmentCost)(
            "fragmentCostStep", fragmentCostStep)("levels", levels)("visuals", visuals)("visualsInactive", visualsInactive);
    }

    // (coins, fragments) of a level: the base price for levels 0 and 1, one step more for each
    // level after.
    std::pair<uint64_t, uint64_t> GetCost(int32_t level) const;

    const std::string& Name() const { return teacherName; }
    Engine::Render::Sprite* Icon() const { return icon; }
    Engine::Render::Sprite* BodyIcon() const { return bodyIcon; }
    Core::Data::ResourceData* CostResource() const { return resource; }
    Core::Data::ResourceData* FragmentResource() const { return fragmentResource; }
    uint32_t Cost() const { return cost; }
    uint32_t FragmentCost() const { return fragmentCost; }
    const std::vector<TeacherLevel>& Levels() const { return levels; }
    // The hired teacher's picture (a TeacherVisual on its root) and the placeholder's before the
    // hire (a TeacherVisualInactive); either may be null.
    Engine::Assets::ObjectTemplate* Visuals() const { return visuals; }
    Engine::Assets::ObjectTemplate* VisualsInactive() const { return visualsInactive; }

    void Set(Core::Data::ResourceData* coins, uint32_t price, uint32_t step, Core::Data::ResourceData* fragments,
             uint32_t fragmentPrice, uint32_t fragmentStep, std::vector<TeacherLevel> attributes) {
        resource = coins;
        cost = price;
        costStep = step;
        fragmentResource = fragments;
        fragmentCost = fragmentPrice;
        fragmentCostStep = fragmentStep;
        levels = std::move(attributes);
    }

private:
    std::string teacherName;
    Engine::Render::Sprite* icon = nullptr;
    Engine::Render::Sprite* bodyIcon = nullptr;
    Core::Data::ResourceData* resource = nullptr;
    uint32_t cost = 0;
    uint32_t costStep = 0;
    Core::Data::ResourceData* fragmentResource = nullptr;
    uint32_t fragmentCost = 0;
    uint32_t fragmentCostStep = 0;
    std::vector<TeacherLevel> levels;
    Engine::Assets::ObjectTemplate* visuals = nullptr;
    Engine::Assets::ObjectTemplate* visualsInactive = nullptr;
};

}  // namespace Game::Station::Progression::Teacher
