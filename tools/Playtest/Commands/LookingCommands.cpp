/*
 * Lets the one at the console see the game: as a picture, as the tree of active objects in each
 * scene, or as the texts that show on the screen. The tree and the texts are read from the live
 * world and leave it as it is. Visibility is judged for texts only; the tree also lists objects
 * that are off the screen.
 */
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Picture.h"
#include "Engine/Text/SceneLabel.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Playtest/Commands.h"
#include "Playtest/Driver.h"
#include "Playtest/Sight.h"

#include <fmt/format.h>

namespace Vesperlock::Playtest {
namespace {

void Shot(Call& call) {
    call.Game.Capture().SavePng(call.Arguments[0]);
}

// Gives, for example, " [Canvas off, Button]", with the leading space included, or nothing at all.
// Components whose type is not in the registry are left out.
std::string ComponentsOf(const Engine::SceneObject& object) {
    std::vector<std::string> names;
    for (const auto& component : object.Components()) {
        const Engine::Component& instance = *component;
        // typeid on a reference to the base looks up the object's real type, which is what the
        // registry is asked for.
        if (const Engine::ContentType* type = Engine::TypeRegistry::Current().Find(typeid(instance))) {
            names.push_back(type->Name + (instance.IsEnabled() ? "" : " off"));
        }
    }
    return names.empty() ? "" : fmt::format(" [{}]", fmt::join(names, ", "));
}

/// The insides of a canvas that is off are left out: every closed dialog is one.
void PrintChildren(Call& call, const Engine::SceneObject& parent, size_t depth) {
    for (const auto& object : parent.Children()) {
        if (object->IsActive()) {
            call.Print(std::string(2 * depth, ' ') + object->Name() + ComponentsOf(*object));
            // The canvas itself has been printed by now, so a closed dialog still shows up as one
            // line. An object without a canvas is always entered.
            if (const auto* canvas = object->FindComponent<Engine::Canvas>(); canvas == nullptr || canvas->IsShown()) {
                PrintChildren(call, *object, depth + 1);
            }
        }
    }
}

void Tree(Call& call) {
    for (const auto& scene : Engine::World::Current().Scenes()) {
        call.Print(fmt::format("scene {}", scene->Name()));
        PrintChildren(call, scene->Root(), 1);
    }
}

bool IsVisible(const Engine::Component& label) {
    const auto* graphic = dynamic_cast<const Engine::Graphic*>(&label);
    // A label is either a Graphic or a SceneLabel. The second cast is to a reference, so any other
    // kind of label throws std::bad_cast instead of counting as hidden.
    const float alpha = graphic != nullptr ? graphic->Alpha() : dynamic_cast<const Engine::SceneLabel&>(label).Alpha();
    const auto sight = Sight::Of(label.Owner());
    return label.IsRunning() && alpha > 0 && sight && sight->OnScreen;
}

// Keeps each text on one line of output. The search resumes at the backslash just written, which
// is no line break, so the loop moves on.
std::string OnOneLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        text.replace(at, 1, "\\n");
    }
    return text;
}

void Texts(Call& call) {
    for (const Engine::TextBlock* block : Engine::World::Current().FindComponents<Engine::TextBlock>()) {
        // A cast across from the text interface to the component that implements it, needed for
        // its owner and its running state.
        const auto& label = dynamic_cast<const Engine::Component&>(*block);
        if (!block->Text().empty() && IsVisible(label)) {
            call.Print(fmt::format("{}: \"{}\"{}", label.Owner().Path(), OnOneLine(block->Text()),
                                   block->Overflows() ? " OVERFLOWS" : ""));
        }
    }
}

} // namespace

void AddLookingCommands(CommandTable& table) {
    table.push_back({"shot FILE.png", Shot});
    table.push_back({"tree", Tree});
    table.push_back({"texts", Texts});
}

} // namespace Vesperlock::Playtest
