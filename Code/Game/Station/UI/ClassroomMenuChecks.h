#pragma once
// The data check's rules for the classroom menu (academy --check-data): a classroom has at most
// the four passive upgrades its menu can show; its teacher lists five attributes of the known
// types (the tab's five widgets), is priced in no placeholder fragment (rewards turn those into a
// specific fragment, so no balance holds one) and in two resources the resource conversion
// sells, so a refused teacher upgrade can always be offered for gems. Each rule is a function
// over plain inputs, so it can be tried on small broken data.
#include <string>
#include <vector>

#include "Game/Abstraction/IResource.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Station/Data/ClassroomData.h"

namespace Game::Station::UI {

// At most four passive upgrades.
std::vector<std::string> CheckPassiveUpgrades(const Data::ClassroomData& data);
// Five attributes of known types, no placeholder price, both prices convertible.
std::vector<std::string> CheckTeacher(const std::string& room, const Progression::Teacher::TeacherTemplate& teacher,
                                      const std::vector<const Abstraction::IResource*>& placeholders,
                                      const std::vector<const Abstraction::IResource*>& convertible);

void RegisterClassroomMenuChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::UI
