/*
 * Runs the content check from the command line: it starts the application on the shipped folders
 * and an optional one after them, registers the game's types, prints each fault and turns the
 * outcome into an exit code.
 */
#include "App/Modules.h"
#include "ContentCheck/Check.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/ShippedContent.h"

#include <cstdlib>
#include <filesystem>
#include <span>

namespace Vesperlock::ContentCheck {
namespace {

// Differs from EXIT_FAILURE, so that a script can tell a wrong call from faults in the content.
constexpr int UsageError = 2;

int Run(std::span<char*> arguments) {
    // No argument is fine and checks the shipped content alone; the test for emptiness keeps
    // arguments[0] from being read then.
    if (arguments.size() > 1 || (!arguments.empty() && !std::filesystem::is_directory(arguments[0]))) {
        fmt::print(stderr, "usage: vesperlock_check_content [DIR]\n"
                           "Checks the shipped content, with the folder DIR laid over it.\n");
        return UsageError;
    }
    auto folders = Engine::ShippedContentFolders();
    folders.insert(folders.end(), arguments.begin(), arguments.end());
    const Engine::Application application({.ContentFolders = std::move(folders)});
    AddGameTypes(Engine::TypeRegistry::Current());

    const auto faults = FindFaults();
    for (const Engine::Fault& fault : faults) {
        fmt::print("{}\n", fault.ToString());
    }
    fmt::print("Faults in the content: {}\n", faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Vesperlock::ContentCheck

int main(int count, char** arguments) {
    try {
        return Vesperlock::ContentCheck::Run(std::span(arguments, static_cast<size_t>(count)).subspan(1));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
