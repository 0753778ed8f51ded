#pragma once

#include "General/Systems/Tutorials/QuestTutorialSystem.h"

#include <string>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

/// Leads into the collections and to the combine button of one collection.
class CombineCollectionTutorialSystem final : public QuestTutorialSystem {
public:
    static void Describe(Engine::Schema<CombineCollectionTutorialSystem>& schema);

    CombineCollectionTutorialSystem() : QuestTutorialSystem(QuestState::Accepted) {}

private:
    Routine Instructions() override;

    int _collectionId = 0;
    std::string _message00Term;
    std::string _message01Term;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
