#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it. Its name
// holds the process id, so tests running side by side never share (or remove) each other's files.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace TestSupport {

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "academy-test") {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(::getpid()) +
                                                         "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return path / name; }
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace TestSupport
