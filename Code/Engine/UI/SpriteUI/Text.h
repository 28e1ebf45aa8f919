#pragma once
// A line or paragraph of text in its rectangle, in a font file given by the caller, with a
// colour and an optional outline. The text is rendered into a picture of its own when it, its
// font, size, colours (other than alpha) or the canvas scale change, at the size it is shown
// on screen; alpha and the group alpha apply when drawing, so fades render nothing anew. Long
// lines wrap at the rectangle's width unless wrap is off. Takes no pointer hits by default.
//
// A label material, when set, is the text's look: its face colour tints the text's colour and
// its outline colour and width stand in for the text's own (which stay as they are, so taking
// the material away brings them back).
#include <string>

#include "Engine/Render/IRenderBackend.h"
#include "Engine/UI/SpriteUI/Graphic.h"
#include "Engine/UI/SpriteUI/LabelMaterial.h"
#include "Engine/UI/SpriteUI/TextAlign.h"

namespace Engine::UI::SpriteUI {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text)("font", fontPath)("fontSize", fontSize)("outlineColor", outlineColor)(
            "outlineWidth", outlineWidth)("alignment", alignment)("wrap", wrap)("material", material);
    }

    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    const std::string& FontPath() const { return fontPath; }
    void SetFontPath(std::string path) { fontPath = std::move(path); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    Core::Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Core::Color c) { outlineColor = c; }
    // In canvas units; 0 draws no outline.
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float w) { outlineWidth = w; }
    TextAlign Alignment() const { return alignment; }
    void SetAlignment(TextAlign a) { alignment = a; }
    bool Wrap() const { return wrap; }
    void SetWrap(bool w) { wrap = w; }
    const LabelMaterial* Material() const { return material; }
    void SetMaterial(LabelMaterial* m) { material = m; }
    // What is drawn: the colour tinted by the material's face, the material's outline.
    Core::Color DrawnColor() const;
    Core::Color DrawnOutlineColor() const { return material ? material->OutlineColor() : outlineColor; }
    float DrawnOutlineWidth() const { return material ? material->OutlineWidth() : outlineWidth; }

    void Draw(const GraphicDraw& d) override;
    // The rendered picture (empty before the first draw or without a font).
    const Render::Image& Raster() const { return raster; }

protected:
    void OnDestroyed() override;

private:
    // Hands the texture to the sprite UI system to destroy safely.
    void Discard();

    std::string text;
    std::string fontPath;
    float fontSize = 32;
    Core::Color outlineColor = Core::Color::Black();
    float outlineWidth = 0;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    LabelMaterial* material = nullptr;

    // What the picture was rendered from.
    std::string renderedText;
    std::string renderedFont;
    int renderedSize = 0, renderedOutline = 0, renderedWrap = -1;
    float renderedRgb[6]{};
    TextAlign renderedAlign = TextAlign::MiddleCenter;
    bool failed = false;
    Render::Image raster;
    Render::IRenderBackend* backend = nullptr;
    Render::TextureId texture = Render::NoTexture;
};

}  // namespace Engine::UI::SpriteUI
