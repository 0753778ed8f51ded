#pragma once

#include <string>

namespace Vesperlock::Engine {

/// Keeps other copies of the game out of a data folder, which it makes when there is none. The system drops the lock
/// with the process, so a crash leaves nothing behind.
class FolderLock {
public:
    /// Raises a `FatalError` when the folder is taken or cannot be used.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

} // namespace Vesperlock::Engine
