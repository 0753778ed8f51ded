#pragma once

namespace Vesperlock::inline General::inline Data {

/// The record behind a screen view.
struct ScreenData {};

} // namespace Vesperlock::inline General::inline Data
