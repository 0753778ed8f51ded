/*
 * Distributes pictures over pages, given their sizes alone. Large pictures get a page each, and
 * these pages come first in the result. The others wait as padded rectangles, from which each
 * round packs one page at many trial widths, keeps the best attempt and passes what did not fit to
 * the next round.
 */
#include "Baker/Art/PageLayout.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <tuple>

namespace Vesperlock::Baker {

namespace {

constexpr int SharedPagePadding = 2;
constexpr int MaxSharedArea = 1100 * 1100;
constexpr int WidthStep = 32;

// A picture 4092 wide still shares, since 4092 + 2 * 2 = 4096, while one 4093 wide does not. This
// also guarantees that each waiting rectangle fits an empty page.
bool NeedsOwnPage(Size size) {
    return size.Area() > MaxSharedArea || std::max(size.Width, size.Height) + 2 * SharedPagePadding > MaxPageSide;
}

struct Attempt {
    PageLayout Page;
    std::vector<stbrp_rect> LeftOver;
    int LeftOverArea = 0;
};

Attempt Pack(std::vector<stbrp_rect> rects, int width) {
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up to save
    // nodes.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, MaxPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Attempt attempt;
    PageLayout& page = attempt.Page;
    page.Padding = SharedPagePadding;
    for (const stbrp_rect& rect : rects) {
        if (rect.was_packed == 0) {
            attempt.LeftOver.push_back(rect);
            attempt.LeftOverArea += rect.w * rect.h;
            continue;
        }
        // The rectangle includes its padding, so the picture starts one padding further in: a
        // rectangle at 0, 0 puts its picture at 2, 2.
        page.Placements.push_back({static_cast<std::size_t>(rect.id), rect.x + page.Padding, rect.y + page.Padding});
        page.Extent = {std::max(page.Extent.Width, rect.x + rect.w), std::max(page.Extent.Height, rect.y + rect.h)};
    }
    return attempt;
}

/// The page that takes the most, and of those the smallest.
Attempt PackBest(const std::vector<stbrp_rect>& rects) {
    // Tuples compare left to right, so the page's area matters only between attempts that leave
    // the same area over.
    const auto cost = [](const Attempt& attempt) {
        return std::tuple(attempt.LeftOverArea, attempt.Page.Extent.Area());
    };
    Attempt best = Pack(rects, MaxPageSide);
    for (int width = MaxPageSide - WidthStep; width > 0; width -= WidthStep) {
        if (Attempt attempt = Pack(rects, width); cost(attempt) < cost(best)) {
            best = std::move(attempt);
        }
    }
    return best;
}

} // namespace

std::vector<PageLayout> LayOutPages(const std::vector<Size>& sizes) {
    std::vector<PageLayout> pages;
    std::vector<stbrp_rect> waiting;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const Size size = sizes[index];
        if (NeedsOwnPage(size)) {
            pages.push_back({.Extent = size, .Placements = {{.Index = index}}});
        } else {
            stbrp_rect& rect = waiting.emplace_back();
            rect.id = static_cast<int>(index);
            rect.w = size.Width + 2 * SharedPagePadding;
            rect.h = size.Height + 2 * SharedPagePadding;
        }
    }
    // Each round places at least one rectangle, because the attempt at full width can, and the
    // best leaves no more area over than that one. So the loop ends.
    while (!waiting.empty()) {
        Attempt attempt = PackBest(waiting);
        pages.push_back(std::move(attempt.Page));
        waiting = std::move(attempt.LeftOver);
    }
    return pages;
}

} // namespace Vesperlock::Baker
