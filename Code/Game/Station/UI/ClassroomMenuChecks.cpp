/*
 * Checks classroom data against what the classroom menu can show and what the game can price. The
 * registered rule gathers the rooms, placeholder resources and convertible resources from the
 * world, then checks each distinct classroom once, and its teacher if it has one. The check
 * functions return their findings as messages, an empty list meaning none, and the rule alone
 * writes them to the report.
 */
#include "Game/Station/UI/ClassroomMenuChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Game/Components/ResourceConvertor.h"
#include "Game/Core/RewardValue.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/StationChecks.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Station/UI/ClassroomPassiveUpgradeUI.h"
#include "Game/Station/UI/SameResource.h"
#include "Game/Station/UI/TeacherUpgradeUI.h"

namespace Game::Station::UI {

namespace {

// Compares through SameResource, as the level row does for transactions, so both agree on which
// resources match.
bool Listed(const Abstraction::IResource* r, const std::vector<const Abstraction::IResource*>& list) {
    return std::any_of(list.begin(), list.end(), [r](const Abstraction::IResource* x) { return SameResource(r, x); });
}

std::string NameOf(const Abstraction::IResource* r) { return r ? r->Identifier().Id() : std::string("none"); }

}  // namespace

std::vector<std::string> CheckPassiveUpgrades(const Data::ClassroomData& data) {
    std::vector<std::string> out;
    const size_t count = data.ClassUpgrade().PassiveUpgrades().size();
    // A count equal to ItemCount still fits; one more is reported.
    if (count > ClassroomPassiveUpgradeUI::ItemCount)
        out.push_back(fmt::format("{}: {} passive upgrades, the classroom menu shows at most {}", data.Name(), count,
                                  ClassroomPassiveUpgradeUI::ItemCount));
    return out;
}

std::vector<std::string> CheckTeacher(const std::string& room, const Progression::Teacher::TeacherTemplate& teacher,
                                      const std::vector<const Abstraction::IResource*>& placeholders,
                                      const std::vector<const Abstraction::IResource*>& convertible) {
    std::vector<std::string> out;
    const auto& levels = teacher.Levels();
    // More attributes than the tab shows and fewer are both reported.
    if (levels.size() != TeacherUpgradeUI::AttributeCount)
        out.push_back(fmt::format("{}: its teacher lists {} attributes, the teacher tab shows {}", room, levels.size(),
                                  TeacherUpgradeUI::AttributeCount));
    for (size_t i = 0; i < levels.size(); ++i) {
        try {
            // Called for its exception alone: an unknown type throws out_of_range, which becomes a
            // message, and the loop goes on to the next attribute.
            levels[i].GetLabel();
        } catch (const std::out_of_range&) {
            // Attributes are numbered from 1 in the message, so index 0 reads as attribute 1.
            out.push_back(fmt::format("{}: its teacher's attribute {} has an unknown type ({})", room, i + 1,
                                      static_cast<int32_t>(levels[i].type)));
        }
    }
    const struct {
        const char* what;
        const Abstraction::IResource* resource;
    } prices[] = {{"coins", teacher.CostResource()}, {"fragments", teacher.FragmentResource()}};
    for (const auto& p : prices) {
        if (!p.resource) {
            out.push_back(fmt::format("{}: its teacher has no {} resource", room, p.what));
            // A missing resource gets this one message and skips the two list tests.
            continue;
        }
        if (Listed(p.resource, placeholders))
            out.push_back(fmt::format("{}: its teacher's {} are priced in the placeholder {}, which no balance holds",
                                      room, p.what, NameOf(p.resource)));
        // Independent of the test above, so one resource can give two messages: a placeholder that
        // is also not convertible.
        if (!Listed(p.resource, convertible))
            out.push_back(fmt::format("{}: its teacher's {} ({}) have no item in the resource conversion", room, p.what,
                                      NameOf(p.resource)));
    }
    return out;
}

void RegisterClassroomMenuChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("classroom menu", [](DataCheck::DataCheckContext& context, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(context);
        auto* manager = world.Find<StudentStationManager>();
        if (!manager) return;
        std::vector<const Abstraction::IResource*> placeholders, convertible;
        if (auto* rewards = world.Find<Core::RewardValue>())
            for (auto* r : rewards->PlaceholderFragments()) placeholders.push_back(r);
        // Without a convertor the list stays empty, and each teacher resource is then reported as
        // having no item; without rewards, the placeholder test finds nothing.
        if (auto* convertor = world.Find<Components::ResourceConvertor>())
            for (const auto& item : convertor->ConversionItems()) convertible.push_back(item.Resource);
        const StationSetup setup = SetupOf(*manager);
        std::set<const Data::StudentStationData*> done;
        for (const auto& list : {setup.mainRooms, setup.sideRooms})
            for (auto* d : list) {
                auto* classroom = dynamic_cast<const Data::ClassroomData*>(d);
                // Other kinds of room are passed over, and the set keeps a classroom listed more
                // than once, say as both a main and a side room, from being reported twice.
                if (!classroom || !done.insert(d).second) continue;
                for (auto& v : CheckPassiveUpgrades(*classroom)) report.Violation("classroom menu", v);
                if (auto* teacher = classroom->TeacherTemplate())
                    for (auto& v : CheckTeacher(classroom->Name(), *teacher, placeholders, convertible))
                        report.Violation("classroom menu", v);
            }
    });
}

}  // namespace Game::Station::UI
