/*
 * Keeps what the element shows and turns it into one picture in the mesh. Each setter compares
 * with the stored value first and asks for a repaint only on a difference. SetAttribute converts
 * layout text and goes through those same setters, and GenerateVisualContent later reads the
 * stored fields.
 */
#include "Engine/UI/Image.h"

#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Sprite.h"

namespace Engine::UI {

void Image::SetSprite(const Render::Sprite* s) {
    if (s == sprite) return;
    sprite = s;
    MarkDirtyRepaint();
}

void Image::SetRenderTexture(const Render::RenderTexture* texture) {
    // Pointers are compared, so setting the same texture again marks nothing, even if its pixels
    // have changed.
    if (texture == renderTexture) return;
    renderTexture = texture;
    MarkDirtyRepaint();
}

void Image::SetTint(Core::Color c) {
    if (c == tint) return;
    tint = c;
    MarkDirtyRepaint();
}

void Image::SetScaleMode(ScaleMode m) {
    if (m == mode) return;
    mode = m;
    MarkDirtyRepaint();
}

bool Image::SetAttribute(std::string_view attribute, std::string_view value) {
    if (attribute == "src") {
        // An empty src clears the picture instead of looking up an empty path.
        SetSprite(value.empty() ? nullptr : Render::SpriteLibrary::Get(std::string(value)));
        return true;
    }
    if (attribute == "scale-mode") {
        if (value == "stretch-to-fill")
            SetScaleMode(ScaleMode::StretchToFill);
        else if (value == "scale-to-fit")
            SetScaleMode(ScaleMode::ScaleToFit);
        else if (value == "scale-and-crop")
            SetScaleMode(ScaleMode::ScaleAndCrop);
        else
            throw AttributeError("expected stretch-to-fill, scale-to-fit or scale-and-crop, got '" +
                                 std::string(value) + "'");
        return true;
    }
    if (attribute == "tint") {
        Core::Color c;
        // The tint changes only after the whole value has parsed, so a bad colour leaves the old
        // one.
        if (!StyleProperty::ParseColor(value, c))
            throw AttributeError("expected a colour, got '" + std::string(value) + "'");
        SetTint(c);
        return true;
    }
    return Element::SetAttribute(attribute, value);
}

void Image::GenerateVisualContent(MeshContext& mesh) {
    // A render texture takes precedence over the sprite: while it is set but not created nothing
    // is drawn, and the scale mode is not consulted.
    if (renderTexture) {
        if (renderTexture->IsCreated()) mesh.AddQuad(ContentRect(), tint, renderTexture->Texture());
        return;
    }
    mesh.AddPicture(sprite, ContentRect(), mode, tint);
}

}  // namespace Engine::UI
