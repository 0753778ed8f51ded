/*
 * Claims a folder for one process by holding a lock on the folder's own descriptor, from the
 * constructor until the destructor closes it.
 */
#include "Engine/Storage/FolderLock.h"

#include "Engine/Core/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace Vesperlock::Engine {
namespace {

int OpenFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // A failure to make the folder is the cause of the failed open, so it is the one reported.
        // When the folder opens all the same, that failure is ignored.
        const std::error_code reason = error ? error : std::error_code(errno, std::generic_category());
        throw FatalError("The data folder {} cannot be used: {}.", folder, reason.message());
    }
    return descriptor;
}

} // namespace

FolderLock::FolderLock(const std::string& folder) : _descriptor(OpenFolder(folder)) {
    // A file system without locks is no reason to refuse to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(_descriptor);
        throw FatalError("Another copy of the game is already running with the data folder {}.", folder);
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace Vesperlock::Engine
