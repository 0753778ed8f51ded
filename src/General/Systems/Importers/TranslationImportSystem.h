#pragma once

#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::Engine {
class LanguageSource;
}

namespace Vesperlock::inline General::inline Systems::inline Importers {

/// Makes the translation tables known as it wakes, so that the loading screen already has its texts.
class TranslationImportSystem final : public System {
public:
    static void Describe(Engine::Schema<TranslationImportSystem>& schema);

private:
    void OnWake() override;

    std::vector<const Engine::LanguageSource*> _languageSources;
};

} // namespace Vesperlock::inline General::inline Systems::inline Importers
