/*
 * Gathers what the host needs from the machine through SDL and the file system. A missing content
 * or data folder ends the start with a FatalError, while an unknown language or desktop size falls
 * back to a default.
 */
#include "Engine/Host/Platform.h"

#include "Engine/Core/Error.h"
#include "Engine/Host/ShippedContent.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace Vesperlock::Engine::Platform {
namespace {

template <class T>
using SdlPointer = std::unique_ptr<T, decltype([](void* memory) { SDL_free(memory); })>;

std::vector<std::string> ContentFolders() {
    std::vector<std::string> folders = ShippedContentFolders();
    for (const std::string& folder : folders) {
        if (!std::filesystem::is_directory(folder)) {
            throw FatalError("The game is not installed completely: the folder {} is missing.", folder);
        }
    }
    return folders;
}

std::string DataFolder(const std::string& title) {
    // SDL creates the folder when it is not there yet, so a path that comes back can be used at
    // once.
    const SdlPointer<char> folder(SDL_GetPrefPath("", title.c_str()));
    if (!folder) {
        throw FatalError("There is no folder to keep the saved game in: {}", SDL_GetError());
    }
    return std::filesystem::path(folder.get()).parent_path(); // Without the closing separator.
}

std::string Language() {
    const SdlPointer<SDL_Locale> locales(SDL_GetPreferredLocales());
    // The list is in order of preference, and only the first entry's language is taken, without
    // its country.
    return locales && locales->language != nullptr ? locales->language : Environment().DeviceLanguage;
}

/// A launcher on the desktop connects it to the system's journal, or to nothing.
bool IsStandardErrorRead() {
    struct stat target{};
    // Terminals, pipes and plain files count as read. A socket or the null device does not, nor
    // does a closed stream, for which fstat fails.
    return isatty(STDERR_FILENO) != 0 ||
           (fstat(STDERR_FILENO, &target) == 0 && (S_ISFIFO(target.st_mode) || S_ISREG(target.st_mode)));
}

} // namespace

Environment UserEnvironment(const std::string& title) {
    // Members are filled in this order, so an incomplete installation is noticed before a data
    // folder is created.
    return {.ContentFolders = ContentFolders(),
            .DataFolder = DataFolder(title),
            .DeviceLanguage = Language(),
            .Seed = std::random_device()()};
}

Vector2Int DesktopSize() {
    // This size stands if SDL reports none; it can tell only once its video part is running.
    SDL_Rect bounds{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
    }
}

void ReportFailure(const std::string& title, const std::string& message) {
    fmt::print(stderr, "{}: {}\n", title, message);
    if (!IsStandardErrorRead()) {
        // Needs no parent window, so it also works when opening one was what failed.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }
}

} // namespace Vesperlock::Engine::Platform
