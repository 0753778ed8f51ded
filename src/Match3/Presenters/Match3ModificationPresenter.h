#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class SpriteRenderer;
}

namespace Vesperlock::Match3::inline Data::inline Modifications {
class Match3Modification;
}

namespace Vesperlock::Match3::inline Presenters {

class Match3ObjectPresenter;

/// Draws one modification of the object it belongs to and plays its break.
class Match3ModificationPresenter : public Presenter<> {
public:
    static void Describe(Engine::Schema<Match3ModificationPresenter>& schema);

    virtual void Activate() {}
    /// Hidden until drawn.
    virtual void Reset();
    /// Shrinks the picture away, then the object is collected and its view goes back to the pool.
    virtual void Break();
    /// True when the picture hides everything below it.
    virtual bool Render();
    virtual bool IsRepresentModification(const Match3Modification* modification) const {
        return modification == _modification;
    }

protected:
    Match3ObjectPresenter& Object() const;
    Engine::SpriteRenderer& Renderer() const { return *_renderer; }
    /// Sends a break to the unlocked foreground object at the cell; an empty or busy cell is left alone.
    static void BreakObject(Vector2Int gridPosition);

private:
    const Match3Modification* _modification = nullptr;
    Engine::Handle<Engine::SpriteRenderer> _renderer;
    bool _isOpaque = true;
};

} // namespace Vesperlock::Match3::inline Presenters
