#include "General/Presenters/Tutorials/TutorialMessagePopupPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Text/Label.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void TutorialMessagePopupPresenter::Describe(Engine::Schema<TutorialMessagePopupPresenter>& schema) {
    schema.Base<TutorialCalloutPresenter>();
    schema.Field("messageLabel", &TutorialMessagePopupPresenter::_messageLabel);
    schema.Field("frame", &TutorialMessagePopupPresenter::_frame);
}

bool TutorialMessagePopupPresenter::FitsAbove(Vector3 spot) {
    const auto* bubble = Engine::World::Current().FindComponent<TutorialMessagePopupPresenter>();
    if (bubble == nullptr) {
        return true;
    }
    const Engine::RectTransform& rect = bubble->PopupTransform();
    const float height = rect.ToWorld(Vector3(0, rect.Rect().Size.y, 0)).y - rect.ToWorld(Vector3(0)).y;
    return spot.y + height <= CamerasManager::Instance().UICamera().View().Max().y;
}

void TutorialMessagePopupPresenter::OnEnable() {
    TutorialCalloutPresenter::OnEnable();
    SignalsManager::Instance().AddListener<&TutorialMessagePopupPresenter::OnShowMessage>(this);
}

void TutorialMessagePopupPresenter::OnDisable() {
    TutorialCalloutPresenter::OnDisable();
    SignalsManager::Instance().RemoveListener<&TutorialMessagePopupPresenter::OnShowMessage>(this);
}

void TutorialMessagePopupPresenter::OnShowMessage(const TutorialShowMessageSignal& signal) {
    GameSessionData::Current().LockInput(InputLockKey);
    _messageLabel->SetText(signal.Message);
    HangBelow(!FitsAbove(signal.Position));
    SlideIn(signal.Position, [] { GameSessionData::Current().UnlockInput(InputLockKey); });
}

} // namespace Vesperlock::inline General::inline Presenters

namespace Vesperlock::inline General::inline Presenters {

void TutorialMessagePopupPresenter::HangBelow(bool hangs) {
    if (hangs == _hangs) {
        return;
    }
    _hangs = hangs;
    PopupTransform().SetPivot({0.5f, hangs ? 1.0f : 0.0f});
    _frame->SetLocalScale({1, hangs ? -1 : 1, 1});
    // The text keeps its margins from the plate's edges, which now lie the other way round.
    auto& text = Engine::RectTransform::Of(_messageLabel->Owner());
    const Vector2 min = text.OffsetMin();
    const Vector2 max = text.OffsetMax();
    text.SetOffsets({min.x, -max.y}, {max.x, -min.y});
}

} // namespace Vesperlock::inline General::inline Presenters
