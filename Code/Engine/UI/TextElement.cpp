#include "Engine/UI/TextElement.h"

#include <cmath>

#include "Engine/UI/Document.h"
#include "Engine/UI/UiContext.h"

namespace Engine::UI {

void TextElement::SetText(std::string t) {
    if (t == text) return;
    text = std::move(t);
    if (!document) {
        ForgetMeasures();
        MarkDirtyLayout();
        return;
    }
    // Whether the box changes is found at the document's update, after its restyle: a text set
    // several times in a frame (a counter emptied, then filled) is measured once, against what
    // the last layout asked of it.
    repaintDirty = true;
    document->QueueTextCheck(*this);
}

void TextElement::SettleText() {
    // A counter's digits mostly keep its box: then only its picture changes.
    if (MeasuresAsBefore()) {
        MarkDirtyRepaint();
        return;
    }
    ForgetMeasures();
    MarkDirtyLayout();
}

void TextElement::SetRichText(bool on) {
    if (on == rich) return;
    rich = on;
    ForgetMeasures();
    MarkDirtyLayout();
}

void TextElement::ForgetMeasures() {
    cache[0].width = cache[1].width = -2;
    measuresDropped = false;
}

bool TextElement::MeasuresAsBefore() {
    // Every width a layout asked of this text since the measures were last forgotten is kept
    // (none was pushed out), so a layout now would ask the same widths; if the new text has the
    // same size at each, that layout would place every box where it already is. A restyle that
    // may change the font forgot the measures.
    if (measuresDropped || !document) return false;
    bool any = false;
    for (auto& c : cache) {
        if (c.width == -2) continue;
        if (!(MeasureText(c.width == -1 ? TextEngine::Unbounded : c.width) == c.size)) return false;
        any = true;
    }
    return any;
}

bool TextElement::SetAttribute(std::string_view attribute, std::string_view value) {
    if (attribute == "text") {
        SetText(std::string(value));
        return true;
    }
    if (attribute == "rich-text") {
        SetRichText(ParseBool(value));
        return true;
    }
    return Element::SetAttribute(attribute, value);
}

void TextElement::OnStyleResolved() {
    // Any style change may change the font; measuring again is cheap next to a stale size.
    ForgetMeasures();
}

TextStyle TextElement::MakeTextStyle(float pixelScale) const {
    const ComputedStyle& s = Resolved();
    TextStyle t;
    t.font = s.fontFamily;
    t.size = s.fontSize * pixelScale;
    t.bold = s.fontWeight == FontWeight::Bold;
    t.color = s.color;
    t.outlineColor = s.textOutlineColor;
    t.outlineWidth = s.textOutlineWidth * pixelScale;
    t.wrap = s.whiteSpace == WhiteSpace::Normal;
    t.rich = rich;
    t.align = s.textAlign;
    return t;
}

Core::Vec2 TextElement::MeasureText(float maxWidth, float maxHeight) {
    Document* doc = GetDocument();
    if (!doc || text.empty()) return {0, 0};
    return doc->Context().Text().Measure(text, MakeTextStyle(), maxWidth, maxHeight);
}

bool TextElement::Wraps() const {
    return Resolved().whiteSpace == WhiteSpace::Normal;
}

Core::Vec2 TextElement::MeasureIntrinsic(float width, float height) {
    (void)height;
    // A text that does not wrap has one size whatever the width offered.
    const float key = std::isnan(width) || !Wraps() ? -1.0f : width;
    for (const auto& c : cache)
        if (c.width == key) return c.size;
    const Core::Vec2 size = MeasureText(std::isnan(width) ? TextEngine::Unbounded : width);
    if (cache[nextCache].width != -2) measuresDropped = true;
    cache[nextCache] = {key, size};
    nextCache ^= 1;
    return size;
}

void TextElement::GenerateVisualContent(MeshContext& mesh) {
    if (text.empty() || !mesh.Context() || !mesh.Context()->Pictures()) {
        texture.reset();
        return;
    }
    const float scale = mesh.PixelScale() > 0 ? mesh.PixelScale() : 1.0f;
    const Rect content = ContentRect();
    const TextStyle style = MakeTextStyle(scale);
    UiContext& ctx = *mesh.Context();
    float wrapWidth = style.wrap ? std::ceil(content.width * scale + 0.5f) : -1.0f;
    if (style.wrap && scale != 1.0f) {
        // The layout measured the text at its own size; drawn at the screen's, whole-pixel font
        // sizes and hinting make it a little wider (or narrower) than scaled. The wrap width
        // scales alike, so the text breaks where the layout's box expects it and a box sized
        // for one line never gets two drawn across whatever lies below it.
        const float measured = ctx.Text().Measure(text, MakeTextStyle()).x;
        const float drawn = ctx.Text().Measure(text, style).x;
        if (measured > 0 && drawn > measured * scale)
            wrapWidth = std::ceil(content.width * (drawn / measured) + 0.5f);
    }
    std::string key = text;
    key += '\x1f';
    key += TextEngine::LookKey(style) + "|" + std::to_string(wrapWidth) + (rich ? "r" : "p");
    if (key != textureKey || !texture) {
        texture = ctx.AcquireText(key, [&](Render::Image& image, TextTexture& out) {
            TextLayout layout;
            ctx.Text().Layout(text, style, wrapWidth < 0 ? TextEngine::Unbounded : wrapWidth, layout);
            const float pad = std::ceil(std::max(0.0f, style.outlineWidth));
            for (const auto& line : layout.lines) {
                const float shift = TextEngine::LineShift(layout, line, style.align);
                for (const auto& p : line.pieces)
                    if (!p.sprite.empty())
                        if (const Render::Sprite* s = ctx.FindSprite(p.sprite))
                            out.sprites.push_back({s, {p.x + shift + pad, p.y + pad, p.width, p.height}});
            }
            if (!ctx.Text().Rasterize(layout, style, image)) {
                // Only sprites (or nothing): keep their box size.
                image.width = static_cast<int>(std::ceil(layout.width));
                image.height = static_cast<int>(std::ceil(layout.height));
                out.width = image.width;
                out.height = image.height;
                return false;
            }
            return true;
        });
        textureKey = key;
    }
    const float tw = static_cast<float>(texture->width) / scale, th = static_cast<float>(texture->height) / scale;
    const float pad = std::ceil(std::max(0.0f, style.outlineWidth)) / scale;
    const ComputedStyle& s = Resolved();
    float x = content.x - pad, y = content.y - pad;
    if (s.textAlign == TextAlign::Center) x = content.x + (content.width - tw) * 0.5f;
    if (s.textAlign == TextAlign::Right) x = content.XMax() - tw + pad;
    if (s.verticalAlign == VerticalAlign::Middle) y = content.y + (content.height - th) * 0.5f;
    if (s.verticalAlign == VerticalAlign::Bottom) y = content.YMax() - th + pad;
    if (texture->id != Render::NoTexture) mesh.AddQuad({x, y, tw, th}, Core::Color::White(), texture->id);
    for (const auto& sp : texture->sprites)
        mesh.AddPicture(sp.picture,
                        {x + sp.box.x / scale, y + sp.box.y / scale, sp.box.width / scale, sp.box.height / scale},
                        ScaleMode::ScaleToFit, Core::Color::White());
}

}  // namespace Engine::UI
