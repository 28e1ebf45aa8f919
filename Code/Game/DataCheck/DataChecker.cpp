/*
 * Runs the registered leg sources and then the rules over one context, gathering their findings in
 * one report.
 */
#include "Game/DataCheck/DataChecker.h"

#include <exception>

namespace Game::DataCheck {

void DataChecker::AddRule(std::string name, Rule rule) {
    rules.push_back({std::move(name), std::move(rule)});
}

void DataChecker::AddLegs(std::string name, LegSource source) {
    legSources.push_back({std::move(name), std::move(source)});
}

CheckReport DataChecker::Run(DataCheckContext& data) const {
    CheckReport report;
    auto guarded = [&](const std::string& name, const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            // Findings a rule reported before it threw stay in the report.
            report.Violation(name, e.what());
        }
    };
    // Run does not empty data.Legs() first, so a context run twice still holds the legs of the
    // first run.
    for (const auto& s : legSources) guarded(s.name, [&] { s.source(data, data.Legs()); });
    for (const auto& r : rules) guarded(r.name, [&] { r.rule(data, report); });
    return report;
}

}  // namespace Game::DataCheck
