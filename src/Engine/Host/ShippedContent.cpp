/*
 * Finds the content beside the program, whatever the working directory is.
 */
#include "Engine/Host/ShippedContent.h"

#include "Engine/Core/Error.h"

#include <SDL.h>

#include <memory>

namespace Vesperlock::Engine {

std::vector<std::string> ShippedContentFolders() {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), &SDL_free);
    if (!base) {
        throw FatalError("The game cannot tell where it is installed: {}", SDL_GetError());
    }
    const std::string folder = base.get();
    // SDL ends the base path with a separator, so "/games/x/" gives "/games/x/content".
    return {folder + "content", folder + "baked"};
}

} // namespace Vesperlock::Engine
