#pragma once

#include "Engine/Content/Codec.h"

namespace Vesperlock::Engine {

/// A baked sound: "effects/click" is the file sounds/effects/click.ogg. It is read when first needed and kept,
/// still compressed, for the run.
class AudioClip {
public:
    /// Null when there is no such file.
    static const AudioClip* Find(std::string_view name);

    explicit AudioClip(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// In seconds, at pitch 1.
    float Length() const;
    const std::string& Encoded() const;

private:
    std::string _name;
    mutable std::optional<std::string> _encoded;
    mutable std::optional<float> _length;
};

template <>
struct Codec<const AudioClip*> {
    static constexpr bool IsReference = true;

    static const AudioClip* Read(const Node& node, ReadContext& context);
};

} // namespace Vesperlock::Engine
