#include "Engine/Content/Field.h"

#include <cmath>

namespace Vesperlock::Engine {

Field& Field::Required() {
    _isRequired = true;
    return *this;
}

Field& Field::Optional() {
    _isRequired = false;
    return *this;
}

Field& Field::Range(double min, double max) {
    _range = {min, max};
    return *this;
}

Field& Field::Means(Mention::Kind kind, TypeTest record) {
    _meaning = kind;
    _record = record;
    return *this;
}

void Field::Read(void* instance, const Node& node, ReadContext& context) const {
    if (node.IsNull() && _isRequired) {
        node.Expected(fmt::format("a value for '{}'", _name));
    }
    Assign(instance, node, context);
    if (_range || _meaning) {
        Inspect(node);
    }
}

void Field::Inspect(const Node& node) const {
    if (node.IsList()) {
        for (const Node& item : node.Items()) {
            Inspect(item);
        }
    }
    if (!node.IsScalar()) {
        return;
    }
    if (_range) {
        const auto [min, max] = *_range;
        if (node.Float() < static_cast<float>(min) || node.Float() > static_cast<float>(max)) {
            node.Expected(std::isinf(max) ? fmt::format("at least {}", min)
                                          : fmt::format("a value from {} to {}", min, max));
        }
    }
    // An optional id or term may be written out as none.
    const bool isNone = !_isRequired && (node.Text().empty() || node.Text() == "0");
    if (_meaning && !isNone) {
        Mentions::Note({.What = *_meaning, .Value = node.Text(), .Location = node.Location(), .Record = _record});
    }
}

} // namespace Vesperlock::Engine
