#pragma once
// A picture in the element's content box, tinted, fitted by its scale mode (scale-to-fit by
// default). Layout attributes: src (a picture path below Data), scale-mode, tint.
// It can show a render texture instead (what a camera drew this frame), stretched over its
// content box; nothing while the texture is not created.
#include "Engine/UI/Element.h"

namespace Engine::Render {
class RenderTexture;
}

namespace Engine::UI {

class Image : public Element {
public:
    std::string_view TypeName() const override { return "Image"; }
    const Render::Sprite* Sprite() const { return sprite; }
    void SetSprite(const Render::Sprite* s);
    const Render::RenderTexture* GetRenderTexture() const { return renderTexture; }
    void SetRenderTexture(const Render::RenderTexture* texture);
    Core::Color Tint() const { return tint; }
    void SetTint(Core::Color c);
    ScaleMode GetScaleMode() const { return mode; }
    void SetScaleMode(ScaleMode m);
    bool SetAttribute(std::string_view attribute, std::string_view value) override;

protected:
    void GenerateVisualContent(MeshContext& mesh) override;

private:
    const Render::Sprite* sprite = nullptr;
    const Render::RenderTexture* renderTexture = nullptr;
    Core::Color tint = Core::Color::White();
    ScaleMode mode = ScaleMode::ScaleToFit;
};

}  // namespace Engine::UI
