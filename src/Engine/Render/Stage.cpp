/*
 * Puts the running cameras and renderers in drawing order and has them draw. The screen's list
 * takes the cameras without a target texture, while the layout phase calls Render on each camera.
 */
#include "Engine/Render/Stage.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"

#include <algorithm>

namespace Vesperlock::Engine {

Stage& Stage::Current() {
    return RunState<Stage>();
}

Stage::Stage() {
    Application::Current().On(FramePhase::Layout).Add<&Stage::CaptureTextures>(this);
}

// Sorts the member list in place, so the span holds only until a camera is added or removed.
std::span<const Camera* const> Stage::Cameras() {
    std::ranges::sort(_cameras, {}, [](const Camera* camera) { return std::pair(camera->Depth(), -camera->Hash()); });
    return _cameras;
}

void Stage::DrawScreen(DrawList& list) {
    list.Reset(Screen::Current().Size());
    for (const Camera* camera : Cameras()) {
        if (camera->TargetTexture() == nullptr) {
            camera->Draw(list);
        }
    }
}

void Stage::DrawRenderers(const Camera& camera, DrawList& list) {
    _sorted.clear();
    for (const Renderer* renderer : _renderers) {
        if (renderer->IsSeenBy(camera)) {
            // The rank is worked out once per renderer, not at each comparison of the sort.
            _sorted.push_back({.Rank = renderer->Rank(), .Renderer = renderer});
        }
    }
    std::ranges::sort(_sorted, {}, &Entry::Rank);
    for (const Entry& entry : _sorted) {
        // All three are set anew, so that no renderer inherits the state the one before it left.
        list.SetTransform(entry.Renderer->Transform().LocalToWorld());
        list.SetColor({});
        list.SetMaterial(nullptr);
        entry.Renderer->Draw(list);
    }
}

void Stage::CaptureTextures() {
    for (const Camera* camera : Cameras()) {
        camera->Render();
    }
}

} // namespace Vesperlock::Engine
