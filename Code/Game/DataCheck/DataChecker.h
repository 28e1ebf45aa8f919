#pragma once
// The consistency check of the shipped data (academy --check-data). Features register rules
// with the checker; each rule reports every violation it finds, naming where it is. Walking
// actors' legs have their own list: features add the legs they make walk (leg sources run
// before the rules), and the map's rule walks them all with the game's path finder.
//
//   void RegisterStationChecks(DataChecker& checker) {
//       checker.AddLegs("station paths", [](DataCheckContext& data, std::vector<Leg>& legs) { ... });
//       checker.AddRule("stations", [](DataCheckContext& data, CheckReport& report) { ... });
//   }
//
// and one line in RegisterGameRules (DataChecks.cpp) calls it.
#include <functional>
#include <string>
#include <vector>

#include "Game/DataCheck/CheckReport.h"
#include "Game/DataCheck/DataCheckContext.h"

namespace Game::DataCheck {

class DataChecker {
public:
    using Rule = std::function<void(DataCheckContext& data, CheckReport& report)>;
    using LegSource = std::function<void(DataCheckContext& data, std::vector<Leg>& legs)>;

    void AddRule(std::string name, Rule rule);
    void AddLegs(std::string name, LegSource source);

    // Every leg source in order (their legs go to data.Legs()), then every rule in order. A rule
    // or source that throws reports the exception as a violation of its own and the rest go on.
    CheckReport Run(DataCheckContext& data) const;

private:
    struct Named {
        std::string name;
        Rule rule;
    };
    struct NamedLegs {
        std::string name;
        LegSource source;
    };
    std::vector<NamedLegs> legSources;
    std::vector<Named> rules;
};

}  // namespace Game::DataCheck
