#pragma once
// Types a text into a text element one character at a time, waiting a while of game time
// between characters. A rich-text tag appears whole, in one step, so a half-typed tag never
// shows as text. The owner runs ShowText as a routine of its own and keeps this object alive
// while it runs.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace Engine::UI {
class TextElement;
}

namespace Framework::Core::UI::Documents {

class AnimatedTextElement {
public:
    // delayBetweenLines is kept for the data; typing does not wait at line ends.
    AnimatedTextElement(Engine::UI::TextElement* textElement, float delayBetweenCharacters, float delayBetweenLines);

    // Does nothing while another ShowText is typing.
    Engine::Core::Routine ShowText(std::string text);
    // The running ShowText shows the whole text at its next step.
    void Skip() { skip = true; }
    // Empties the typed text and the element's text.
    void Clear();
    bool IsFinished() const { return !isAnimating; }
    Engine::Core::Event<>& Finished() { return finished; }
    const std::string& Typed() const { return stringBuilder; }

private:
    Engine::UI::TextElement* textElement;
    float delayBetweenCharacters;
    float delayBetweenLines;
    std::string stringBuilder;
    bool isAnimating = false;
    bool skip = false;
    Engine::Core::Event<> finished;
};

}  // namespace Framework::Core::UI::Documents
