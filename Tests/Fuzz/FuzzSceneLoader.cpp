// Scene and asset files are outside input: whatever the bytes, loading either succeeds or
// throws LoadError; it never crashes, hangs or leaks. Object templates among the assets are
// checked as they resolve, then copied into a running scene and run for a frame.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/LoadError.h"
#include "Engine/Assets/ObjectTemplate.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/RegisterTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        Game::RegisterTypes();
        Engine::Core::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte picks the loader, so one corpus covers both.
    const bool asScene = size > 0 && (data[0] & 1);
    Engine::Core::Application app;
    Engine::Assets::AssetDatabase assets;
    try {
        if (asScene) {
            assets.LoadText(R"({"type": "IntAsset", "name": "Number", "value": 3})", "Assets/n.json");
            assets.Resolve();
            Engine::Assets::SceneLoader loader(assets, "Scenes");
            auto scene = loader.LoadText(app, text.substr(1), "Scenes/fuzz.json");
            app.AdoptScene(std::move(scene));
            app.StepFrames(2);
        } else {
            assets.LoadText(text.substr(size ? 1 : 0), "Assets/fuzz.json");
            assets.Resolve();
            std::vector<Engine::Assets::ObjectTemplate*> templates;
            assets.FindAll(templates);
            if (!templates.empty()) {
                auto& scene = app.CreateScene("Fuzz");
                auto& parent = scene.CreateObject("Parent");
                for (auto* t : templates) t->Instantiate(scene, &parent, {1, 2, 0});
                app.StepFrames(1);
            }
        }
    } catch (const Engine::Assets::LoadError&) {
    }
    return 0;
}
