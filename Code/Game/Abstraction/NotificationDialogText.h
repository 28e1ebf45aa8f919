#pragma once
// The texts of a notification opt-in dialog (editor data).
#include <string>

namespace Game::Abstraction {

struct NotificationDialogText {
    std::string mainText;
    std::string callToActionText;

    template <class V>
    void Fields(V& v) {
        v("mainText", mainText);
        v("callToActionText", callToActionText);
    }

    const std::string& MainText() const { return mainText; }
    const std::string& CallToActionText() const { return callToActionText; }
    std::string ToString() const { return mainText + " " + callToActionText; }
};

}  // namespace Game::Abstraction
