#pragma once
// What the game-service tests share (gold frenzy, ad gold, settings, conversion, gift and
// pre-registration): a few resources as data assets, the real bank behind a service component
// with a log of what it performed, and a world
// (simulated clock, temporary player folder) the services are built in.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Components/Bank.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/Support/FakeAdManager.h"
#include "Game/Support/FakeDateManager.h"
#include "Game/Support/FakeSaveGame.h"

namespace ServiceTests {

using Game::Abstraction::BankTransaction;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::TransactionSource;
using Game::Core::Data::ResourceData;
using PersistenceTests::SetField;
using PersistenceTests::World;

inline constexpr const char* Resources = R"({"assets": [
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold", "crossRegion": true},
  {"type": "ResourceData", "name": "Gems", "identifier": "gems", "resourceName": "Gems", "crossRegion": true},
  {"type": "ResourceData", "name": "Biscuits", "identifier": "biscuits", "resourceName": "Biscuits"},
  {"type": "ResourceData", "name": "Coins", "identifier": "coins", "resourceName": "Coins"},
  {"type": "ResourceData", "name": "Ball", "identifier": "ball", "resourceName": "Ball"}
]})";

// The real bank as the scene's IBank, with every performed transaction written down as
// "<value> <resource> <reason> <source>[ major]" and setters for balances.
class BankService final : public Framework::Core::BaseComponent<Game::Abstraction::IBank> {
public:
    Game::Components::Bank bank;
    std::vector<std::string> performed;

    Game::Abstraction::IBank* GetModel() override { return &bank; }
    void Set(Game::Abstraction::IResource* r, uint64_t value) {
        auto balances = bank.Balances();
        balances[r->Identifier().Hash()] = value;
        bank.LoadData(balances);
    }
    uint64_t Get(Game::Abstraction::IResource* r) { return bank.GetResource(r); }
    bool Charge(Game::Abstraction::IResource* r, uint64_t value, TransactionSource source = TransactionSource::Core,
                const std::string& reason = "Test") {
        return bank.TryPerformTransaction(BankTransaction(r, value, BankTransactionType::Charge, source, reason, false));
    }

protected:
    void OnCreated() override {
        connection = bank.TransactionPerformed().Connect([this](const BankTransaction& t, uint64_t) {
            performed.push_back(std::to_string(t.Value()) + " " + t.Resource()->Identifier().Id() + " " + t.Reason() +
                                " " + Source(t.Source()) + (t.Major() ? " major" : ""));
        });
    }

private:
    static std::string Source(TransactionSource s) {
        switch (s) {
            case TransactionSource::Shop: return "Shop";
            case TransactionSource::Core: return "Core";
            case TransactionSource::MiniGames: return "MiniGames";
            case TransactionSource::Modals: return "Modals";
            case TransactionSource::SideFeatures: return "SideFeatures";
        }
        return "?";
    }
    Engine::Core::Connection connection;
};

using TestAdManager = GameTestSupport::FakeAdManagerService;

// The resources of the tests, looked up by asset name.
struct ServiceAssets {
    std::unique_ptr<Engine::Assets::AssetDatabase> assets = CoreTests::LoadAssets(Resources);
    ResourceData* Get(const char* name) const { return assets->Find<ResourceData>(name); }
    ResourceData* gold = Get("Gold");
    ResourceData* gems = Get("Gems");
    ResourceData* biscuits = Get("Biscuits");
    ResourceData* coins = Get("Coins");
    ResourceData* ball = Get("Ball");
};

}  // namespace ServiceTests
