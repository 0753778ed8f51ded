#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class RectTransform;
}

namespace Vesperlock::inline General::inline Data {
struct DropData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Turns the pending rewards into icons that fly to their counters, a batch at a time, whenever the town is free.
class MapDropPanelPresenter final : public Presenter<> {
public:
    struct TargetPoint {
        static void Describe(Engine::Schema<TargetPoint>& schema);

        int ItemId = 0;
        Engine::Handle<Engine::RectTransform> Point;
    };

    static void Describe(Engine::Schema<MapDropPanelPresenter>& schema);

    /// The counter of that item, or the default one.
    Engine::RectTransform& GetPointByItemId(int itemId) const;

private:
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Settle(); }
    /// Lands every icon in flight and credits what waits to fly.
    void Settle();

    std::vector<TargetPoint> _collectPoints;
    Engine::Handle<Engine::RectTransform> _defaultCollectPoint;
    int _collectAudioRecordId = 0;
    std::vector<DropData*> _drop;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
