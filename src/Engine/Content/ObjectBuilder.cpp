/*
 * Turns a finished plan into live objects in two passes. The first walks the plan's tree, creates
 * an object for each plan, applies its settings and adds its components, queueing their unread
 * fields in `_components`. The second reads the queued fields, so a reference can point to an
 * object created later in the tree. Faults caught on the way gather in one `_context` and are
 * thrown together before the root is handed out.
 */
#include "Engine/Content/ObjectBuilder.h"

#include "Engine/Content/Layers.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/RectTransform.h"

namespace Vesperlock::Engine {
namespace {

/// Every component has this key besides its own fields.
constexpr std::string_view EnabledKey = "enabled";

// Copies the map's entries except those under `key`. The copy keeps the file and line of the
// original, so errors about it still point to where it was written.
Node Without(const Node& map, std::string_view key) {
    const SourceLocation location = map.Location();
    Node::Data data{
        .Kind = Node::Kind::Map, .File = std::make_shared<const std::string>(location.File), .Line = location.Line};
    for (const Node::Entry& entry : map.Entries()) {
        if (entry.Key.Text() != key) {
            data.Entries.push_back(entry);
        }
    }
    return Node(std::move(data));
}

class Builder {
public:
    // Fields are read last, when every object that they may refer to exists.
    std::unique_ptr<SceneObject> Build(const ObjectPlan& plan) {
        auto root = Create(plan);
        for (const auto& [component, type, fields] : _components) {
            // References in the fields are searched for from this object, so it has to change with
            // each component.
            _context.Owner = &component->Owner();
            type->Read(*component, fields, _context);
        }
        // Throwing here destroys `root` and the tree below it, so a caller gets a complete object
        // or none.
        _context.ThrowIfFaulty();
        return root;
    }

private:
    struct PendingComponent {
        Component* Instance;
        const ContentType* Type;
        Node Fields;
    };

    std::unique_ptr<SceneObject> Create(const ObjectPlan& plan) {
        // The kind of transform is fixed at construction, before the entries are applied, because
        // `ReadRect` needs a `RectTransform` to be there already.
        auto object =
            std::make_unique<SceneObject>(plan.Name, plan.Find("rect") ? std::make_unique<RectTransform>() : nullptr);
        for (const Node::Entry& entry : plan.Entries) {
            // Each entry is tried on its own, so a bad `scale` does not hide a fault in `layer`.
            _context.Try([&] { Apply(*object, entry); });
        }
        if (plan.Find("rect") != nullptr && plan.Find("position") != nullptr) {
            _context.Add({plan.Find("position")->Location(), "expected the position inside 'rect'"});
        }
        for (const ObjectPlan& child : plan.Children) {
            object->Adopt(Create(child));
        }
        return object;
    }

    void Apply(SceneObject& object, const Node::Entry& entry) {
        const std::string& key = entry.Key.Text();
        const Node& value = entry.Value;
        if (key == "active") {
            object.SetActive(value.Bool());
        } else if (key == "layer") {
            object.SetLayer(ReadValue<Layer>(value, _context));
        } else if (key == "position") {
            object.Transform().SetLocalPosition(ReadValue<Vector3>(value, _context));
        } else if (key == "rotation") {
            object.Transform().SetLocalAngles(value.IsScalar() ? Vector3(0, 0, value.Float())
                                                               : ReadValue<Vector3>(value, _context));
        } else if (key == "scale") {
            // A single number scales z too, while a pair leaves it at 1: 2 gives (2, 2, 2), but 2
            // and 3 give (2, 3, 1).
            object.Transform().SetLocalScale(value.IsScalar() ? Vector3(value.Float())
                                                              : Vector3(ReadValue<Vector2>(value, _context), 1));
        } else if (key == "rect") {
            ReadRect(RectTransform::Of(object), value);
        } else {
            AddComponent(object, entry);
        }
    }

    void ReadRect(RectTransform& rect, const Node& node) {
        node.AllowKeys({"anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "margins"});
        const auto vector = [&](std::string_view key, Vector2 fallback) {
            const Node* value = node.Find(key);
            return value != nullptr ? ReadValue<Vector2>(*value, _context) : fallback;
        };
        const Node* margins = node.Find("margins");
        const bool stretches = margins != nullptr && !margins->IsNull();
        // The inner call is the fallback of the outer: `anchorMin` wins over `anchor`, which wins
        // over the default. With neither, margins stretch the rect from 0 to 1, and without
        // margins both anchors sit at 0.5.
        rect.SetAnchors(vector("anchorMin", vector("anchor", Vector2(stretches ? 0 : 0.5f))),
                        vector("anchorMax", vector("anchor", Vector2(stretches ? 1 : 0.5f))));
        rect.SetPivot(vector("pivot", rect.Pivot()));
        if (stretches) {
            const auto sides = margins->IsScalar() ? Vector4(margins->Float()) : ReadValue<Vector4>(*margins, _context);
            rect.SetOffsets({sides[0], sides[1]}, {-sides[2], -sides[3]});
        }
        // Comes after the offsets, because the size and position they lead to are the fallbacks
        // here. A given `size` or `position` replaces what the margins set.
        rect.SetSizeDelta(vector("size", rect.SizeDelta()));
        rect.SetAnchoredPosition(vector("position", rect.AnchoredPosition()));
    }

    void AddComponent(SceneObject& object, const Node::Entry& entry) {
        const ContentType* type = TypeRegistry::Current().Find(entry.Key.Text());
        auto instance = type != nullptr ? type->Create() : nullptr;
        // The cast gives null for an unknown type as well as for one that is not a component.
        if (dynamic_cast<Component*>(instance.get()) == nullptr) {
            entry.Key.Expected("a type of component, or one of the keys name, prefab, overrides, children, active, "
                               "layer, position, rotation, scale, rect");
        }
        Component& component =
            object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(instance.release())));
        // `enabled` is handled here and cut from the fields, so the type's own reading never meets
        // it. A component without the key is enabled.
        const Node* enabled = entry.Value.Find(EnabledKey);
        component.SetEnabled(enabled == nullptr || enabled->Bool());
        _components.push_back({&component, type, enabled != nullptr ? Without(entry.Value, EnabledKey) : entry.Value});
    }

    ReadContext _context;
    std::vector<PendingComponent> _components;
};

} // namespace

std::unique_ptr<SceneObject> BuildObjects(const ObjectPlan& plan) {
    return Builder().Build(plan);
}

} // namespace Vesperlock::Engine
