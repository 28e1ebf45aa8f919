// A camera with a target texture draws its layers into it every frame before the screen's
// camera draws the rest, and a UI image can show that texture over the screen: the path the
// effects take from the world over the shell.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Support/TempFolder.h"

using namespace Engine;

namespace {

void SaveSquare(const std::filesystem::path& file) {
    Render::Image img;
    img.width = img.height = 20;
    img.rgba.assign(20 * 20 * 4, 255);
    std::string error;
    ASSERT_TRUE(Render::ImageLoader::SavePng(img, file, error)) << error;
}

}  // namespace

TEST(EffectsCamera, DrawsItsLayerIntoItsTextureWhichAnImageShowsOverTheWorld) {
    TestSupport::TempFolder folder{"academy-effects-camera"};
    SaveSquare(folder.Path() / "square.png");
    Render::SoftwareRenderBackend backend(100, 100);
    Render::TextureCache pictures{backend, folder.Path()};
    Core::Application app;
    app.Global<UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
    auto& scene = app.CreateScene("s");

    constexpr int Effects = 5;
    auto& mainObject = scene.CreateObject("Main");
    mainObject.GetTransform().SetPosition({0, 0, -10});
    auto& main = mainObject.AddComponent<Render::Camera>();
    main.SetOrthographicSize(1);
    main.SetBackgroundColor({0, 0, 0, 1});
    main.SetCullingMask(~(1u << Effects));
    auto& fxObject = scene.CreateObject("Effects camera", &mainObject);
    auto& fx = fxObject.AddComponent<Render::Camera>();
    fx.SetOrthographicSize(1);
    fx.SetCullingMask(1u << Effects);
    Render::RenderTexture texture;
    texture.SetSize(50, 50);
    ASSERT_TRUE(texture.Create(backend));
    fx.SetTargetTexture(&texture);

    // A green square on the left (world), a red one on the right (effects), each 20 pixels of
    // the 100 across: 0.4 units.
    const auto square = [&](const char* name, Core::Vec3 at, Core::Color c, int layer) {
        auto& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& r = o.AddComponent<Render::SpriteRenderer>();
        r.SetSprite(Render::SpriteLibrary::Get("square.png"));
        r.SetPixelsPerUnit(50);
        r.SetColor(c);
        r.SetLayer(layer);
    };
    square("world", {-0.5f, 0, 0}, {0, 1, 0, 1}, 0);
    square("effect", {0.5f, 0, 0}, {1, 0, 0, 1}, Effects);

    Platform::FramePresenter presenter(backend, pictures);
    const auto pixel = [&](int x, int y) {
        Render::Image image;
        EXPECT_TRUE(backend.ReadPixels(image));
        const size_t i = (static_cast<size_t>(y) * 100 + static_cast<size_t>(x)) * 4;
        return Core::Color{image.rgba[i] / 255.0f, image.rgba[i + 1] / 255.0f, image.rgba[i + 2] / 255.0f, 1};
    };
    presenter.Present(app);
    EXPECT_EQ(presenter.LastCamera(), &main);
    EXPECT_GT(pixel(25, 50).g, 0.9f) << "the world through the main camera";
    EXPECT_LT(pixel(75, 50).r, 0.1f) << "the main camera leaves the effects out";

    // The overlay: an image over the whole document showing the effects camera's texture.
    UI::PanelSettings panel;
    panel.referenceWidth = 100;
    panel.referenceHeight = 100;
    auto& doc = app.Global<UI::UiRuntime>().System().CreateDocument("overlay", panel);
    auto* image = doc.Root().Emplace<UI::Image>();
    std::string error;
    ASSERT_TRUE(image->Style().SetText("position: absolute; left: 0; top: 0; width: 100px; height: 100px", error))
        << error;
    image->SetRenderTexture(&texture);
    presenter.Present(app);
    EXPECT_GT(pixel(75, 50).r, 0.9f) << "the effect over the world";
    EXPECT_LT(pixel(75, 50).g, 0.1f);
    EXPECT_GT(pixel(25, 50).g, 0.9f) << "the texture is clear where no effect is";
    EXPECT_LT(pixel(50, 10).r + pixel(50, 10).g, 0.1f);
}
