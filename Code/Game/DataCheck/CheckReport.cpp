/*
 * Filters and prints the findings of the data checks; violations alone decide whether the summary
 * says the data passed.
 */
#include "Game/DataCheck/CheckReport.h"

namespace Game::DataCheck {

std::vector<std::string> CheckReport::Of(const std::string& rule) const {
    std::vector<std::string> out;
    for (const auto& v : violations)
        if (v.rule == rule) out.push_back(v.message);
    return out;
}

void CheckReport::Print(std::ostream& out) const {
    for (const auto& n : notes) out << "note: " << n.rule << ": " << n.message << "\n";
    for (const auto& v : violations) out << "violation: " << v.rule << ": " << v.message << "\n";
    // With no violations and two notes the last line reads "The data passed every check (2
    // notes)".
    out << (violations.empty() ? "The data passed every check" : std::to_string(violations.size()) + " violations")
        << " (" << notes.size() << " notes)\n";
}

}  // namespace Game::DataCheck
