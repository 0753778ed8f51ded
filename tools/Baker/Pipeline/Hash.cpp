/*
 * Computes one SHA-1 digest over the baker version and then each input in order.
 */
#include "Baker/Pipeline/Hash.h"

#include <glib.h>

#include <memory>

namespace Vesperlock::Baker {

std::string Hash(std::initializer_list<std::string_view> inputs) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1), g_checksum_free);
    const auto add = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
    };
    add(VESPERLOCK_BAKER_VERSION);
    for (const std::string_view input : inputs) {
        // The length in front keeps the boundaries apart: "ab", "c" is hashed as 2:ab1:c, but "a",
        // "bc" as 1:a2:bc.
        add(std::to_string(input.size()) + ':');
        add(input);
    }
    return g_checksum_get_string(sum.get());
}

} // namespace Vesperlock::Baker
