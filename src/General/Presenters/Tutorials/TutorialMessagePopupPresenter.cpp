#include "General/Presenters/Tutorials/TutorialMessagePopupPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"

#include <algorithm>
#include <limits>

namespace Vesperlock::inline General::inline Presenters {
namespace {

Engine::Rect WorldArea(const Engine::RectTransform& rect) {
    const Vector3 low = rect.ToWorld(Vector3(rect.Rect().Min, 0));
    const Vector3 high = rect.ToWorld(Vector3(rect.Rect().Max(), 0));
    return {.Min = Vector2(low), .Size = Vector2(high - low)};
}

/// The element of the interface whose hole's edge the spot is on, as the tutorials aim: straight above or below the
/// middle of an anchor. None for a spot in the scene or on no anchor.
const Engine::RectTransform* TargetAt(Vector3 spot) {
    constexpr float Straight = 0.01f;
    const Engine::RectTransform* target = nullptr;
    float nearest = std::numeric_limits<float>::max();
    TutorialPointsCollection::Instance().ForEachTutorialPoint([&](const TutorialPointData& point) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(point.Transform.Get());
        // A closed dialog's canvas is off while its objects stay active.
        const Engine::Canvas* canvas = rect != nullptr ? Engine::Canvas::Of(rect->Owner()) : nullptr;
        if (canvas == nullptr || !rect->Owner().IsActive() || !canvas->IsShown()) {
            return;
        }
        const Vector2 middle = WorldArea(*rect).Center();
        if (std::abs(middle.x - spot.x) < Straight && std::abs(middle.y - spot.y) < nearest) {
            nearest = std::abs(middle.y - spot.y);
            target = rect;
        }
    });
    return target;
}

/// The words that the player must still see beside the target: those of the element that holds it, such as the
/// name and the description of the product whose price is the target. The target itself shows through its hole.
std::vector<Engine::Rect> KeptClear(const Engine::RectTransform& target) {
    std::vector<Engine::Rect> areas;
    Engine::SceneObject* element = target.Owner().Parent();
    if (element == nullptr) {
        return areas;
    }
    for (const Engine::Label* label : element->FindComponentsInChildren<Engine::Label>()) {
        if (label->Owner().IsActive() && !label->Text().empty() && !label->Owner().IsWithin(target.Owner())) {
            areas.push_back(WorldArea(Engine::RectTransform::Of(label->Owner())));
        }
    }
    return areas;
}

} // namespace

void TutorialMessagePopupPresenter::Describe(Engine::Schema<TutorialMessagePopupPresenter>& schema) {
    schema.Base<TutorialCalloutPresenter>();
    schema.Field("messageLabel", &TutorialMessagePopupPresenter::_messageLabel);
    schema.Field("frame", &TutorialMessagePopupPresenter::_frame);
    schema.Field("plate", &TutorialMessagePopupPresenter::_plate);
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
    const Engine::RectTransform* target = TargetAt(signal.Position);
    // Over a dialog a tap on the words presses nothing beneath them, such as the price of the next product in a list;
    // elsewhere it goes through, as the swipe on the board that the bubble asks for may begin under it.
    _plate->SetTakesTouches(target != nullptr && target->Owner().FindComponentInParents<DialogPresenter>() != nullptr);
    SlideIn(Place(signal.Position, target), [] { GameSessionData::Current().UnlockInput(InputLockKey); });
}

} // namespace Vesperlock::inline General::inline Presenters

namespace Vesperlock::inline General::inline Presenters {

// The tutorials aim the tail at the edge of the target's hole. The bubble hangs from whichever edge lies towards the
// middle of the screen, so that it spares the headers along the screen's edges, unless it would cover the target's
// words there; then from the other edge; then, with its tail reaching past those words, from either. Where nothing
// will do, it stays as the tutorial aimed.
Vector3 TutorialMessagePopupPresenter::Place(Vector3 spot, const Engine::RectTransform* target) {
    if (target != nullptr) {
        const Vector2 middle = WorldArea(*target).Center();
        const float reach = std::abs(spot.y - middle.y);
        const std::vector<Engine::Rect> words = KeptClear(*target);
        // The hole, should the screen's edge push the bubble into it.
        constexpr float HoleInside = 0.9f;
        const Engine::Rect hole{.Min = middle - Vector2(reach * HoleInside), .Size = Vector2(2 * reach * HoleInside)};
        const auto covers = [&](const Engine::Rect& area) {
            return area.Overlaps(hole) ||
                   std::ranges::any_of(words, [&](const Engine::Rect& kept) { return area.Overlaps(kept); });
        };
        const bool prefersBelow = middle.y > CamerasManager::Instance().UICamera().View().Center().y;
        for (const bool passesWords : {false, true}) {
            for (const bool hangs : {prefersBelow, !prefersBelow}) {
                Vector3 candidate(middle.x, middle.y + (hangs ? -reach : reach), spot.z);
                HangBelow(hangs);
                for (size_t pass = 0; passesWords && pass < words.size(); ++pass) {
                    for (const Engine::Rect& kept : words) {
                        if (AreaAt(candidate).Overlaps(kept)) {
                            candidate.y =
                                hangs ? std::min(candidate.y, kept.Min.y) : std::max(candidate.y, kept.Max().y);
                        }
                    }
                }
                if (!covers(AreaAt(candidate))) {
                    return candidate;
                }
            }
        }
    }
    HangBelow(!FitsAbove(spot));
    return spot;
}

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
