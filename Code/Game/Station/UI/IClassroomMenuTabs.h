#pragma once
// What the station menus' manager asks of the classroom menu beyond loading a station: the
// sub-views a caller can name when it opens a classroom ("booster", "teacher").
namespace Game::Station::UI {

class IClassroomMenuTabs {
public:
    virtual ~IClassroomMenuTabs() = default;
    // Opens the classroom's booster dialog over the menu.
    virtual void OpenBoosterUI() = 0;
    // Switches the menu to its teacher tab.
    virtual void OpenTeacherUI() = 0;
};

}  // namespace Game::Station::UI
