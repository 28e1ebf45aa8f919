#pragma once
// The save service: initialise with the user id, load, save now or after a delay, save or
// restore one component's record by id, restore all records in priority order, pause saving,
// reset, last save date and play time.
#include <cctype>
#include <exception>
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/TimeSpan.h"
#include "Engine/Storage/JsonRecord.h"
#include "Engine/Storage/TextEncoding.h"

namespace Game::Abstraction {

class ISaveGame {
public:
    static constexpr std::string_view TypeName = "ISaveGame";
    virtual ~ISaveGame() = default;
    virtual void Initialize(const std::string& userId) = 0;
    // Sets the countdown to the next automatic save to delay seconds, whatever was left.
    virtual void SaveGame(float delay) = 0;
    virtual Engine::Core::Routine SaveGame() = 0;
    virtual Engine::Core::Routine LoadGame() = 0;

    // Records travel as JSON text in the storage forms (Engine/Storage/JsonRecord.h): a record
    // declares its members with a Save visitor; plain values (bool, integers, texts) are
    // their own JSON. Nothing reaches storage until the next save.
    template <class T>
    bool SaveState(const std::string& id, const T& state) {
        try {
            Engine::Storage::ToSaveJson(state, recordText, Engine::Storage::JsonOptions::Current());
        } catch (const std::exception& e) {
            ReportSaveFailure(id, e.what());
            return false;
        }
        return SaveStateJson(id, recordText);
    }
    // res is T's default value unless the record is present and readable. A record stored as
    // null reads as absent: false, and no message. An unreadable record is reported (the
    // service logs it) and reads as absent.
    template <class T>
    bool RestoreState(const std::string& id, T& res) {
        res = T{};
        std::string json;
        if (!RestoreStateJson(id, json)) return false;
        if constexpr (Engine::Storage::NullIsAbsent<T>) {
            if (IsNullText(json)) return false;
        }
        std::string error;
        if (Engine::Storage::FromSaveJson(json, res, &error)) return true;
        res = T{};
        ReportLoadFailure(id, error);
        return false;
    }
    // Stores json under id, replacing an older record of that id; false (and an error in the
    // log) for an empty id or text.
    virtual bool SaveStateJson(const std::string& id, const std::string& json) = 0;
    // The text of record id; false when there is none.
    virtual bool RestoreStateJson(const std::string& id, std::string& json) = 0;
    // A record that could not be made into text, or read from its text.
    virtual void ReportSaveFailure(const std::string& id, const std::string& message) {
        Engine::Core::Log::Error("Error while trying to save {0}, Error:{1}, Stack Trace:{2}", id, message,
                                 "ISaveGame.SaveState");
    }
    virtual void ReportLoadFailure(const std::string& id, const std::string& message) {
        Engine::Core::Log::Error("Error while trying to load {0}, {1}, Instance is valid:{2}", id,
                                 Engine::Storage::ForLog(message), "False");
    }

    virtual void RestoreAllState() = 0;
    // Saving stays held while any caller holds it; callers are counted by name.
    virtual void PauseSaveGame(bool isPaused, const std::string& caller) = 0;
    virtual Engine::Core::Routine ResetSave() = 0;
    virtual Engine::Core::DateTime LastSaveDate() const = 0;
    virtual Engine::Core::TimeSpan PlayTime() const = 0;

private:
    // Every record's text is made here and then copied into the document's record, which
    // keeps its room: a steady save allocates nothing for its records.
    std::string recordText;

    static bool IsNullText(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        return text == "null";
    }
};

}  // namespace Game::Abstraction
