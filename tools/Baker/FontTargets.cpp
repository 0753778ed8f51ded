/*
 * Offers three installed fonts as bake targets, each a single step that copies the file's bytes
 * unchanged.
 */
#include "Baker/FontTargets.h"

#include "Baker/Pipeline/Files.h"
#include "Baker/Pipeline/Hash.h"

namespace Vesperlock::Baker {

namespace {

// The key is made without reading the font, whose bytes are loaded only when Run is called.
Target FontTarget(const std::string& path, const std::filesystem::path& installed) {
    return FileTarget(path, {.Key = Hash({FileIdentity(installed)}), .Run = [=] { return ReadFile(installed); }});
}

} // namespace

std::vector<Target> FontTargets() {
    return {FontTarget("fonts/title.ttf", VESPERLOCK_TITLE_FONT), FontTarget("fonts/body.ttf", VESPERLOCK_BODY_FONT),
            FontTarget("fonts/body-bold.ttf", VESPERLOCK_BODY_BOLD_FONT)};
}

} // namespace Vesperlock::Baker
