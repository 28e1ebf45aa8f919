// The member templates of the save and remote-configuration contracts: they turn a typed value
// into text (the storage forms for saves, the record's own function for the remote
// configuration) and hand the text to the service.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Game/Abstraction/IOnlineServicesManager.h"
#include "Game/Abstraction/IRemoteConfig.h"
#include "Game/Abstraction/ISaveGame.h"

namespace SaveRecords {

// A record in the storage forms (its Save visitor) for the save templates, with a deliberately
// simple text of its own for the remote configuration; "bad" texts do not read back.
struct Counter {
    int value = 0;
    template <class V>
    void Save(V& v) {
        v("value", value);
    }
};
bool FromText(const std::string& json, Counter& out) {
    const std::string prefix = "{\"value\":";
    if (json.rfind(prefix, 0) != 0 || json.back() != '}') return false;
    out.value = std::stoi(json.substr(prefix.size()));
    return true;
}
bool ParseRemoteValue(const std::string& text, Counter& out) {
    return FromText(text, out);
}

}  // namespace SaveRecords

namespace Game::Abstraction {
namespace {

using SaveRecords::Counter;

class TextStore : public ISaveGame {
public:
    std::map<std::string, std::string> records;

    bool SaveStateJson(const std::string& id, const std::string& json) override {
        records[id] = json;
        return true;
    }
    bool RestoreStateJson(const std::string& id, std::string& json) override {
        const auto it = records.find(id);
        if (it == records.end()) return false;
        json = it->second;
        return true;
    }
    void Initialize(const std::string&) override {}
    void SaveGame(float) override {}
    Engine::Core::Routine SaveGame() override { return {}; }
    Engine::Core::Routine LoadGame() override { return {}; }
    void RestoreAllState() override {}
    void PauseSaveGame(bool, const std::string&) override {}
    Engine::Core::Routine ResetSave() override { return {}; }
    Engine::Core::DateTime LastSaveDate() const override { return {}; }
    Engine::Core::TimeSpan PlayTime() const override { return {}; }
};

TEST(SaveGameTemplatesTest, RecordRoundTripsThroughItsText) {
    TextStore store;
    EXPECT_TRUE(store.SaveState("Counter", Counter{42}));
    EXPECT_EQ(store.records.at("Counter"), "{\"value\":42}");
    Counter restored{7};
    EXPECT_TRUE(store.RestoreState("Counter", restored));
    EXPECT_EQ(restored.value, 42);
}

// A missing or unreadable record leaves the default value, not what the caller held.
TEST(SaveGameTemplatesTest, MissingOrUnreadableRecordGivesTheDefault) {
    TextStore store;
    store.records["Broken"] = "{\"value\":";
    for (const char* id : {"Missing", "Broken"}) {
        Counter restored{7};
        EXPECT_FALSE(store.RestoreState(id, restored)) << id;
        EXPECT_EQ(restored.value, 0) << id;
    }
}

class TextConfig : public IRemoteConfig, public IOnlineServicesManager {
public:
    std::map<std::string, std::string> values;

    bool TryGetValue(const std::string& key, std::string& value) override { return Find(key, value); }
    bool TryGetValue(const std::string& key, int32_t& value) override {
        std::string text;
        value = Find(key, text) ? std::stoi(text) : 0;
        return !text.empty();
    }
    bool TryGetRemoteConfigText(const std::string& key, std::string& value) override { return Find(key, value); }
    Engine::Core::Event<>& ConfigUpdated() override { return updated; }
    bool IsReady() const override { return true; }
    Engine::Core::Task<void> Initialize() override { return Engine::Core::Task<void>::FromResult(); }

private:
    bool Find(const std::string& key, std::string& value) const {
        const auto it = values.find(key);
        value = it == values.end() ? std::string() : it->second;
        return it != values.end();
    }
    Engine::Core::Event<> updated;
};

TEST(RemoteConfigTemplatesTest, TypedValueIsParsedFromTheText) {
    TextConfig config;
    config.values["counter"] = "{\"value\":5}";
    config.values["broken"] = "five";
    IRemoteConfig& remote = config;
    IOnlineServicesManager& online = config;

    Counter fromRemote;
    EXPECT_TRUE(remote.TryGetValue("counter", fromRemote));
    EXPECT_EQ(fromRemote.value, 5);
    Counter fromOnline;
    EXPECT_TRUE(online.TryGetRemoteConfig("counter", fromOnline));
    EXPECT_EQ(fromOnline.value, 5);

    for (const char* key : {"missing", "broken"}) {
        Counter a{9};
        Counter b{9};
        EXPECT_FALSE(remote.TryGetValue(key, a)) << key;
        EXPECT_FALSE(online.TryGetRemoteConfig(key, b)) << key;
        EXPECT_EQ(a.value, 0) << key;
        EXPECT_EQ(b.value, 0) << key;
    }
}

// Texts and 32-bit integers take the contract's own overloads, not the template.
TEST(RemoteConfigTemplatesTest, TextAndIntegerUseTheVirtualOverloads) {
    TextConfig config;
    config.values["discount"] = "12";
    IRemoteConfig& remote = config;
    std::string text;
    int32_t number = 0;
    EXPECT_TRUE(remote.TryGetValue("discount", text));
    EXPECT_EQ(text, "12");
    EXPECT_TRUE(remote.TryGetValue("discount", number));
    EXPECT_EQ(number, 12);
}

}  // namespace
}  // namespace Game::Abstraction
