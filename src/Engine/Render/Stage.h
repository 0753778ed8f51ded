#pragma once

#include "Engine/Core/Object.h"

#include <span>
#include <tuple>
#include <vector>

namespace Vesperlock::Engine {

class Camera;
class DrawList;
class Renderer;

/// The cameras and the renderers that are running.
class Stage final : public Object {
public:
    static Stage& Current();
    Stage();

    void Add(const Camera& camera) { _cameras.push_back(&camera); }
    void Remove(const Camera& camera) { std::erase(_cameras, &camera); }
    void Add(const Renderer& renderer) { _renderers.push_back(&renderer); }
    void Remove(const Renderer& renderer) { std::erase(_renderers, &renderer); }

    /// In the order they draw.
    std::span<const Camera* const> Cameras();
    /// Fills the list with the frame: what each camera without a target texture sees.
    void DrawScreen(DrawList& list);
    void DrawRenderers(const Camera& camera, DrawList& list);

private:
    struct Entry {
        std::tuple<int, int, float, int> Rank;
        const Engine::Renderer* Renderer;
    };

    void CaptureTextures();

    std::vector<const Camera*> _cameras;
    std::vector<const Renderer*> _renderers;
    std::vector<Entry> _sorted;
};

} // namespace Vesperlock::Engine
