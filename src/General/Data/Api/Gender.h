#pragma once

namespace Vesperlock::inline General::inline Data::inline Api {

enum class Gender { Male, Female };

} // namespace Vesperlock::inline General::inline Data::inline Api
