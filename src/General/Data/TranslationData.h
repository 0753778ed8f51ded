#pragma once

#include "General/Data/BaseData.h"

namespace Vesperlock::Engine {
class LanguageSource;
}

namespace Vesperlock::inline General::inline Data {

/// Translation tables as a content record. No importer takes it: the game's texts come by `TranslationImportSystem`.
class TranslationData final : public BaseData {
public:
    static void Describe(Engine::Schema<TranslationData>& schema);

    const std::vector<const Engine::LanguageSource*>& LanguageSources() const { return _languageSources; }

private:
    std::vector<const Engine::LanguageSource*> _languageSources;
};

} // namespace Vesperlock::inline General::inline Data
