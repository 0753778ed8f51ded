#pragma once

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Renderer.h"

#include <glm/mat4x4.hpp>

namespace Vesperlock::Engine {

class SkeletonData;
class Sprite;

/// Animates and draws a skeleton, with its origin on the object.
///
///     auto& figure = view.AddComponent<Engine::SkeletonRenderer>(skeleton);
///     figure.SetSkin("pale");
///     figure.Play("idle");
class SkeletonRenderer final : public Renderer {
public:
    static void Describe(Schema<SkeletonRenderer>& schema);

    SkeletonRenderer() = default;
    explicit SkeletonRenderer(const SkeletonData& skeleton) : _skeleton(&skeleton) {}

    /// A skin or an animation that the skeleton lacks raises an error.
    void SetSkin(std::string_view name);
    /// From its start, over and over.
    void Play(std::string_view animation);
    const std::string& Animation() const { return _animation; }

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    void Draw(DrawList& list) const override;

private:
    /// The figure as a whole is joint 0, and the skeleton's bones follow.
    struct Joint {
        size_t Parent = 0;
        size_t Target = 0;
        glm::mat4 ToFigure{1};
    };

    struct Part {
        size_t Joint = 0;
        size_t Target = 0;
        const Engine::Sprite* Sprite = nullptr;
        Engine::Color Tint;
        bool IsActive = true;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    size_t JointOf(std::string_view bone) const;
    void Advance();
    void PlaceJoints();

    const SkeletonData* _skeleton = nullptr;
    std::string _skin;
    std::string _animation;
    Engine::Color _color;

    ClipPlayer _player;
    std::vector<Joint> _joints;
    std::vector<Part> _parts;
};

} // namespace Vesperlock::Engine
