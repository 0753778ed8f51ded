#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/UI/CanvasOutline.h"

namespace Vesperlock::Engine {

/// Draws the graphics on and below its object. The outermost canvas fills its camera's view and sizes its rectangle
/// to match; one inside another is drawn in its place there unless it has `ownSorting`. Switching a canvas off hides
/// it with all inside it and leaves its objects active; while hidden it does no work.
class Canvas final : public Renderer {
public:
    static void Describe(Schema<Canvas>& schema);

    /// The canvas on this object or the nearest one above it.
    static Canvas* Of(const SceneObject& object);
    /// What holds for a graphic on this object.
    static CanvasState StateOf(const SceneObject& object);

    /// The camera, the pixel size and the scale are those of the outermost canvas.
    Engine::Camera* Camera() const { return Root()._camera.Get(); }
    void SetCamera(Engine::Camera* camera);
    Vector2 PixelSize() const;
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

    /// Running, and so is every canvas around it.
    bool IsShown() const;
    Canvas* Parent() const;
    const Canvas& Root() const { return Parent() != nullptr ? Parent()->Root() : *this; }
    /// Whether it takes a place of its own among the renderers.
    bool SortsItself() const { return _ownSorting || Parent() == nullptr; }

    /// Brings an outermost canvas's rectangle in line with its camera and scaler.
    void FitToCamera();
    /// Runs the layouts and steps of this canvas and of those shown inside it.
    void FinishFrame();

    const CanvasOutline& Outline() const;
    /// What the objects above contribute to its graphics.
    CanvasState InheritedState() const;

    bool IsSeenBy(const Engine::Camera& camera) const override;
    void Draw(DrawList& list) const override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RunLayouts() const;
    void RunSteps() const;
    void Draw(DrawList& list, const CanvasState& inherited) const;

    Handle<Engine::Camera> _camera;
    bool _ownSorting = false;

    // Found in the hierarchy, and good until it changes.
    mutable CanvasOutline _outline;
    mutable uint64_t _outlineRevision = 0;
    mutable Canvas* _parent = nullptr;
    mutable uint64_t _parentRevision = 0;
};

} // namespace Vesperlock::Engine
