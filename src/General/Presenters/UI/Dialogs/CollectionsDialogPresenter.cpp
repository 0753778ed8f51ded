/*
 * Rebuilds the list of collections each time a ShowCollectionsDialogSignal arrives, then scrolls
 * it and opens the dialog. The collections go from a set into a vector to be sorted, and from
 * there into the panel as cards.
 */
#include "General/Presenters/UI/Dialogs/CollectionsDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Presenters/UI/Elements/CollectionPresenter.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void CollectionsDialogPresenter::Describe(Engine::Schema<CollectionsDialogPresenter>& schema) {
    schema.Base<DialogPresenter>();
    schema.Field("collectionsPanelPresenter", &CollectionsDialogPresenter::_collectionsPanelPresenter);
}

void CollectionsDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    // The panel is constructed before the dialog starts listening, as the handler uses it at once.
    _collectionsPanelPresenter->Construct();
    SignalsManager::Instance().AddListener<&CollectionsDialogPresenter::OnShowCollectionsDialog>(this);
}

void CollectionsDialogPresenter::OnShowCollectionsDialog(const ShowCollectionsDialogSignal& signal) {
    _collectionsPanelPresenter->Reset();
    CollectionsCollection::Instance().GetCollections(_collections);
    for (CollectionData* collection : _collections) {
        _collectionsList.push_back(collection);
    }
    // The order goes by the number of parts found, not by the share of the whole. With 3 found for
    // id 7, 3 for id 2 and 5 for id 9, it is 9, 2, 7; the id settles ties, so the order does not
    // depend on the set's.
    std::ranges::sort(_collectionsList, [](const CollectionData* left, const CollectionData* right) {
        const int leftFound = left->FoundPartsCount();
        const int rightFound = right->FoundPartsCount();
        return leftFound != rightFound ? leftFound > rightFound : left->Id() < right->Id();
    });
    for (CollectionData* collection : _collectionsList) {
        _collectionsPanelPresenter->AddElement(collection, false);
    }
    // The list opens at its top, or where it shows the collection asked for whole.
    const CollectionData* shown = signal.CollectionId != 0
                                      ? CollectionsCollection::Instance().GetCollectionById(signal.CollectionId)
                                      : (_collectionsList.empty() ? nullptr : _collectionsList.front());
    _collectionsPanelPresenter->ScrollIntoView(shown);
    // The vector outlives the call, so without this the next signal would add every card again.
    _collectionsList.clear();
    Show();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
