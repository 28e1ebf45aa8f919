/*
 * Joins place and message into what(), like "Main.uss:3:7: text", before the strings move into the
 * members.
 */
#include "Engine/UI/UiLoadError.h"

#include <fmt/format.h>

namespace Engine::UI {

UiLoadError::UiLoadError(std::string f, int l, int c, std::string m)
    : std::runtime_error(fmt::format("{}:{}:{}: {}", f.empty() ? "<ui>" : f, l, c, m)),
      file(std::move(f)),
      line(l),
      column(c),
      message(std::move(m)) {}

}  // namespace Engine::UI
