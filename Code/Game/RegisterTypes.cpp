/*
 * Fills the engine's type registry with the types this program uses, pairing each C++ class with a
 * text name. One function does all of it: it lets the framework register its own types first, then
 * takes the shared registry and goes through the world, students, stations, feedback, services,
 * store, input and UI. Components and assets go in through two different calls, and three groups
 * are delegated to helper functions that receive the same registry. The names carry no namespace,
 * so they share one flat set across the engine and game types listed here. A name can be looked up
 * only after its line has run, so this has to finish before anything asks the registry for one of
 * these types.
 */
#include "Game/RegisterTypes.h"

#include "Engine/Assets/ObjectTemplate.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/PlayerInput.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FollowCamera.h"
#include "Engine/World/Grid.h"
#include "Engine/World/IsometricRuleTile.h"
#include "Engine/World/Tile.h"
#include "Engine/World/Tilemap.h"
#include "Engine/World/TilemapFileLoader.h"
#include "Framework/Core/RegisterTypes.h"
#include "Game/AcademyEvaluation/EvaluationManager.h"
#include "Game/AcademyEvaluation/EvaluationSettings.h"
#include "Game/Ads/AdManager.h"
#include "Game/Ads/AdUnitData.h"
#include "Game/Ads/AdsSdkInitializer.h"
#include "Game/Ads/RewardAd.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Analytics/AnalyticsRemoteConfig.h"
#include "Game/Analytics/AppEventsAnalytics.h"
#include "Game/Analytics/EngineAnalyticsManager.h"
#include "Game/Components/BankProvider.h"
#include "Game/Components/DateManager.h"
#include "Game/Components/DoggyBank.h"
#include "Game/Components/DoggyBankSettings.h"
#include "Game/Components/IdleTimeManager.h"
#include "Game/Components/AdGold.h"
#include "Game/Components/GameSettings.h"
#include "Game/Components/GoldFrenzy.h"
#include "Game/Components/PreRegistration.h"
#include "Game/Components/ResourceConvertor.h"
#include "Game/Components/RuruzuGiftManager.h"
#include "Game/Components/RegionManager.h"
#include "Game/Components/StartingResources.h"
#include "Game/Core.UI/Animator/WindowAnimator.h"
#include "Game/Core.UI/Animator/WindowAnimatorPreset.h"
#include "Game/Core.UI/CallToAction/CallToActionItem.h"
#include "Game/Core.UI/CallToAction/CallToActionManager.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"
#include "Game/Core.UI/Navigation/SideMenu.h"
#include "Game/Core.UI/OverlayVfxMenu.h"
#include "Game/Core.UI/SplashScreen/SplashScreen.h"
#include "Game/Core.UI/UiManager.h"
#include "Game/Core.UI/UiScreenHandler.h"
#include "Game/Core.UI/VFX/Resources/ParticleVfx.h"
#include "Game/Core.UI/VFX/Resources/ParticleVfxForceField.h"
#include "Game/Core.UI/VFX/Resources/ResourcesVacuumFeedback.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Core/Camera/CameraSettings.h"
#include "Game/Core/Clickable/CellClickListener.h"
#include "Game/Core/Clickable/ClickableManager.h"
#include "Game/Core/Clickable/GridClickListener.h"
#include "Game/Core/Clickable/MultiSpriteClickListener.h"
#include "Game/Core/Clickable/SpriteClickListener.h"
#include "Game/Core/Data/GameRegion.h"
#include "Game/Core/Data/GameplayData.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/Feedback/Upgrade/PropVfxFeedback.h"
#include "Game/Core/Feedback/Upgrade/StationUpgradeVfxFeedback.h"
#include "Game/Core/Feedback/Upgrade/UnlockRoomVfxPool.h"
#include "Game/Core/Feedback/Upgrade/UnlockSeatVfxPool.h"
#include "Game/Core/Feedback/Upgrade/UpgradeSpriteVfx.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfx.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxHandler.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxPool.h"
#include "Game/Core/GameDatabase.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/RewardValue.h"
#include "Game/Core/Startup.h"
#include "Game/Feedback/ClassBuffFeedback.h"
#include "Game/Core/Visuals/AnimatorEventListener.h"
#include "Game/Feedback/CleanPoopFeedback.h"
#include "Game/Feedback/CleanPoopFeedbackPool.h"
#include "Game/Feedback/ClickFeedback.h"
#include "Game/Feedback/ClickFeedbackManager.h"
#include "Game/Feedback/EmoticonFeedback.h"
#include "Game/Feedback/EmoticonFeedbackManager.h"
#include "Game/Feedback/ResourcesFeedback.h"
#include "Game/Feedback/ResourcesFeedbackManager.h"
#include "Game/Feedback/ResourcesUiFeedback.h"
#include "Game/Feedback/ResourcesUiFeedbackManager.h"
#include "Game/Feedback/UnlockPropVfxFeedbackManager.h"
#include "Game/Feedback/UnlockPropVfxHandler.h"
#include "Game/Input/InputManager.h"
#include "Game/Map/AdvancedIsometricRuleTile.h"
#include "Game/Map/MapLoader.h"
#include "Game/Map/MapManager.h"
#include "Game/Map/MapProgression.h"
#include "Game/Poop/RegisterPoopTypes.h"
#include "Game/Map/MapProgressionTrigger.h"
#include "Game/Map/PathManager.h"
#include "Game/Map/TilemapManager.h"
#include "Game/Notifications/NotificationData.h"
#include "Game/Notifications/NotificationManagerProvider.h"
#include "Game/OnlineServices/OnlineRemoteConfigModel.h"
#include "Game/OnlineServices/OnlineServicesManager.h"
#include "Game/Platform/AppUpdate.h"
#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/SaveGame/SaveGameProvider.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Station/BondingYard.h"
#include "Game/Station/Data/AdvancedGenerationStationData.h"
#include "Game/Station/Data/ClassroomData.h"
#include "Game/Station/Data/ExamStationData.h"
#include "Game/Station/Data/GenerationStationData.h"
#include "Game/Station/Data/ProcessingStationData.h"
#include "Game/Station/Data/StudentStationSettings.h"
#include "Game/Station/Feedback/StationResourceGeneratedFeedback.h"
#include "Game/Station/GroomingStation.h"
#include "Game/Station/LazyStudentHelper.h"
#include "Game/Station/Progression/StationBooster.h"
#include "Game/Station/Progression/Teacher/TeacherTemplate.h"
#include "Game/Station/SlapController.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/State/ProcessingStationState.h"
#include "Game/Station/StationUnderConstruction.h"
#include "Game/Station/Statistics/StudentStationStatistics.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Station/UI/AdvancedGenerationStationMenu.h"
#include "Game/Station/UI/ExamStationMenu.h"
#include "Game/Station/UI/GenerationStationMenu.h"
#include "Game/Station/UI/ProcessingStationMenu.h"
#include "Game/Station/UI/StationUiHandler.h"
#include "Game/Station/UI/StationsUiManager.h"
#include "Game/Station/Visuals/AdvanceTrainingGroundSeat.h"
#include "Game/Station/Visuals/AgilitySkillSeat.h"
#include "Game/Station/Visuals/CanineBehaviorSeat.h"
#include "Game/Station/Visuals/ChangingRoomSeatVisual.h"
#include "Game/Station/Visuals/AdvancedGenerationStationVisual.h"
#include "Game/Station/Visuals/BondingYardVisual.h"
#include "Game/Station/Visuals/FeedingStationSeatVisual.h"
#include "Game/Station/Visuals/GenerationStationVisual.h"
#include "Game/Station/Visuals/GroomingStationVisual.h"
#include "Game/Station/Visuals/MidExamSeatVisual.h"
#include "Game/Station/Visuals/MidExamVisuals.h"
#include "Game/Station/Visuals/PropDogVisual.h"
#include "Game/Station/Visuals/FinalExamJudge.h"
#include "Game/Station/Visuals/FinalExamLane.h"
#include "Game/Station/Visuals/FinalExamVisual.h"
#include "Game/Station/Visuals/HallOfFameCrowd.h"
#include "Game/Station/Visuals/QueueCarpet.h"
#include "Game/Station/Visuals/SpecializedTraningLabSeat.h"
#include "Engine/Tween/PathTween.h"
#include "Game/Station/Visuals/SeatProgressionVisual.h"
#include "Game/Station/Visuals/StationConstructionSign.h"
#include "Game/Station/Visuals/StudentSeatVisual.h"
#include "Game/Station/Visuals/StudentStationVisual.h"
#include "Game/Station/Visuals/TeacherVisual.h"
#include "Game/Station/Visuals/TeacherVisualInactive.h"
#include "Game/Station/Visuals/BoosterVisual.h"
#include "Game/Station/Visuals/ClassroomPropVisual.h"
#include "Game/Station/Visuals/ClassroomSeatVisual.h"
#include "Game/Station/Visuals/ClassroomVisual.h"
#include "Game/Store/BundleStoreItemData.h"
#include "Game/Store/FreeCrateManager.h"
#include "Game/Store/OtherStoreItem.h"
#include "Game/Store/ProductFulfillment.h"
#include "Game/Store/ResourceStoreItemData.h"
#include "Game/Store/StoreHistory.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/UI/RegisterStoreDialogTypes.h"
#include "Game/Store/UI/StoreMenu.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/VipStoreItemData.h"
#include "Game/Student/StudentManager.h"
#include "Game/Student/StudentSpawnData.h"
#include "Game/Student/StudentSpawnIntervalManager.h"
#include "Game/Student/StudentTypeData.h"
#include "Game/Core.UI/ShellTypes.h"
#include "Game/Student/Dog/DogVisual.h"
#include "Game/Student/Visuals/StudentVisualsPool.h"
#include "Game/Student/StudentTypeManager.h"
#include "Game/Station/UI/ClassroomMenu.h"
#include "Game/Station/UI/UnlockBoosterDialog.h"

