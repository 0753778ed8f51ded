/*
 * Fits an outermost canvas to its camera, runs the layouts and steps under it and draws its
 * graphics. Drawing starts from the state inherited from the objects above and walks the outline,
 * which hands each graphic its tint, warp and clip. Inner canvases are reached by recursion from
 * the outer one, so fitting and finishing a frame start at the outermost. The parent and the
 * outline are cached against the revision of the hierarchy and looked up again after it changes.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Hierarchy.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Canvases.h"
#include "Engine/UI/ExpectRect.h"
#include "Engine/UI/Graphic.h"

namespace Vesperlock::Engine {
namespace {

// Climbs to the top first and applies modifiers on the way back, so outer ones come before inner
// ones, as in the walk of an outline. The order matters to a modifier that builds on what is
// already there, as a button does when it multiplies its scaling onto the warp.
void ApplyModifiers(const SceneObject* object, CanvasState& state) {
    if (object == nullptr) {
        return;
    }
    ApplyModifiers(object->Parent(), state);
    for (const auto& component : object->Components()) {
        const auto* modifier = dynamic_cast<const ICanvasModifier*>(component.get());
        if (modifier != nullptr && component->IsRunning()) {
            modifier->Modify(state);
        }
    }
}

void DrawGraphic(DrawList& list, const Graphic& graphic, const CanvasState& state) {
    if (state.Tint.A <= 0) {
        return;
    }
    if (state.Clip) {
        // The clip is a rectangle in the world, so it is pushed under the identity, and the
        // graphic's own transform is set after it.
        list.SetTransform(glm::mat4(1));
        list.PushClip(*state.Clip);
    }
    list.SetTransform(state.Warp * graphic.Transform().LocalToWorld());
    Guard(&graphic, [&] { graphic.Paint(list, state.Tint); });
    if (state.Clip) {
        list.PopClip();
    }
}

} // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    ExpectRect(schema);
    schema.Base<Renderer>();
    schema.Field("camera", &Canvas::_camera).Optional();
    schema.Field("ownSorting", &Canvas::_ownSorting);
}

Canvas* Canvas::Of(const SceneObject& object) {
    return object.FindComponentInParents<Canvas>();
}

CanvasState Canvas::StateOf(const SceneObject& object) {
    CanvasState state;
    ApplyModifiers(&object, state);
    return state;
}

void Canvas::SetCamera(Engine::Camera* camera) {
    _camera = camera;
    // Does nothing on an inner canvas, whose own camera goes unused while Camera() asks the
    // outermost one.
    FitToCamera();
}

Vector2 Canvas::PixelSize() const {
    return Camera() != nullptr ? Camera()->PixelSize() : Screen::Current().Size();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Owner().FindComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ScaleFor(PixelSize()) : 1;
}

bool Canvas::IsShown() const {
    return IsRunning() && (Parent() == nullptr || Parent()->IsShown());
}

Canvas* Canvas::Parent() const {
    // The exchange stores the current revision and returns that of the last lookup, so the search
    // runs again only when the two differ. It starts one object up, since Of would otherwise find
    // this very canvas.
    if (std::exchange(_parentRevision, Hierarchy::Current().Revision) != Hierarchy::Current().Revision) {
        _parent = Owner().Parent() != nullptr ? Of(*Owner().Parent()) : nullptr;
    }
    return _parent;
}

void Canvas::FitToCamera() {
    if (Parent() != nullptr) {
        return;
    }
    RectTransform& rect = RectTransform::Of(Owner());
    // With a screen of 2160 by 3840 pixels and a scale factor of 2, the rectangle becomes 1080 by
    // 1920 units.
    const Vector2 size = PixelSize() / ScaleFactor();
    rect.SetPivot(Vector2(0.5f));
    rect.SetSize(size);
    if (!_camera) {
        return;
    }
    // Only on a change, since setting either makes every transform below stale.
    const Rect view = _camera->View();
    // One factor for all three axes, taken from the height: a view 9.6 world units high over a
    // canvas of 1920 units gives 0.005.
    if (const Vector3 scale(view.Size.y / size.y); scale != rect.LocalScale()) {
        rect.SetLocalScale(scale);
    }
    if (view.Center() != Vector2(rect.Position())) {
        // Follows the view in x and y but keeps its own depth.
        rect.SetPosition({view.Center(), rect.Position().z});
    }
}

void Canvas::FinishFrame() {
    // The fit comes first because it sets the size of the rectangle that the layouts work within.
    FitToCamera();
    RunLayouts();
    // Read after the layouts, so that only changes made by the steps call for a second run.
    const uint64_t revision = Hierarchy::Current().Revision;
    RunSteps();
    if (revision != Hierarchy::Current().Revision) {
        RunLayouts(); // Scrolling may have brought new rows.
    }
}

const CanvasOutline& Canvas::Outline() const {
    if (std::exchange(_outlineRevision, Hierarchy::Current().Revision) != Hierarchy::Current().Revision) {
        _outline.Rebuild(Owner());
    }
    return _outline;
}

CanvasState Canvas::InheritedState() const {
    CanvasState state;
    // Starts at the parent, because the outline already holds the modifiers on this object and
    // they would otherwise count twice.
    ApplyModifiers(Owner().Parent(), state);
    return state;
}

bool Canvas::IsSeenBy(const Engine::Camera& camera) const {
    // A canvas without a camera matches none here.
    return SortsItself() && Camera() == &camera && IsShown();
}

void Canvas::Draw(DrawList& list) const {
    Draw(list, InheritedState());
}

void Canvas::OnWake() {
    // Added on waking rather than on enabling, so a canvas that is switched off is still refitted
    // when the screen size changes.
    Canvases::Current().Add(*this);
    FitToCamera();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Canvases::Current().SetRunning(*this, true);
    FitToCamera();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Canvases::Current().SetRunning(*this, false);
}

void Canvas::OnDestroy() {
    Canvases::Current().Remove(*this);
}

void Canvas::RunLayouts() const {
    Outline().Layouts().Run();
    for (const Canvas* inner : Outline().InnerCanvases()) {
        // Asking the inner canvas alone is enough, as the recursion does not enter one that is
        // switched off.
        if (inner->IsRunning()) {
            inner->RunLayouts();
        }
    }
}

void Canvas::RunSteps() const {
    // By index, since a step may change the hierarchy and with it the outline.
    for (size_t index = 0; index < Outline().Steps().size(); ++index) {
        // A copy, since the step may cause the outline to be rebuilt while it runs, which would
        // leave a reference into the old list dangling.
        const CanvasOutline::Step step = Outline().Steps()[index];
        if (step.Source->IsRunning()) {
            Guard(step.Source, [&] { step.Work->OnCanvasStep(); });
        }
    }
    for (size_t index = 0; index < Outline().InnerCanvases().size(); ++index) {
        if (const Canvas* inner = Outline().InnerCanvases()[index]; inner->IsRunning()) {
            inner->RunSteps();
        }
    }
}

void Canvas::Draw(DrawList& list, const CanvasState& inherited) const {
    Outline().Walk(
        inherited, [&](const Graphic& graphic, const CanvasState& state) { DrawGraphic(list, graphic, state); },
        [&](const Canvas& inner, const CanvasState& state) {
            // One with its own sorting is drawn as a renderer in its own right, so drawing it here
            // as well would show it twice.
            if (!inner._ownSorting) {
                inner.Draw(list, state);
            }
        });
}

} // namespace Vesperlock::Engine
