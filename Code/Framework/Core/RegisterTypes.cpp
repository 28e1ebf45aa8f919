/*
 * Fills the shared type registry with the text names of components and assets. Framework types go
 * in first, then engine components, sound types and pointer visuals. Each call pairs a C++ type,
 * given as the template argument, with the name passed as a string. Types placed on scene objects
 * use RegisterComponent, while shared data uses RegisterAsset.
 */
#include "Framework/Core/RegisterTypes.h"

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FollowCamera.h"
#include "Engine/Render/ParticleForceField.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/InvertedMaskImage.h"
#include "Engine/UI/SpriteUI/LabelMaterial.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Engine/UI/UiDocument.h"
#include "Framework/Core.UI/CursorManager.h"
#include "Framework/Core.UI/MousePointer.h"
#include "Framework/Core.UI/ReverseMask.h"
#include "Framework/Core/Audio/AudioSettings.h"
#include "Framework/Core/Audio/SceneAudioManager.h"
#include "Framework/Core/Audio/SoundClip.h"
#include "Framework/Core/Data/ValueAssets/ColorAsset.h"
#include "Framework/Core/Data/ValueAssets/FloatAsset.h"
#include "Framework/Core/Data/ValueAssets/IntAsset.h"
#include "Framework/Core/Data/ValueAssets/Vector2Asset.h"
#include "Framework/Core/Data/ValueAssets/Vector3Asset.h"
#include "Framework/Core/PoolManager.h"
#include "Framework/Core/SceneController.h"

namespace Framework::Core {

// Must run before anything looks up one of these names, since a lookup can find only what is
// already registered.
void RegisterTypes() {
    // Held by reference, so that the entries land in the shared registry and not in a local copy.
    auto& r = Engine::Assets::TypeRegistry::Instance();
    // The name is written out and not derived from the class, so renaming the class leaves it
    // unchanged. Changing the string would break data that uses it.
    r.RegisterComponent<SceneController>("SceneController");
    r.RegisterComponent<PoolManager>("PoolManager");
    // ValueAsset is a template and has no single type to register, so each concrete class gets its
    // own line. A new value type needs both a class and an entry here.
    r.RegisterAsset<Data::ValueAssets::ColorAsset>("ColorAsset");
    r.RegisterAsset<Data::ValueAssets::FloatAsset>("FloatAsset");
    r.RegisterAsset<Data::ValueAssets::IntAsset>("IntAsset");
    r.RegisterAsset<Data::ValueAssets::Vector2Asset>("Vector2Asset");
    r.RegisterAsset<Data::ValueAssets::Vector3Asset>("Vector3Asset");

    // Engine components that scenes place.
    r.RegisterComponent<Engine::Render::Camera>("Camera");
    r.RegisterComponent<Engine::Render::FollowCamera>("FollowCamera");
    r.RegisterComponent<Engine::Render::SpriteRenderer>("SpriteRenderer");
    r.RegisterComponent<Engine::Render::WorldText>("WorldText");
    r.RegisterComponent<Engine::Render::ParticleSystem>("ParticleSystem");
    r.RegisterComponent<Engine::Render::ParticleForceField>("ParticleForceField");
    r.RegisterComponent<Engine::Render::SortingGroup>("SortingGroup");
    r.RegisterComponent<Engine::Audio::AudioSource>("AudioSource");
    r.RegisterComponent<Engine::UI::UiDocument>("UiDocument");
    r.RegisterComponent<Engine::UI::SpriteUI::Canvas>("Canvas");
    r.RegisterComponent<Engine::UI::SpriteUI::CanvasGroup>("CanvasGroup");
    // This class sits directly in Engine::UI, unlike the neighbouring widgets in
    // Engine::UI::SpriteUI, although its header lies in the same folder as theirs.
    r.RegisterComponent<Engine::UI::RectTransform>("RectTransform");
    r.RegisterComponent<Engine::UI::SpriteUI::Image>("Image");
    r.RegisterComponent<Engine::UI::SpriteUI::Text>("Text");
    // An asset among components, so it needs the other registration call.
    r.RegisterAsset<Engine::UI::SpriteUI::LabelMaterial>("LabelMaterial");
    r.RegisterComponent<Engine::UI::SpriteUI::InvertedMaskImage>("InvertedMaskImage");
    r.RegisterComponent<Engine::UI::SpriteUI::Button>("Button");

    // Sound.
    r.RegisterComponent<Audio::SceneAudioManager>("SceneAudioManager");
    // The short Audio and UI qualifiers are looked up from Framework::Core outwards, which is why
    // the engine's own audio and UI types are written with their full names.
    r.RegisterAsset<Audio::AudioSettings>("AudioSettings");
    r.RegisterAsset<Audio::SoundClip>("SoundClip");

    // Pointer visuals.
    r.RegisterComponent<UI::CursorManager>("CursorManager");
    r.RegisterComponent<UI::MousePointer>("MousePointer");
    r.RegisterComponent<UI::ReverseMask>("ReverseMask");
}

}  // namespace Framework::Core
