/*
 * Tests the students' authored data and turns each breach into a line of text that names the
 * asset, field and index at fault. The Check functions are plain rules: they take data, touch no
 * world and return their findings, an empty list meaning none. RegisterStudentChecks wraps them in
 * named rules that look up the world or the assets, call them and pass their findings to the
 * report. It also hands the checker the stretches of map that students walk. A rule that lacks
 * what it needs ends early, so one missing object does not set off a string of follow-up reports.
 */
#include "Game/Student/StudentChecks.h"

#include <fmt/format.h>

#include <set>

#include "Game/Map/WorldData.h"
#include "Game/Student/StudentManager.h"
#include "Game/Student/StudentSpawnIntervalManager.h"
#include "Game/Student/StudentTypeManager.h"
#include "Game/Student/Visuals/StudentVisualsPool.h"

namespace Game::Student {

using DataCheck::Leg;
using Engine::Core::Vec3Int;

// The rules run independently and collect their findings, so one call can report several breaches
// of the same asset.
std::vector<std::string> CheckEnrolment(const StudentSpawnData& data) {
    std::vector<std::string> out;
    const std::string name = data.AssetName();
    if (!data.CostResource()) out.push_back(name + ": no costResource");
    const auto& promotions = data.Promotions();
    // The enrolment screen and the student-rush button count on exactly these four: three
    // bought (indices 0 to 2) and the last paid by an advert.
    if (promotions.size() != 4) out.push_back(name + ": " + std::to_string(promotions.size()) + " promotions, not 4");
    // Holds the titles met so far. Of two promotions sharing a title only the later one is
    // reported, because the first was inserted without conflict.
    std::set<std::string> titles;
    for (size_t i = 0; i < promotions.size(); ++i) {
        const auto& p = promotions[i];
        const std::string at = name + " promotions[" + std::to_string(i) + "] \"" + p.Title() + "\"";
        // Indices 0 to 2 must cost something and index 3 must cost nothing. Entries beyond these
        // have no cost rule, but the size test above has already reported the list.
        if (i < 3 && p.Cost() == 0) out.push_back(at + ": costs nothing, but only the last is paid by an advert");
        if (i == 3 && p.Cost() != 0) out.push_back(at + ": the last promotion is paid by an advert and costs 0");
        // Its countdown shows minutes and seconds only.
        if (!(p.Duration() > 0 && p.Duration() < 3600))
            out.push_back(at + ": lasts " + fmt::format("{}", p.Duration()) + " s, not under an hour");
        if (p.Bonus() <= 0) out.push_back(at + ": adds no students");
        // The title keys the save and the bank reason.
        if (p.Title().empty() || !titles.insert(p.Title()).second)
            out.push_back(at + ": its title is empty or not unique");
    }
    // The default is an index into the promotions, so 2 is the third one, the last of those that
    // are bought.
    if (data.DefaultPromotion() != 2)
        out.push_back(name + ": the default promotion is " + std::to_string(data.DefaultPromotion()) + ", not 2");
    // Starting from 0 makes the first level bring more than nothing. Each level is compared with
    // its direct predecessor, even a faulty one: for 2, 5, 5, 6 only index 2 is reported.
    float previous = 0;
    for (size_t i = 0; i < data.LevelData().size(); ++i) {
        const auto& level = data.LevelData()[i];
        const std::string at = name + " levelData[" + std::to_string(i) + "]";
        if (level.cost == 0) out.push_back(at + ": costs nothing");
        if (level.value <= previous) out.push_back(at + ": brings no more students per minute than the level before");
        previous = level.value;
    }
    // Starting below 0 lets the first tier have the threshold 0. For 0, 50, 50, 101 the third tier
    // is reported for not rising and the fourth for passing 100.
    int32_t threshold = -1;
    for (size_t i = 0; i < data.EvaluationBuffs().size(); ++i) {
        const auto& tier = data.EvaluationBuffs()[i];
        const std::string at = name + " evaluationBuffData[" + std::to_string(i) + "]";
        if (tier.evaluationThreshold <= threshold || tier.evaluationThreshold > 100)
            out.push_back(at + ": thresholds rise from 0 to 100 percent");
        if (tier.bonus < 0) out.push_back(at + ": a negative bonus");
        threshold = tier.evaluationThreshold;
    }
    return out;
}

// The order of the list matters: position decides whether a type may carry rewards, and ranks must
// rise strictly along it. Passing 0 for mainRooms turns off the comparison with the rooms.
std::vector<std::string> CheckStudentTypes(const std::vector<StudentTypeData*>& types, size_t mainRooms) {
    std::vector<std::string> out;
    if (types.empty()) return {"the student types are missing"};
    std::set<int32_t> hashes;
    // One below the lowest valid rank, so a first type of rank 0 counts as ascending.
    int32_t rank = -1;
    for (size_t i = 0; i < types.size(); ++i) {
        const auto* t = types[i];
        if (!t) {
            out.push_back("types[" + std::to_string(i) + "] is missing");
            // A gap leaves rank untouched, so the next type is compared with the last one present.
            // The positions of the later types still count the gap.
            continue;
        }
        const std::string at = t->AssetName();
        if (i == 0 && t->Rank() != 0) out.push_back(at + ": the first type starts at rank 0");
        if (t->Rank() <= rank) out.push_back(at + ": the types are not in ascending rank order");
        rank = t->Rank();
        // The hashes must differ, not just the identifiers: two different identifiers with the
        // same hash are reported too, at the later type.
        if (!hashes.insert(t->Identifier().Hash()).second) out.push_back(at + ": its identifier's hash is taken");
        // The students tab shows the types from the third on, with their three rewards each.
        if (i < 2 && t->HaveRewards()) out.push_back(at + ": the first two types carry no rewards");
        if (i >= 2 && !t->RewardsAreValid())
            out.push_back(at + ": a type from the third on carries exactly three rewards");
        // Restarts for each type, so its first reward must need more than 0 experience.
        // Requirements of 100, 300, 300 are reported at index 2, since equal steps do not rise.
        uint32_t xp = 0;
        for (size_t r = 0; r < t->Rewards().size(); ++r) {
            const auto& reward = t->Rewards()[r];
            if (reward.XpRequirement() <= xp)
                out.push_back(at + " rewards[" + std::to_string(r) + "]: the experience needed must rise");
            xp = reward.XpRequirement();
            if (reward.Resources().empty()) out.push_back(at + " rewards[" + std::to_string(r) + "]: pays nothing");
            for (const auto& res : reward.Resources())
                if (!res.Resource() || res.Amount() == 0)
                    out.push_back(at + " rewards[" + std::to_string(r) + "]: a resource without an amount");
        }
        // A type that grants no points needs no resource for them.
        if (t->DisciplinePointsOnOnUnlock() > 0 && !t->DisciplinePointResource())
            out.push_back(at + ": pays discipline points of no resource");
    }
    // The last entry may be a gap, which the loop has already reported, hence the null test. With
    // 8 main rooms a last rank of 7 is reported and 8 passes.
    if (mainRooms > 0 && types.back() && static_cast<size_t>(types.back()->Rank()) < mainRooms)
        out.push_back(types.back()->AssetName() + ": the last type's rank " + std::to_string(types.back()->Rank()) +
                      " is below the " + std::to_string(mainRooms) + " main rooms");
    return out;
}

std::vector<std::string> CheckStudentLooks(const std::vector<StudentTypeData*>& types) {
    std::vector<std::string> out;
    // Gaps are passed over here because CheckStudentTypes reports them.
    for (const auto* t : types)
        if (t && !t->VisualModel()) out.push_back(t->AssetName() + ": no look (visualModel)");
    return out;
}

std::vector<std::string> CheckStudentVisuals(const Visuals::StudentVisualsPool* pool, const Dog::DogVisual* dog,
                                             int32_t maxStudentAmount) {
    std::vector<std::string> out;
    // Without a pool the remaining rules are not tried, so this is then the only finding.
    if (!pool) return {std::string("no StudentVisualsPool \"") + Visuals::StudentVisualsPool::PoolName + "\""};
    // Both sizes must reach the maximum; for 200 students a capacity of 200 with a maximum size of
    // 150 is still reported.
    if (pool->DefaultCapacity() < maxStudentAmount || pool->MaxSize() < maxStudentAmount)
        out.push_back(fmt::format("StudentVisualsPool: defaultCapacity {} and maxSize {} must reach maxStudentAmount {}",
                                  pool->DefaultCapacity(), pool->MaxSize(), maxStudentAmount));
    if (!dog) {
        out.push_back("StudentVisuals template: no DogVisual");
        return out;
    }
    const auto& progression = dog->Progression();
    // The picture appears at the first threshold and the dog makes mess from ActiveRank, so the
    // two must be equal: a later threshold would let an unseen dog make mess.
    if (progression.empty() || progression.front() != Dog::StudentDog::ActiveRank)
        out.push_back(fmt::format("DogVisual progression: starts at rank {}", Dog::StudentDog::ActiveRank));
    // Equal neighbours count as a breach: 7, 15, 15 is reported at index 2. Starting at 1 keeps
    // the look back inside the list, and an empty list skips the loop.
    for (size_t i = 1; i < progression.size(); ++i)
        if (progression[i] <= progression[i - 1])
            out.push_back("DogVisual progression[" + std::to_string(i) + "]: the thresholds do not ascend");
    return out;
}

// The limits themselves are allowed: 100 and 500 students pass, as do spawn rates of 1 and 60.
std::vector<std::string> CheckGameplay(const Core::Data::GameplayData& g) {
    std::vector<std::string> out;
    if (g.MaxStudentAmount() < 100 || g.MaxStudentAmount() > 500)
        out.push_back("maxStudentAmount " + std::to_string(g.MaxStudentAmount()) + " lies outside 100 to 500");
    if (g.StudentSpawnInterval() < 1 || g.StudentSpawnInterval() > 60)
        out.push_back("studentSpawnInterval (students per minute) lies outside 1 to 60");
    if (g.StudentBaseMovementSpeed() <= 0) out.push_back("studentBaseMovementSpeed is not above 0");
    return out;
}

// The lambdas capture nothing and fetch everything from the context they are given, so they depend
// on no state of this function.
void RegisterStudentChecks(DataCheck::DataChecker& checker) {
    checker.AddLegs("students", [](DataCheck::DataCheckContext& data, std::vector<Leg>& legs) {
        const auto& world = Map::WorldData::Of(data);
        auto* students = world.Find<StudentManager>();
        if (!students) return;
        auto walk = [&](const std::vector<Vec3Int>& cells, const char* field) {
            // Turns a path into its consecutive pairs: three cells give the legs 0 to 1 and 1 to
            // 2. Writing the bound as i + 1 < size keeps an empty path from wrapping the unsigned
            // size below zero.
            for (size_t i = 0; i + 1 < cells.size(); ++i)
                legs.push_back({cells[i], cells[i + 1],
                                std::string("StudentManager ") + field + "[" + std::to_string(i) + "] to [" +
                                    std::to_string(i + 1) + "]"});
        };
        walk(students->SpawnPath(), "spawnPath");
        walk(students->ExitPath(), "exitPath");
        // A new student walks from the spawn path's end to the first main room's queue.
        const auto mains = world.plan.MainRooms();
        // The joining leg needs both ends. An empty spawn path is reported by the rule below, so
        // here the leg is just left out.
        if (!students->SpawnPath().empty() && !mains.empty() && mains.front()->queueEntrance)
            legs.push_back({students->SpawnPath().back(), *mains.front()->queueEntrance,
                            "StudentManager spawnPath's end to the queue of " + mains.front()->name});
    });
    checker.AddRule("students", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        // With no scene there is nothing to search, and reporting each manager as absent would
        // only mislead.
        if (!world.scene) return;
        auto* students = world.Find<StudentManager>();
        // Ends the rule, since the path tests that follow read through this pointer.
        if (!students) return report.Violation("students", world.source + " holds no StudentManager");
        if (students->SpawnPath().empty()) report.Violation("students", "StudentManager spawnPath is empty");
        if (students->ExitPath().empty()) report.Violation("students", "StudentManager exitPath is empty");
        // Cells are only tested against a world that loaded properly; otherwise every cell could
        // be reported for a fault that lies in the map.
        if (world.Ok())
            for (const auto* field : {"spawnPath", "exitPath"}) {
                const auto& cells = std::string(field) == "spawnPath" ? students->SpawnPath() : students->ExitPath();
                for (size_t i = 0; i < cells.size(); ++i)
                    if (!world.Walkable(cells[i]))
                        report.Violation("students", std::string("StudentManager ") + field + "[" + std::to_string(i) +
                                                         "] " + cells[i].ToString() + " is not a walkable cell");
            }
        if (!world.Find<StudentSpawnIntervalManager>())
            report.Violation("students", world.source + " holds no StudentSpawnIntervalManager");
        if (!world.Find<StudentTypeManager>())
            report.Violation("students", world.source + " holds no StudentTypeManager");
    });
    checker.AddRule("enrolment", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        std::vector<StudentSpawnData*> all;
        data.Assets().FindAll(all);
        // The loop below would pass silently over an empty list, so the absence of the asset needs
        // its own report.
        if (all.empty()) report.Violation("enrolment", "no StudentSpawnData asset");
        for (auto* d : all)
            for (auto& v : CheckEnrolment(*d)) report.Violation("enrolment", v);
    });
    checker.AddRule("student types", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        auto* types = world.Find<StudentTypeManager>();
        // The students rule reports a missing type manager when there is a scene, so this one
        // stays quiet.
        if (!types) return;
        for (auto& v : CheckStudentTypes(types->Database().AllData(), world.plan.MainRooms().size()))
            report.Violation("student types", "StudentTypeManager studentTypeDatabase: " + v);
    });
    checker.AddRule("student pictures", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        if (!world.scene) return;
        if (auto* types = world.Find<StudentTypeManager>())
            for (auto& v : CheckStudentLooks(types->Database().AllData()))
                report.Violation("student pictures", "StudentTypeManager studentTypeDatabase: " + v);
        std::vector<Core::Data::GameplayData*> gameplay;
        data.Assets().FindAll(gameplay);
        // Only the first gameplay asset counts. Without one the required size falls to 0, so the
        // pool is not blamed for a maximum that nobody stated.
        const int32_t most = gameplay.empty() || !gameplay.front() ? 0 : gameplay.front()->MaxStudentAmount();
        for (auto& v : CheckStudentVisuals(world.Find<Visuals::StudentVisualsPool>(), world.Find<Dog::DogVisual>(), most))
            report.Violation("student pictures", world.source + ": " + v);
    });
    checker.AddRule("gameplay", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        std::vector<Core::Data::GameplayData*> all;
        data.Assets().FindAll(all);
        // Each gameplay asset is judged separately, and its name in the message tells which one
        // broke the rule.
        for (auto* g : all)
            for (auto& v : CheckGameplay(*g)) report.Violation("gameplay", g->AssetName() + ": " + v);
    });
}

}  // namespace Game::Student
