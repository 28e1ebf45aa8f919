#pragma once
// What a data check found: violations (the data must change) and notes (worth knowing, not
// wrong), each under the name of the rule that found it.
#include <ostream>
#include <string>
#include <vector>

namespace Game::DataCheck {

struct Finding {
    std::string rule;
    std::string message;
};

class CheckReport {
public:
    void Violation(const std::string& rule, std::string message) { violations.push_back({rule, std::move(message)}); }
    void Note(const std::string& rule, std::string message) { notes.push_back({rule, std::move(message)}); }

    const std::vector<Finding>& Violations() const { return violations; }
    const std::vector<Finding>& Notes() const { return notes; }
    bool Passed() const { return violations.empty(); }
    // Violations of one rule, for tests.
    std::vector<std::string> Of(const std::string& rule) const;

    // One line per finding, then a summary line.
    void Print(std::ostream& out) const;

private:
    std::vector<Finding> violations;
    std::vector<Finding> notes;
};

}  // namespace Game::DataCheck
