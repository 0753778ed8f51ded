#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Codec.h"
#include "Engine/Content/Mentions.h"
#include "Engine/Core/Handle.h"

namespace Vesperlock::Engine {

namespace Detail {
/// The object that `node` names, or its transform, or its first component that passes the test.
Object& ReadObjectReference(const Node& node, TypeTest expected, const ReadContext& context);
Asset& ReadAssetReference(const Node& node, TypeTest expected, ReadContext& context);
/// The copy of an object that was part of the template; null for any other.
Object* CopyOf(const Object& original, const CopyMap& copies);
} // namespace Detail

/// An object of the same scene or prefab, its transform, or one of its components. Written as "." (the component's
/// own object), ".." (its parent), or an object's name or end of path. A name is looked for below the own object, then
/// below its parent, and so on upward; where it is first found, it must be the only one.
template <class T>
struct Codec<Handle<T>> {
    static constexpr bool IsReference = true;

    static Handle<T> Read(const Node& node, ReadContext& context) {
        return dynamic_cast<T*>(&Detail::ReadObjectReference(node, TypeTest::For<T>(), context));
    }

    static void Remap(Handle<T>& handle, const CopyMap& copies) {
        if (Object* copy = handle ? Detail::CopyOf(dynamic_cast<const Object&>(*handle), copies) : nullptr) {
            handle = dynamic_cast<T*>(copy);
        }
    }
};

/// An asset: its address, or the asset written in place. That needs a `!Type` unless it is exactly a `T`.
template <class T>
    requires std::derived_from<T, Asset>
struct Codec<T*> {
    static constexpr bool IsReference = true;

    static T* Read(const Node& node, ReadContext& context) {
        return static_cast<T*>(&Detail::ReadAssetReference(node, TypeTest::For<T>(), context));
    }
};

} // namespace Vesperlock::Engine
