#pragma once

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Measurable.h"

namespace Vesperlock::Engine {

/// Places the children of its object that are switched on, whatever their anchors and pivots. It acts at the end of
/// every frame in which its canvas is shown.
class Layout : public Component, public IMeasurable {
public:
    /// Indices into a vector.
    static constexpr int AlongX = 0;
    static constexpr int AlongY = 1;

    static void Describe(Schema<Layout>& schema);

    /// Settles every layout and fit from `root` down at once, for code that needs the outcome within the frame.
    static void Settle(SceneObject& root);

    float PreferredWidth() const override { return Padding(AlongX) + ContentLength(AlongX); }
    float PreferredHeight() const override { return Padding(AlongY) + ContentLength(AlongY); }

    virtual void Arrange(int axis) = 0;

protected:
    virtual float ContentLength(int axis) const = 0;

    template <class Visitor>
    void ForEachChild(Visitor&& visitor) const {
        for (const auto& child : Owner().Children()) {
            auto* rect = dynamic_cast<RectTransform*>(&child->Transform());
            if (rect != nullptr && child->IsSwitchedOn()) {
                visitor(*rect);
            }
        }
    }

    /// The length inside the padding.
    float Room(int axis) const;
    /// How far from the left or the top of the room something of this length begins, by the alignment.
    float AlignedStart(int axis, float length) const;
    /// `start` is counted from the left or the top of the room.
    void Place(RectTransform& child, int axis, float start, float length) const;

private:
    float Padding(int axis) const { return _padding[axis] + _padding[axis + 2]; }

    /// Left, bottom, right, top.
    Vector4 _padding{0};
    /// Where the content lies in spare room, like a pivot.
    Vector2 _align{0.5f};
};

} // namespace Vesperlock::Engine
