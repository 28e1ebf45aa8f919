/*
 * Builds default JSON options around the running application's clock.
 */
#include "Engine/Storage/JsonRecord.h"

#include "Engine/Core/Application.h"

namespace Engine::Storage {

JsonOptions JsonOptions::Current() {
    JsonOptions o;
    if (const auto* app = Core::Application::TryCurrent()) o.localOffset = app->Clock().LocalOffset();
    // The charset is still Utf8 here; Ascii needs setting afterwards.
    return o;
}

}  // namespace Engine::Storage
