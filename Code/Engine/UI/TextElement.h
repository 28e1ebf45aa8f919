#pragma once
// An element that shows a text (rich text unless switched off), measured for the layout and
// drawn as one texture. Label and Button are text elements.
#include <memory>
#include <string>

#include "Engine/UI/Element.h"
#include "Engine/UI/TextEngine.h"

namespace Engine::UI {

struct TextTexture;

class TextElement : public Element {
public:
    explicit TextElement(std::string text = {}) : text(std::move(text)) {}
    std::string_view TypeName() const override { return "TextElement"; }

    const std::string& Text() const { return text; }
    void SetText(std::string t);
    bool IsRichText() const { return rich; }
    void SetRichText(bool on);
    // The text's size at the current style (as of the last update); unbounded by default.
    Core::Vec2 MeasureText(float maxWidth = TextEngine::Unbounded, float maxHeight = TextEngine::Unbounded);
    TextStyle MakeTextStyle(float pixelScale = 1) const;

    bool SetAttribute(std::string_view attribute, std::string_view value) override;

protected:
    bool HasIntrinsicSize() const override { return true; }
    Core::Vec2 MeasureIntrinsic(float width, float height) override;
    void GenerateVisualContent(MeshContext& mesh) override;
    void OnStyleResolved() override;

private:
    friend class Document;
    // At the document's update, for a text set since the last: lays out again, or only redraws
    // when the new text measures as the old one.
    void SettleText();
    void ForgetMeasures();
    // Whether the text, just changed, measures as the old one did at every width kept.
    bool MeasuresAsBefore();
    bool Wraps() const;

    std::string text;
    bool rich = true;
    struct Cached {
        float width = -2;
        Core::Vec2 size;
    } cache[2];
    uint8_t nextCache = 0;
    // A kept measure was pushed out by another width since they were last forgotten.
    bool measuresDropped = false;
    std::shared_ptr<const TextTexture> texture;
    std::string textureKey;
};

class Label : public TextElement {
public:
    using TextElement::TextElement;
    std::string_view TypeName() const override { return "Label"; }
};

}  // namespace Engine::UI
