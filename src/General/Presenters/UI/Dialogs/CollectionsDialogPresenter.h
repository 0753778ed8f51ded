/*
 * Declares the dialog that lists the collections, with the containers it fills and sorts when a
 * signal asks for it.
 */
#pragma once

#include "General/Data/HashSet.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::inline General::inline Data {
class CollectionData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class CollectionsPanelPresenter;
}

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowCollectionsDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// Every collection as a card, those nearest to complete first.
class CollectionsDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<CollectionsDialogPresenter>& schema);

private:
    void OnWake() override;
    void OnShowCollectionsDialog(const ShowCollectionsDialogSignal& signal);

    Engine::Handle<CollectionsPanelPresenter> _collectionsPanelPresenter;
    // Filled from CollectionsCollection on each signal. The pointers are plain ones, and the
    // dialog never deletes what they point to.
    HashSet<CollectionData*> _collections;
    // The same collections in the order of their cards, empty again once the signal is handled.
    std::vector<CollectionData*> _collectionsList;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
