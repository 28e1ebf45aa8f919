#pragma once
// The save document: play time, date of the last save, one JSON text per record id, and the
// user the document belongs to. Its JSON members are playTime, saveDate, data and userId, in
// that order; data is an object whose member names are the record ids and whose values are
// the records' texts as JSON strings.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/TimeSpan.h"
#include "Engine/Storage/JsonRecord.h"

namespace Game::Abstraction {

class SaveGameData {
public:
    using Records = std::vector<std::pair<std::string, std::string>>;

    Engine::Core::TimeSpan playTime{};
    Engine::Core::DateTime saveDate{};
    // Record id to the record's JSON text. The save text lists the records in the order they
    // were first added, so this is a list of pairs rather than a hashed or sorted map; use
    // FindRecord and SetRecord to keep each id once.
    Records data;
    // Absent until a user id is set (written as null).
    std::optional<std::string> userId;

    // The text of record id, or null.
    const std::string* FindRecord(std::string_view id) const {
        const size_t at = Find(id);
        return at < data.size() ? &data[at].second : nullptr;
    }
    // Replaces the text of an existing record in place (in the room it has, so a steady save
    // allocates nothing), else appends the record.
    void SetRecord(std::string_view id, std::string_view json) {
        if (const size_t at = Find(id); at < data.size())
            data[at].second.assign(json);
        else
            data.emplace_back(id, json);
    }

    // The record list as the JSON object it is written as (see JsonValue below).
    struct RecordsObject {
        Records* records;
    };
    template <class V>
    void Save(V& v) {
        RecordsObject records{&data};
        v("playTime", playTime)("saveDate", saveDate)("data", records)("userId", userId);
    }

    bool operator==(const SaveGameData& o) const {
        return playTime == o.playTime && saveDate.Ticks() == o.saveDate.Ticks() &&
               saveDate.Kind() == o.saveDate.Kind() && data == o.data && userId == o.userId;
    }

private:
    // The index of record id, or data.size(). A save writes the records in the same order
    // every time, so the search starts after the record found last and ends at once.
    size_t Find(std::string_view id) const {
        const size_t n = data.size();
        for (size_t i = 0; i < n; ++i) {
            const size_t at = (next + i) % n;
            if (data[at].first == id) {
                next = at + 1;
                return at;
            }
        }
        return n;
    }
    mutable size_t next = 0;
};

}  // namespace Game::Abstraction

// The records as a JSON object in list order. A parsed object already holds each member name
// once (a repeated name keeps its first place and its last value), so reading needs no check
// for repeated ids.
template <>
struct Engine::Storage::JsonValue<Game::Abstraction::SaveGameData::RecordsObject> {
    using RecordsObject = Game::Abstraction::SaveGameData::RecordsObject;
    static Json Write(const RecordsObject& value, const JsonOptions&) {
        Json j = Json::object();
        auto& members = j.get_ref<Json::object_t&>();
        members.reserve(value.records->size());
        for (const auto& [id, text] : *value.records) members.emplace_back(id, Json(text));
        return j;
    }
    static void WriteText(std::string& out, const RecordsObject& value, const JsonOptions& options) {
        out += '{';
        bool first = true;
        for (const auto& [id, text] : *value.records) {
            AppendJsonMemberName(out, id, first, options.charset);
            first = false;
            AppendJsonString(out, text, options.charset);
        }
        out += '}';
    }
    static void Read(const Json& j, RecordsObject& out, const JsonOptions&) {
        out.records->clear();
        if (j.is_null()) return;
        if (!j.is_object()) FailRead(j, "an object");
        const auto& members = j.get_ref<const Json::object_t&>();
        out.records->reserve(members.size());
        for (const auto& [id, text] : members) {
            if (!text.is_string()) {
                JsonReadError error(fmt::format("expected a string, found {}", JsonTypeName(text)));
                error.Enter(fmt::format("[\"{}\"]", id));
                throw error;
            }
            out.records->emplace_back(id, text.get_ref<const std::string&>());
        }
    }
};
