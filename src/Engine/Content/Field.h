#pragma once

#include "Engine/Content/Mentions.h"
#include "Engine/Content/Node.h"
#include "Engine/Content/ReadContext.h"

#include <limits>
#include <optional>

namespace Vesperlock::Engine {

class CopyMap;

/// One authored field of a type. The limits apply to the value, or to each value of a list.
class Field {
public:
    explicit Field(std::string_view name) : _name(name) {}
    virtual ~Field() = default;

    /// References, ids and terms are required from the start; other fields keep their default when left out.
    Field& Required();
    Field& Optional();
    Field& Range(double min, double max);
    Field& AtLeast(double min) { return Range(min, std::numeric_limits<double>::infinity()); }
    Field& Means(Mention::Kind kind, TypeTest record = {});

    std::string_view Name() const { return _name; }
    bool IsRequired() const { return _isRequired; }

    void Read(void* instance, const Node& node, ReadContext& context) const;
    virtual void Copy(const void* from, void* to) const = 0;
    virtual void Remap(void* instance, const CopyMap& copies) const = 0;

private:
    virtual void Assign(void* instance, const Node& node, ReadContext& context) const = 0;
    void Inspect(const Node& node) const;

    std::string_view _name;
    bool _isRequired = false;
    std::optional<std::pair<double, double>> _range;
    std::optional<Mention::Kind> _meaning;
    TypeTest _record;
};

} // namespace Vesperlock::Engine
