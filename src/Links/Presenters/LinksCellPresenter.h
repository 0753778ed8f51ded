#pragma once

#include "General/Presenters/Cache/ICacheable.h"
#include "General/Presenters/Cache/PrefabCache.h"
#include "General/Presenters/Presenter.h"
#include "Links/Data/LinksCellData.h"

namespace Vesperlock::inline General::inline Data {
struct TutorialPointData;
}

namespace Vesperlock::Links::inline Presenters {

/// A socket of the field. It stands where its grid position puts it, tells its record where its centre is, and
/// offers that centre to tutorials.
class LinksCellPresenter final : public Presenter<LinksCellData>, public ICacheable {
public:
    static void Describe(Engine::Schema<LinksCellPresenter>& schema);

    /// Field space: x to the right, y up. Odd columns sit half a cell lower, and columns overlap by a quarter.
    static Vector3 LocalPositionOf(Vector2Int gridPosition, Vector2 size);
    static Vector3 CenterOf(Vector2Int gridPosition, Vector2 size);

    void OnDespawn() override;

protected:
    void OnDataChanged() override;

private:
    Vector2 _size{1.49f, 1.3f};
    Engine::Handle<Engine::Transform> _centerTransform;
    TutorialPointData* _tutorialPointData = nullptr;
};

class LinksCellsCache final : public PrefabCache<LinksCellsCache, LinksCellPresenter> {};

} // namespace Vesperlock::Links::inline Presenters