namespace Game {

// Runs straight through with no branch, no result and no memory of an earlier run, so a second
// call would repeat every registration. To add a type, include its header above, pick the
// component or asset call, and give the class name without its namespace: Core::Data::GameRegion
// becomes "GameRegion".
void RegisterTypes() {
    // The full qualification matters. Inside namespace Game a bare RegisterTypes is this very
    // function and would recurse, and a bare Core means Game::Core rather than Framework::Core.
    Framework::Core::RegisterTypes();
    // Bound by reference so that every line below writes to the one shared registry. A plain auto
    // would ask for a copy, and whatever was registered in a copy would be gone when this function
    // returns.
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<Core::GameDatabase>("GameDatabase");
    // RewardValue reads like plain data but is a component. The call used decides the kind, not
    // the class name, so check the class before copying a neighbouring line.
    r.RegisterComponent<Core::RewardValue>("RewardValue");
    // From here three assets follow the two components. The template argument names the exact C++
    // class and the string is its separate registered name; the compiler checks the first but
    // cannot notice a wrong string.
    r.RegisterAsset<Core::Data::GameplayData>("GameplayData");
    r.RegisterAsset<Core::Data::GameRegion>("GameRegion");
    r.RegisterAsset<Core::Data::ResourceData>("ResourceData");

    // The world: the grid, its tile maps and the map file, the map grid and path finding.
    r.RegisterComponent<Engine::World::Grid>("Grid");
    // Grid, Tilemap and TilemapFileLoader are engine classes, spelled from Engine:: because they
    // live outside Game. The Map:: names further down are found in Game::Map.
    r.RegisterComponent<Engine::World::Tilemap>("Tilemap");
    r.RegisterComponent<Engine::World::TilemapFileLoader>("TilemapFileLoader");
    // Tiles are assets while the maps that hold them are components, so the two kinds alternate
    // within this group.
    r.RegisterAsset<Engine::World::Tile>("Tile");
    r.RegisterAsset<Engine::World::IsometricRuleTile>("IsometricRuleTile");
    r.RegisterComponent<Map::MapLoader>("MapLoader");
    r.RegisterComponent<Map::TilemapManager>("TilemapManager");
    r.RegisterComponent<Map::MapManager>("MapManager");
    r.RegisterComponent<Map::PathManager>("PathManager");
    // A separate entry from IsometricRuleTile above: each line registers just the class it names,
    // so the engine's rule tile and the game's own one both need a line and a distinct name.
    r.RegisterAsset<Map::AdvancedIsometricRuleTile>("AdvancedIsometricRuleTile");

    // Students: the manager and its pool, enrolment, and the student types.
    r.RegisterComponent<Student::StudentManager>("StudentManager");
    r.RegisterComponent<Student::StudentSpawnIntervalManager>("StudentSpawnIntervalManager");
    r.RegisterComponent<Student::StudentTypeManager>("StudentTypeManager");
    r.RegisterAsset<Student::StudentSpawnData>("StudentSpawnData");
    r.RegisterAsset<Student::StudentTypeData>("StudentTypeData");
    // Comes from Game::Core::Visuals, not from the student code. The groups follow use rather than
    // namespace, so search by class name when checking whether a type is already listed.
    r.RegisterComponent<Core::Visuals::AnimatorEventListener>("AnimatorEventListener");
    r.RegisterComponent<Student::Dog::DogVisual>("DogVisual");
    // StudentVisuals has no include of its own name above; its declaration arrives through another
    // header. Removing an include that looks unused can therefore break a line like this one.
    r.RegisterComponent<Student::Visuals::StudentVisuals>("StudentVisuals");
    r.RegisterComponent<Student::Visuals::StudentVisualsPool>("StudentVisualsPool");

    // Stations: their data, states, the stations, the manager, the lazy students and the
    // income statistics; the map's progression; the animator the slap plays.
    r.RegisterAsset<Station::Data::StudentStationSettings>("StudentStationSettings");
    // The room kinds come in pairs, an asset for the data and a component for the state:
    // ClassroomData goes with ClassroomState below. Exam, processing, generation and advanced
    // generation rooms follow the same split, so a new kind built this way needs both lines, each
    // with its own call.
    r.RegisterAsset<Station::Data::ClassroomData>("ClassroomData");
    r.RegisterAsset<Station::Data::ExamStationData>("ExamStationData");
    r.RegisterAsset<Station::Data::ProcessingStationData>("ProcessingStationData");
    // StationBooster and TeacherTemplate are assets too, although neither name ends in Data or
    // Settings. Their on-screen counterparts, BoosterVisual and TeacherVisual, are components and
    // are registered further down.
    r.RegisterAsset<Station::Progression::StationBooster>("StationBooster");
    r.RegisterAsset<Station::Progression::Teacher::TeacherTemplate>("TeacherTemplate");
    r.RegisterComponent<Station::State::ClassroomState>("ClassroomState");
    r.RegisterComponent<Station::State::ExamStationState>("ExamStationState");
    r.RegisterComponent<Station::State::ProcessingStationState>("ProcessingStationState");
    // The plain StudentStation has its own entry beside the more specific
    // AdvancedGenerationStudentStation below. Its declaration also comes in through a header of
    // another name.
    r.RegisterComponent<Station::StudentStation>("StudentStation");
    // The side rooms: generation rooms, the rooms where students wander, construction sites.
    r.RegisterAsset<Station::Data::GenerationStationData>("GenerationStationData");
    // The same pairing of data asset and state component as for the classrooms. The Advanced
    // variants have their own classes and names throughout: data, state, station, menu and visual
    // each need a line besides the plain one.
    r.RegisterAsset<Station::Data::AdvancedGenerationStationData>("AdvancedGenerationStationData");
    r.RegisterComponent<Station::State::GenerationStationState>("GenerationStationState");
    r.RegisterComponent<Station::State::AdvancedGenerationStationState>("AdvancedGenerationStationState");
    r.RegisterComponent<Station::AdvancedGenerationStudentStation>("AdvancedGenerationStudentStation");
    r.RegisterComponent<Station::BondingYard>("BondingYard");
    r.RegisterComponent<Station::GroomingStation>("GroomingStation");
    // The room menus are spread over three places: the two generation menus here, the exam and
    // processing menus after the statistics, and ClassroomMenu in the UI part. Look in all three
    // before adding one.
    r.RegisterComponent<Station::UI::GenerationStationMenu>("GenerationStationMenu");
    r.RegisterComponent<Station::UI::AdvancedGenerationStationMenu>("AdvancedGenerationStationMenu");
    r.RegisterComponent<Station::StationUnderConstruction>("StationUnderConstruction");
    r.RegisterComponent<Station::Visuals::StudentStationVisual>("StudentStationVisual");
    r.RegisterComponent<Station::Visuals::StudentSeatVisual>("StudentSeatVisual");
    r.RegisterComponent<Station::Visuals::SeatProgressionVisual>("SeatProgressionVisual");
    // The pool and the Lazy variant are registered separately from SeatProgressionVisual; none of
    // the three lines stands in for another. Neither has an include of its own name above.
    r.RegisterComponent<Station::Visuals::SeatProgressionVisualPool>("SeatProgressionVisualPool");
    r.RegisterComponent<Station::Visuals::LazySeatProgressionVisual>("LazySeatProgressionVisual");
    r.RegisterComponent<Station::Visuals::QueueCarpet>("QueueCarpet");
    r.RegisterComponent<Station::Visuals::StationConstructionSign>("StationConstructionSign");
    // An engine tween in the middle of the station visuals, and the only type from Engine::Tween
    // in this list. Moving or trimming the seat lines should not take it along by accident.
    r.RegisterComponent<Engine::Tween::PathTween>("PathTween");
    r.RegisterComponent<Station::Visuals::AdvanceTrainingGroundSeat>("AdvanceTrainingGroundSeat");
    r.RegisterComponent<Station::Visuals::AgilitySkillSeat>("AgilitySkillSeat");
    r.RegisterComponent<Station::Visuals::CanineBehaviorSeat>("CanineBehaviorSeat");
    // The spelling "Traning" is the same in the class, its header and the registered name.
    // Whatever refers to the type by this string has to use that spelling, so a rename has to
    // change all of them together.
    r.RegisterComponent<Station::Visuals::SpecializedTraningLabSeat>("SpecializedTraningLabSeat");
    r.RegisterComponent<Station::Visuals::ChangingRoomSeatVisual>("ChangingRoomSeatVisual");
    r.RegisterComponent<Station::Visuals::TeacherVisual>("TeacherVisual");
    // This prop visual and the seat prop visual below it have no include of their own name; both
    // are declared by way of another header, while GenerationStationVisual has its own.
    r.RegisterComponent<Station::Visuals::GenerationStationPropVisual>("GenerationStationPropVisual");
    r.RegisterComponent<Station::Visuals::GenerationStationSeatPropVisual>("GenerationStationSeatPropVisual");
    r.RegisterComponent<Station::Visuals::GenerationStationVisual>("GenerationStationVisual");
    r.RegisterComponent<Station::Visuals::FeedingStationSeatVisual>("FeedingStationSeatVisual");
    r.RegisterComponent<Station::Visuals::AdvancedGenerationStationVisual>("AdvancedGenerationStationVisual");
    r.RegisterComponent<Station::Visuals::GroomingStationVisual>("GroomingStationVisual");
    r.RegisterComponent<Station::Visuals::BondingYardVisual>("BondingYardVisual");
    r.RegisterComponent<Station::Visuals::PropDogVisual>("PropDogVisual");
    r.RegisterComponent<Station::Visuals::MidExamSeatVisual>("MidExamSeatVisual");
    // Plural here, singular in MidExamSeatVisual and in most other visuals. The string follows the
    // class letter for letter, so do not even out the ending.
    r.RegisterComponent<Station::Visuals::MidExamVisuals>("MidExamVisuals");
    // A class of its own rather than a mode of TeacherVisual as far as the registry is concerned,
    // so it needs its own name.
    r.RegisterComponent<Station::Visuals::TeacherVisualInactive>("TeacherVisualInactive");
    r.RegisterComponent<Station::Visuals::ClassroomVisual>("ClassroomVisual");
    r.RegisterComponent<Station::Visuals::ClassroomSeatVisual>("ClassroomSeatVisual");
    r.RegisterComponent<Station::Visuals::ClassroomPropVisual>("ClassroomPropVisual");
    r.RegisterComponent<Station::Visuals::BoosterVisual>("BoosterVisual");
    r.RegisterComponent<Station::Visuals::FinalExamVisual>("FinalExamVisual");
    // FinalExamStudentSeatVisual and FinalExamPhasesController are two more types whose
    // declarations arrive through a header of another name.
    r.RegisterComponent<Station::Visuals::FinalExamStudentSeatVisual>("FinalExamStudentSeatVisual");
    r.RegisterComponent<Station::Visuals::FinalExamPhasesController>("FinalExamPhasesController");
    r.RegisterComponent<Station::Visuals::FinalExamJudge>("FinalExamJudge");
    r.RegisterComponent<Station::Visuals::HallOfFameCrowd>("HallOfFameCrowd");
    r.RegisterComponent<Station::UI::StationUiHandler>("StationUiHandler");
    // StationsUiManager is plural and StationUiHandler above is singular. The strings keep that
    // one-letter difference, and swapping them would still compile.
    r.RegisterComponent<Station::UI::StationsUiManager>("StationsUiManager");
    r.RegisterComponent<Station::StudentStationManager>("StudentStationManager");
    // Three namespaces contain the word Feedback: Station::Feedback here, Game::Feedback for the
    // group below, and Core::Feedback::Upgrade for the upgrade effects. The qualifier chooses the
    // class, but the registered name drops it, so a class name must not be reused between them.
    r.RegisterComponent<Station::Feedback::StationResourceGeneratedFeedback>("StationResourceGeneratedFeedback");
    // World feedback: floating resource popups (world and canvas), the tap mark, emotion bubbles.
    r.RegisterComponent<Feedback::ResourcesFeedback>("ResourcesFeedback");
    r.RegisterComponent<Feedback::ResourcesFeedbackManager>("ResourcesFeedbackManager");
    // The Ui pair is separate from the pair above: ResourcesFeedback and ResourcesUiFeedback each
    // come with a manager of their own, which makes four entries.
    r.RegisterComponent<Feedback::ResourcesUiFeedback>("ResourcesUiFeedback");
    r.RegisterComponent<Feedback::ResourcesUiFeedbackManager>("ResourcesUiFeedbackManager");
    r.RegisterComponent<Feedback::ClickFeedback>("ClickFeedback");
    r.RegisterComponent<Feedback::ClickFeedbackManager>("ClickFeedbackManager");
    r.RegisterComponent<Feedback::EmoticonFeedback>("EmoticonFeedback");
    r.RegisterComponent<Feedback::EmoticonFeedbackManager>("EmoticonFeedbackManager");
    r.RegisterComponent<Feedback::ClassBuffFeedback>("ClassBuffFeedback");
    // Effects: the resource vacuum, upgrade outlines, unlock bursts, the clean-mess popup.
    r.RegisterComponent<Core::UI::VFX::Resources::ResourcesVacuumFeedback>("ResourcesVacuumFeedback");
    // These effects sit in Core::UI::VFX::Resources, where Resources is a namespace and not part
    // of the class name, so only the last part goes into the string.
    r.RegisterComponent<Core::UI::VFX::Resources::ParticleVfxForceField>("ParticleVfxForceField");
    r.RegisterComponent<Core::UI::VFX::Resources::ParticleVfx>("ParticleVfx");
    r.RegisterComponent<Core::Feedback::Upgrade::UpgradeVfxPool>("UpgradeVfxPool");
    r.RegisterComponent<Core::Feedback::Upgrade::UpgradeVfxHandler>("UpgradeVfxHandler");
    r.RegisterComponent<Core::Feedback::Upgrade::UpgradeVfx>("UpgradeVfx");
    r.RegisterComponent<Core::Feedback::Upgrade::UpgradeSpriteVfx>("UpgradeSpriteVfx");
    r.RegisterComponent<Core::Feedback::Upgrade::PropVfxFeedback>("PropVfxFeedback");
    r.RegisterComponent<Core::Feedback::Upgrade::StationUpgradeVfxFeedback>("StationUpgradeVfxFeedback");
    r.RegisterComponent<Core::Feedback::Upgrade::UnlockRoomVfxPool>("UnlockRoomVfxPool");
    // UnlockRoomVfxHandler and UnlockSeatVfxHandler below have no include of their own name,
    // unlike the pools they are listed with.
    r.RegisterComponent<Core::Feedback::Upgrade::UnlockRoomVfxHandler>("UnlockRoomVfxHandler");
    r.RegisterComponent<Core::Feedback::Upgrade::UnlockSeatVfxPool>("UnlockSeatVfxPool");
    r.RegisterComponent<Core::Feedback::Upgrade::UnlockSeatVfxHandler>("UnlockSeatVfxHandler");
    // The prop versions of the unlock effects live in Game::Feedback, while the room and seat
    // versions above live in Core::Feedback::Upgrade. Copying a line from one set to the other
    // needs the qualifier changed as well.
    r.RegisterComponent<Feedback::UnlockPropVfxFeedbackManager>("UnlockPropVfxFeedbackManager");
    r.RegisterComponent<Feedback::UnlockPropVfxHandler>("UnlockPropVfxHandler");
    r.RegisterComponent<Feedback::CleanPoopFeedbackPool>("CleanPoopFeedbackPool");
    // Belongs to Game::Feedback in spite of its name, so it is registered here with its pool and
    // not left to the Game::Poop helper.
    r.RegisterComponent<Feedback::CleanPoopFeedback>("CleanPoopFeedback");
    r.RegisterComponent<Station::LazyStudentHelper>("LazyStudentHelper");
    r.RegisterComponent<Station::SlapController>("SlapController");
    r.RegisterComponent<Station::Statistics::StudentStationStatistics>("StudentStationStatistics");
    r.RegisterComponent<Station::UI::ExamStationMenu>("ExamStationMenu");
    r.RegisterComponent<Station::UI::ProcessingStationMenu>("ProcessingStationMenu");
    r.RegisterComponent<Map::MapProgression>("MapProgression");
    r.RegisterComponent<Map::MapProgressionTrigger>("MapProgressionTrigger");
    // Receives the same registry by name r, so whatever it adds lands beside the types listed
    // here. No class from Game::Poop is registered directly in this function; look in the helper
    // before adding one.
    Poop::RegisterPoopTypes(r);
    // The controller is an asset and the Animator it is named after is a component, registered a
    // few lines further down. Using the wrong call for either would put it under the wrong kind.
    r.RegisterAsset<Engine::Render::AnimatorController>("AnimatorController");
    r.RegisterAsset<Engine::Assets::ObjectTemplate>("ObjectTemplate");
    // Local notifications: the reminders' data and the provider with its handlers.
    r.RegisterAsset<Notifications::NotificationData>("NotificationData");
    r.RegisterComponent<Notifications::NotificationManagerProvider>("NotificationManagerProvider");
    // The engine class, not the namespace Game::Core::UI::Animator that holds WindowAnimator. Here
    // too only the class name is registered.
    r.RegisterComponent<Engine::Render::Animator>("Animator");

    // Each line passes a type and a name, never an object, so listing Startup and GameManager here
    // neither creates them nor starts anything by itself.
    r.RegisterComponent<Core::Startup>("Startup");
    r.RegisterComponent<Core::GameManager>("GameManager");
    r.RegisterComponent<Ads::AdManager>("AdManager");
    r.RegisterComponent<Ads::AdsSdkInitializer>("AdsSdkInitializer");
    r.RegisterComponent<Ads::RewardAd>("RewardAd");
    // The only asset among the ad types; the manager, the SDK initializer and the reward ad are
    // components.
    r.RegisterAsset<Ads::AdUnitData>("AdUnitData");
    r.RegisterComponent<Analytics::AnalyticsManager>("AnalyticsManager");
    r.RegisterComponent<Analytics::AnalyticsRemoteConfig>("AnalyticsRemoteConfig");
    r.RegisterComponent<Analytics::AppEventsAnalytics>("AppEventsAnalytics");
    // Despite its prefix this is a class of Game::Analytics, so it needs no Engine:: qualifier.
    r.RegisterComponent<Analytics::EngineAnalyticsManager>("EngineAnalyticsManager");
    r.RegisterComponent<Store::StoreManager>("StoreManager");
    r.RegisterComponent<Store::UI::StoreMenu>("StoreMenu");
    r.RegisterComponent<Store::ProductFulfillment>("ProductFulfillment");
    r.RegisterComponent<Store::StoreHistory>("StoreHistory");
    r.RegisterComponent<Store::FreeCrateManager>("FreeCrateManager");
    // The store's item types are assets, against the components above them.
    r.RegisterAsset<Store::BundleStoreItemData>("BundleStoreItemData");
    r.RegisterAsset<Store::ResourceStoreItemData>("ResourceStoreItemData");
    r.RegisterAsset<Store::SupplyCrateStoreItemData>("SupplyCrateStoreItemData");
    r.RegisterAsset<Store::VipStoreItemData>("VipStoreItemData");
    // OtherStoreItem is also an asset although it lacks the Data ending of the four item types
    // above it; its string has to leave that ending out as well.
    r.RegisterAsset<Store::OtherStoreItem>("OtherStoreItem");
    // Adds to the same registry. StoreMenu shares the namespace Store::UI but is registered
    // directly above, so the helper is not the only place where types from there are named.
    Store::UI::RegisterStoreDialogTypes(r);
    // Camera, pointer input, world clicks, doggy bank, academy evaluation.
    r.RegisterComponent<Engine::Render::Camera>("Camera");
    r.RegisterComponent<Engine::Render::FollowCamera>("FollowCamera");
    r.RegisterComponent<Engine::Input::PlayerInput>("PlayerInput");
    // The input actions are an asset, while PlayerInput just above is a component.
    r.RegisterAsset<Engine::Input::InputActionAsset>("InputActionAsset");
    // Inside Game, Core::Camera is a namespace; the engine's camera class above is therefore
    // written out from Engine:: and the two do not meet.
    r.RegisterComponent<Core::Camera::CameraController>("CameraController");
    r.RegisterAsset<Core::Camera::CameraSettings>("CameraSettings");
    // Input here resolves to Game::Input, the nearest namespace of that name. The engine's input
    // types above have to be spelled from Engine:: for the same reason.
    r.RegisterComponent<Input::InputManager>("InputManager");
    r.RegisterComponent<Core::Clickable::ClickableManager>("ClickableManager");
    // The four click listeners are separate classes, and each needs its own line: registering
    // SpriteClickListener does not cover MultiSpriteClickListener.
    r.RegisterComponent<Core::Clickable::CellClickListener>("CellClickListener");
    r.RegisterComponent<Core::Clickable::GridClickListener>("GridClickListener");
    r.RegisterComponent<Core::Clickable::SpriteClickListener>("SpriteClickListener");
    r.RegisterComponent<Core::Clickable::MultiSpriteClickListener>("MultiSpriteClickListener");
    r.RegisterComponent<Components::DoggyBank>("DoggyBank");
    // The usual split between a component and an asset with its settings, as with CameraController
    // and CameraSettings above and the evaluation pair below.
    r.RegisterAsset<Components::DoggyBankSettings>("DoggyBankSettings");
    r.RegisterComponent<AcademyEvaluation::EvaluationManager>("EvaluationManager");
    r.RegisterAsset<AcademyEvaluation::EvaluationSettings>("EvaluationSettings");
    // The UI shell.
    r.RegisterComponent<Core::UI::UiManager>("UiManager");
    // The folder is called Core.UI but the namespace is Core::UI, since a C++ name cannot contain
    // a dot. Includes use the first form and these lines the second.
    r.RegisterComponent<Core::UI::UiScreenHandler>("UiScreenHandler");
    r.RegisterComponent<Core::UI::OverlayVfxMenu>("OverlayVfxMenu");
    // The first SplashScreen is the namespace and the second the class, so the repetition is
    // needed.
    r.RegisterComponent<Core::UI::SplashScreen::SplashScreen>("SplashScreen");
    r.RegisterComponent<Core::UI::Animator::WindowAnimator>("WindowAnimator");
    r.RegisterAsset<Core::UI::Animator::WindowAnimatorPreset>("WindowAnimatorPreset");
    // Hands the same registry to the helper for the shell's types. The lines after it carry on
    // with menus and navigation that are registered here directly.
    Core::UI::RegisterShellTypes(r);
    r.RegisterComponent<Station::UI::ClassroomMenu>("ClassroomMenu");
    r.RegisterComponent<Station::UI::UnlockBoosterDialog>("UnlockBoosterDialog");
    r.RegisterComponent<Core::UI::Navigation::BottomNavigation>("BottomNavigation");
    r.RegisterComponent<Core::UI::Navigation::SideMenu>("SideMenu");
    r.RegisterComponent<Core::UI::CallToAction::CallToActionManager>("CallToActionManager");
    r.RegisterComponent<Core::UI::CallToAction::CallToActionItem>("CallToActionItem");
    r.RegisterComponent<SaveGame::SaveGameProvider>("SaveGameProvider");
    r.RegisterComponent<Platform::PlatformSdkProvider>("PlatformSdkProvider");
    r.RegisterComponent<Platform::AppUpdate>("AppUpdate");
    r.RegisterComponent<OnlineServices::OnlineServicesManager>("OnlineServicesManager");
    // A component although its name ends in Model, so it takes the component call like the
    // services around it.
    r.RegisterComponent<OnlineServices::OnlineRemoteConfigModel>("OnlineRemoteConfigModel");
    // Most of Game::Components is gathered here at the end, but DoggyBank and its settings are
    // listed earlier with the camera and input types.
    r.RegisterComponent<Components::BankProvider>("BankProvider");
    r.RegisterComponent<Components::DateManager>("DateManager");
    r.RegisterComponent<Components::RegionManager>("RegionManager");
    r.RegisterComponent<Components::IdleTimeManager>("IdleTimeManager");
    r.RegisterComponent<Components::GoldFrenzy>("GoldFrenzy");
    r.RegisterComponent<Components::AdGold>("AdGold");
    r.RegisterComponent<Components::GameSettings>("GameSettings");
    r.RegisterComponent<Components::ResourceConvertor>("ResourceConvertor");
    r.RegisterComponent<Components::RuruzuGiftManager>("RuruzuGiftManager");
    r.RegisterComponent<Components::PreRegistration>("PreRegistration");
    // The one asset in this closing run of components, so it must not be changed to match the
    // lines above it.
    r.RegisterAsset<Components::StartingResources>("StartingResources");
}

}  // namespace Game
