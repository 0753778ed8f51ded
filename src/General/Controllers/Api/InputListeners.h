#pragma once

#include "Engine/Core/Math.h"

// A scene object gets touches by implementing one of these on the object with the collider, or on one above it.
// Positions are world points.
namespace Vesperlock::inline General::inline Controllers {

enum class SwipeDirection { Left, Right, Up, Down };

class ITapListener {
public:
    virtual ~ITapListener() = default;
    virtual void OnTap(Vector3 position) = 0;
};

class IBeginTapListener {
public:
    virtual ~IBeginTapListener() = default;
    virtual void OnBeginTap(Vector3 position) = 0;
};

class IDragBeginListener {
public:
    virtual ~IDragBeginListener() = default;
    virtual void OnDragBegin() = 0;
};

/// The listener under a drag's start point gets the whole drag.
class IDragListener {
public:
    virtual ~IDragListener() = default;
    /// World units per second.
    virtual void OnDrag(Vector2 velocity) = 0;
};

/// Found anew under the point where a drag ends.
class IDragCompleteListener {
public:
    virtual ~IDragCompleteListener() = default;
    virtual void OnDragComplete() = 0;
};

class ISwipeListener {
public:
    virtual ~ISwipeListener() = default;
    virtual void OnSwipe(SwipeDirection direction) = 0;
};

} // namespace Vesperlock::inline General::inline Controllers
