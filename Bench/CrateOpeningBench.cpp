// The supply crate opening on the shipped game: a frame of the overlay while it opens a crate
// (its tweens stepped and its canvas drawn; target under 0.3 ms, no allocation once the first
// crate has been opened), and a crate purchase through the store (the charge, the fulfilment
// and the overlay's start; target under 2 ms).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core/GameManager.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/StoreSupplyCrateOpenUi.h"

namespace {

using Game::Autoplay::HeadlessAcademy;
constexpr const char* GemCrate = "common_supply_crate";
constexpr float Dt = 1.0f / 60.0f;

// The shipped game after its splash, with gems for a great many crates.
struct CrateShop {
    Bench::Folder folder{"crates"};
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, folder.path};
    Game::Store::UI::StoreSupplyCrateOpenUi* overlay = nullptr;
    Game::Abstraction::IStoreManager* store = nullptr;
    bool started = false;

    CrateShop() {
        Engine::Core::Log::SetConsoleEnabled(false);
        if (!academy.StartGame()) return;
        academy.App().StepFrames(180);
        store = &academy.Service<Game::Abstraction::IStoreManager>();
        if (!academy.StepUntil([this] { return store->Initialized(); }, 3600)) return;
        Game::Abstraction::IStoreItem* item = nullptr;
        if (!store->TryGetStoreItem(GemCrate, item)) return;
        auto* gems = dynamic_cast<Game::Store::StoreItem&>(*item).Data().PriceResource();
        academy.Service<Game::Abstraction::IBank>().TryPerformTransaction(Game::Abstraction::BankTransaction(
            gems, 1'000'000'000, Game::Abstraction::BankTransactionType::Credit,
            Game::Abstraction::TransactionSource::Core, "Bench", false));
        overlay = academy.Game()->GetScene().FindFirst<Game::Store::UI::StoreSupplyCrateOpenUi>();
        started = overlay != nullptr;
    }
    // A crate bought and tapped open, its opening about to play.
    void BuyAndTap() {
        store->BuyItem(GemCrate, "Shop");
        academy.App().StepFrames(static_cast<int>(overlay->ShowSeconds() * 60) + 2);
        academy.Game()->GetScene().Find("Supply Crate Opening/Main/Crate")->GetComponent<Engine::UI::SpriteUI::Button>()->Click();
    }
};

void CrateOverlayFrame(benchmark::State& state) {
    CrateShop shop;
    if (!shop.started) return state.SkipWithError("the game did not start");
    auto& app = shop.academy.App();
    Engine::Render::NullRenderBackend backend(720, 1280);
    backend.SetKeepLists(false);
    Engine::Render::TextureCache textures(backend, ACADEMY_SOURCE_DATA);
    Engine::Render::DrawList list;
    auto& tweens = app.Global<Engine::Tween::TweenManager>();
    auto& sprites = app.Global<Engine::UI::SpriteUI::SpriteUISystem>();
    const int openingFrames = static_cast<int>(shop.overlay->OpeningSeconds(4) * 60);
    // The first crate opened whole: every picture and label of the overlay made once.
    shop.BuyAndTap();
    for (int f = 0; f < openingFrames + 30; ++f) {
        tweens.Update(Dt, Dt);
        list.Clear();
        sprites.Emit(list, textures, 720, 1280);
    }
    size_t allocations = 0, frames = 0, tweenAllocations = 0;
    int frame = openingFrames;
    for (auto _ : state) {
        if (frame >= openingFrames) {
            state.PauseTiming();
            shop.BuyAndTap();
            frame = 0;
            state.ResumeTiming();
        }
        const size_t before = Bench::Allocations();
        tweens.Update(Dt, Dt);
        const size_t mid = Bench::Allocations();
        list.Clear();
        sprites.Emit(list, textures, 720, 1280);
        allocations += Bench::Allocations() - before;
        tweenAllocations += mid - before;
        ++frames;
        ++frame;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["tween_allocations"] = frames ? static_cast<double>(tweenAllocations) / static_cast<double>(frames) : 0;
}

void CratePurchase(benchmark::State& state) {
    CrateShop shop;
    if (!shop.started) return state.SkipWithError("the game did not start");
    for (auto _ : state) {
        shop.store->BuyItem(GemCrate, "Shop");
        state.PauseTiming();
        if (!shop.overlay->IsOpened()) return state.SkipWithError("the overlay did not start");
        shop.overlay->Close();
        shop.academy.App().StepFrames(30);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(CrateOverlayFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(CratePurchase)->Unit(benchmark::kMicrosecond)->Iterations(200);
