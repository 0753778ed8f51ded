#pragma once

#include <string>
#include <typeinfo>

namespace Vesperlock::Engine {

/// "Vesperlock.General.Config.GeneralConfig"
std::string FullTypeName(const std::type_info& type);

/// "GeneralConfig"
std::string TypeName(const std::type_info& type);

} // namespace Vesperlock::Engine
