#pragma once
// The station menus: open a station's menu by station name, step to the next or previous
// station, close the open one.
#include <string>
#include <string_view>

namespace Game::Abstraction::Station {

class IStudentStationUiManager {
public:
    static constexpr std::string_view TypeName = "IStudentStationUiManager";
    virtual ~IStudentStationUiManager() = default;
    virtual void OpenStationUI(const std::string& stationName, const std::string& arg) = 0;
    virtual void MoveNext(bool next) = 0;
    virtual void CloseActiveUI() = 0;
};

}  // namespace Game::Abstraction::Station
