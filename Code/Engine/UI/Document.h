#pragma once
// UI documents, their elements, and the rectangles of the sprite-based UI (filled in with the UI).
namespace Engine::UI {
class Document;
class Element;
class RectTransform;
}  // namespace Engine::UI
