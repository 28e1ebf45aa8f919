#pragma once
// A broken layout or style-sheet file: names the file and the line and column of the fault, so
// a designer can find it. Thrown by every UI loader of outside input.
#include <stdexcept>
#include <string>

namespace Engine::UI {

class UiLoadError : public std::runtime_error {
public:
    UiLoadError(std::string file, int line, int column, std::string message);
    const std::string& File() const { return file; }
    int Line() const { return line; }
    int Column() const { return column; }
    const std::string& Message() const { return message; }

private:
    std::string file;
    int line, column;
    std::string message;
};

}  // namespace Engine::UI
