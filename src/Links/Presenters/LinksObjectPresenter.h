#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Cache/ICacheable.h"
#include "General/Presenters/Cache/PrefabCache.h"
#include "General/Presenters/Presenter.h"
#include "Links/Data/LinksObjectData.h"

#include <array>
#include <vector>

namespace Vesperlock::Engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace Vesperlock::Engine

namespace Vesperlock::Links::inline Presenters {

/// A tile. The player lifts it, carries it under the finger and drops it on another to swap the two; every change of
/// its grid position flies it to its new cell along a curve, with the game locked meanwhile, and asks for the check.
class LinksObjectPresenter final : public Presenter<LinksObjectData>,
                                   public IDragBeginListener,
                                   public IDragListener,
                                   public IDragCompleteListener,
                                   public ICacheable {
public:
    /// A renderer whose sorting order rises while the tile is lifted or flies.
    struct RendererData {
        static void Describe(Engine::Schema<RendererData>& schema);

        Engine::Handle<Engine::SpriteRenderer> Renderer;
        int DefaultSortingOrder = 0;
    };

    /// The grid that drops are looked up in; the cell template must have this size.
    static constexpr Vector2 DropCellSize{1.49f, 1.3f};

    static void Describe(Engine::Schema<LinksObjectPresenter>& schema);

    void OnDragBegin() override;
    void OnDrag(Vector2 velocity) override;
    void OnDragComplete() override;
    void OnDespawn() override;

protected:
    void OnDataChanged() override;

private:
    void OnLateUpdate() override;
    void OnGridPositionChanged();
    void OnDraggableStateChanged();
    /// Whether the tile moved.
    bool MoveByVelocity();
    void ReturnHome();
    void SetSortingOrders(int raise);
    Vector3 RestingPositionAt(Vector2Int gridPosition) const;

    const Engine::Sprite* _blueGemSprite = nullptr;
    const Engine::Sprite* _redGemSprite = nullptr;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> _gemsRenderers;
    Engine::Handle<Engine::SpriteRenderer> _shadowRenderer;
    Engine::Handle<Engine::SpriteRenderer> _bodyRenderer;
    std::vector<RendererData> _renderers;
    Engine::Handle<Engine::ParticleSystem> _smokeEffect;
    float _speed = 5;
    int _pickAudioRecordId = 0;
    int _swapAudioRecordId = 0;

    Vector2 _velocity{};
    /// Whether this frame's drag report has moved the tile already.
    bool _hasStepped = false;
};

class LinksObjectsCache final : public PrefabCache<LinksObjectsCache, LinksObjectPresenter> {};

} // namespace Vesperlock::Links::inline Presenters
