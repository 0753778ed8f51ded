#include "Engine/Core/Guard.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"

namespace Vesperlock::Engine {

void ReportError(const std::exception& error, const Object* source) {
    Application& application = Application::Current();
    if (application.Failure()) {
        return; // Whatever goes wrong after a fatal error only follows from it.
    }
    if (dynamic_cast<const FatalError*>(&error) != nullptr) {
        application.Fail(error.what());
    } else if (source != nullptr) {
        Log::Error("{}: {}", source->ToString(), error.what());
    } else {
        Log::Error("{}", error.what());
    }
}

} // namespace Vesperlock::Engine
