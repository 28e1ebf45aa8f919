/*
 * Brings the features' checks together and runs them for the command line. The data is loaded into
 * a context, the rules are registered with a checker, and the report of the run is printed and
 * turned into an exit code.
 */
#include "Game/DataCheck/DataChecks.h"

#include "Engine/Assets/LoadError.h"
#include "Engine/Core/Log.h"
#include "Game/Ads/AdChecks.h"
#include "Game/Components/ServiceChecks.h"
#include "Game/Core.UI/Navigation/NavigationChecks.h"
#include "Game/Core.UI/ShellChecks.h"
#include "Game/Core/Feedback/Upgrade/EffectChecks.h"
#include "Game/Feedback/FeedbackChecks.h"
#include "Game/Map/MapChecks.h"
#include "Game/Notifications/NotificationChecks.h"
#include "Game/Poop/PoopChecks.h"
#include "Game/Station/SideRoomChecks.h"
#include "Game/Station/StationChecks.h"
#include "Game/Station/UI/ClassroomMenuChecks.h"
#include "Game/Station/UI/MenuPointGateChecks.h"
#include "Game/Station/UI/GenerationMenuChecks.h"
#include "Game/Station/UI/ProcessingMenuChecks.h"
#include "Game/Station/UI/StationMenuChecks.h"
#include "Game/Station/Visuals/ClassroomVisualChecks.h"
#include "Game/Station/Visuals/SeatAddOnChecks.h"
#include "Game/Station/Visuals/GenerationVisualChecks.h"
#include "Game/Station/Visuals/FinalExamChecks.h"
#include "Game/Station/Visuals/MidExamChecks.h"
#include "Game/Station/Visuals/StationVisualChecks.h"
#include "Game/Store/UI/StoreChecks.h"
#include "Game/Student/StudentChecks.h"

namespace Game::DataCheck {

// Nothing is checked here; the calls only fill the checker's lists. Their order is the order in
// which the rules run, and so the order of the findings within the printed notes and within the
// violations. Leg sources run before the first rule, wherever in this list they are added.
void RegisterGameRules(DataChecker& checker) {
    Student::RegisterStudentChecks(checker);
    Station::RegisterStationChecks(checker);
    Station::RegisterSideRoomChecks(checker);
    Station::UI::RegisterMenuPointGateChecks(checker);
    Station::UI::RegisterClassroomMenuChecks(checker);
    Station::UI::RegisterGenerationMenuChecks(checker);
    Station::UI::RegisterProcessingMenuChecks(checker);
    Station::Visuals::RegisterStationVisualChecks(checker);
    Station::Visuals::RegisterClassroomVisualChecks(checker);
    Station::Visuals::RegisterSeatAddOnChecks(checker);
    Station::Visuals::RegisterGenerationVisualChecks(checker);
    Station::Visuals::RegisterFinalExamChecks(checker);
    Station::Visuals::RegisterMidExamChecks(checker);
    Station::UI::RegisterStationMenuChecks(checker);
    Ads::RegisterAdChecks(checker);
    Components::RegisterServiceChecks(checker);
    Feedback::RegisterFeedbackChecks(checker);
    Notifications::RegisterNotificationChecks(checker);
    Core::UI::RegisterShellChecks(checker);
    Core::UI::Navigation::RegisterNavigationChecks(checker);
    Store::UI::RegisterStoreChecks(checker);
    Poop::RegisterPoopChecks(checker);
    Core::Feedback::Upgrade::RegisterEffectChecks(checker);
    // The map's rules come last: they walk the legs every feature has contributed.
    Map::RegisterMapChecks(checker);
}

int RunDataCheck(const std::filesystem::path& dataRoot, std::ostream& out) {
    try {
        // An asset that cannot be loaded throws here, before any rule has run, which leads to the
        // catch below and exit code 2.
        DataCheckContext data(dataRoot);
        DataChecker checker;
        RegisterGameRules(checker);
        // A std::exception thrown inside a rule does not reach the catch below: Run records it as
        // a violation, so the result is 1 and the other findings are still printed.
        const CheckReport report = checker.Run(data);
        report.Print(out);
        // Notes do not fail the check: three notes and no violation still return 0.
        return report.Passed() ? 0 : 1;
    } catch (const std::exception& e) {
        out << e.what() << "\n";
        return 2;
    }
}

}  // namespace Game::DataCheck
