#pragma once

#include "Engine/Tween/Tween.h"
#include "General/Presenters/Cache/ICacheable.h"
#include "General/Presenters/Cache/PrefabCache.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Image;
class RectTransform;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
struct DropData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// One reward that bursts out of the drop panel, flies to its counter and is credited there.
class MapDropPanelElementPresenter final : public Presenter<>, public ICacheable {
public:
    static void Describe(Engine::Schema<MapDropPanelElementPresenter>& schema);

    /// `index` is the reward's place in its batch, from 0: it decides when and which way it bursts out.
    void Collect(DropData& dropData, int index, Engine::RectTransform& point);

    /// A flight cut short, as by a location switch, credits its reward at once.
    void OnDespawn() override;

private:
    void OnWake() override;
    void Arrive();

    Engine::Handle<Engine::Image> _iconImage;
    float _collectDuration = 1;
    int _collectedAudioRecordId = 0;

    Engine::Handle<Engine::RectTransform> _transform;
    /// While it flies.
    DropData* _dropData = nullptr;
    Engine::Sequence _flight;
};

/// The pool of flying rewards.
class DropCache final : public PrefabCache<DropCache, MapDropPanelElementPresenter> {};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
