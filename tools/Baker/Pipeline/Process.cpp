/*
 * Runs a program through GLib, waits for it and gathers its exit state and both output streams
 * into one result.
 */
#include "Baker/Pipeline/Process.h"

#include <glib.h>

namespace Vesperlock::Baker {

ProcessResult RunProcess(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    // The null pointer marks the end of the argument list.
    pointers.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* errors = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, pointers.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors,
                      &status, &error)) {
        return {.Succeeded = false, .Output = error->message};
    }
    // A non-zero exit code and death by a signal both make status non-zero. The streams are joined
    // without a separator once trailing white space is cut.
    return {.Succeeded = status == 0, .Output = std::string(g_strchomp(output)) + g_strchomp(errors)};
}

} // namespace Vesperlock::Baker
