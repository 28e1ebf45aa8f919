#pragma once
// The save document: play time, date of the last save, one JSON text per record id, and the
// user the document belongs to.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/TimeSpan.h"

namespace Game::Abstraction {

class SaveGameData {
public:
    Engine::Core::TimeSpan playTime{};
    Engine::Core::DateTime saveDate{};
    // Record id to the record's JSON text. The save text lists the records in the order they
    // were first added, so this is a list of pairs rather than a hashed or sorted map; use
    // FindRecord and SetRecord to keep each id once.
    std::vector<std::pair<std::string, std::string>> data;
    // Absent until a user id is set (written as null).
    std::optional<std::string> userId;

    // The text of record id, or null.
    const std::string* FindRecord(const std::string& id) const {
        for (const auto& [key, text] : data) {
            if (key == id) return &text;
        }
        return nullptr;
    }
    // Replaces the text of an existing record in place, else appends the record.
    void SetRecord(const std::string& id, std::string json) {
        for (auto& [key, text] : data) {
            if (key == id) {
                text = std::move(json);
                return;
            }
        }
        data.emplace_back(id, std::move(json));
    }
};

}  // namespace Game::Abstraction
