#include "Framework/Core.UI/Documents/AnimatedTextElement.h"

#include "Engine/UI/TextElement.h"

namespace Framework::Core::UI::Documents {

namespace {

// The length of the step that starts at `at`: a whole tag, or one UTF-8 character.
size_t StepLength(const std::string& text, size_t at) {
    if (text[at] == '<') {
        const size_t close = text.find('>', at);
        if (close != std::string::npos && text.find('<', at + 1) > close) return close - at + 1;
    }
    size_t n = 1;
    while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

AnimatedTextElement::AnimatedTextElement(Engine::UI::TextElement* textElement, float delayBetweenCharacters,
                                         float delayBetweenLines)
    : textElement(textElement), delayBetweenCharacters(delayBetweenCharacters), delayBetweenLines(delayBetweenLines) {
    (void)this->delayBetweenLines;
}

Engine::Core::Routine AnimatedTextElement::ShowText(std::string text) {
    if (isAnimating) co_return;
    isAnimating = true;
    stringBuilder.clear();
    // A routine stopped with its owner mid-text must not leave the typing flag set, or no text
    // would ever be typed again.
    struct Ending {
        AnimatedTextElement* self;
        ~Ending() {
            if (self) self->isAnimating = self->skip = false;
        }
    } ending{this};
    while (stringBuilder.size() < text.size() && !skip) {
        stringBuilder.append(text, stringBuilder.size(), StepLength(text, stringBuilder.size()));
        if (textElement) textElement->SetText(stringBuilder);
        co_await Engine::Core::WaitSeconds{delayBetweenCharacters};
    }
    if (textElement) textElement->SetText(text);
    stringBuilder.clear();
    isAnimating = false;
    skip = false;
    ending.self = nullptr;
    finished.Raise();
}

void AnimatedTextElement::Clear() {
    stringBuilder.clear();
    if (textElement) textElement->SetText({});
}

}  // namespace Framework::Core::UI::Documents
