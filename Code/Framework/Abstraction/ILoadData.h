#pragma once
#include <string_view>

namespace Framework::Abstraction {

// Loading of a data record into a model.
template <class T>
class ILoadData {
public:
    static constexpr std::string_view TypeName = "ILoadData";
    virtual ~ILoadData() = default;
    virtual void LoadData(const T& data) = 0;
};

}  // namespace Framework::Abstraction
