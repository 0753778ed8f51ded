#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {
class BankOfferPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// Lists the real-money offers of one category, or says that the store cannot be reached.
class BankDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<BankDialogPresenter>& schema);

private:
    void OnWake() override;
    void OnGameLoaded();
    void OnShowBankDialog();

    int _categoryId = 0;
    /// Authored off, so that the offers ask for their prices only once the store has answered.
    Engine::Handle<Engine::SceneObject> _offersTab;
    Engine::Handle<Engine::SceneObject> _notInitializedTab;
    Engine::Handle<Engine::Transform> _container;
    Engine::Handle<BankOfferPresenter> _offerPrefab;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
