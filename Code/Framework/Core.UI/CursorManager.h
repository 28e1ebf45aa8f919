#pragma once
// The mouse pointer's look for mouse-driven builds: a default, a clickable and a loading
// cursor (pictures below Data with one hotspot; a missing picture uses the system's arrow,
// hand or wait cursor). The first manager of an application is the instance; a later one
// destroys its own object. Without a display nothing is shown, but the chosen look is kept.
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Framework/Core/BaseComponent.h"

namespace Framework::Core::UI {

enum class CursorLook { Default, Clickable, Loading };

class CursorManager final : public BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("defaultCursor", defaultCursor)("clickableCursor", clickableCursor)("loadingCursor", loadingCursor)(
            "isLoadingMode", isLoadingMode)("hotspot", hotspot);
    }

    // The application's manager, or null.
    static CursorManager* Instance();

    // The loading cursor in loading mode, else the default one.
    void Default();
    void Clickable();
    // Only stores the flag; the next Default() follows it.
    void SetIsLoadingMode(bool value) { isLoadingMode = value; }
    bool IsLoadingMode() const { return isLoadingMode; }
    CursorLook Look() const { return look; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    void Set(CursorLook which);

    Engine::Render::Sprite* defaultCursor = nullptr;
    Engine::Render::Sprite* clickableCursor = nullptr;
    Engine::Render::Sprite* loadingCursor = nullptr;
    bool isLoadingMode = false;
    Engine::Core::Vec2 hotspot;
    CursorLook look = CursorLook::Default;
};

}  // namespace Framework::Core::UI
