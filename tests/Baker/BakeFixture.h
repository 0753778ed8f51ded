/*
 * Gives the bake tests a scratch folder in which content, output and cache lie side by side, so
 * repeated bakes within one test share the cache, and a bake to another output name starts from
 * what the earlier ones left there.
 */
#pragma once

#include "Baker/Bake.h"
#include "Baker/Pipeline/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Vesperlock::Baker {

/// A content folder, an output folder and a cache, all empty at first.
class BakeFixture : public testing::Test {
protected:
    static std::string Svg(std::string_view attributes, std::string_view body) {
        return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}\n</svg>", attributes, body);
    }

    std::filesystem::path Content(std::string_view path) const { return _folder / "content" / path; }
    std::filesystem::path Baked(std::string_view path) const { return _folder / "out" / path; }

    BakeReport TryBake(std::string_view output = "out") const {
        return Bake({.Content = _folder / "content", .Output = _folder / output, .Cache = _folder / "cache"});
    }

    BakeReport BakeCleanly(std::string_view output = "out") const {
        BakeReport report = TryBake(output);
        EXPECT_THAT(report.Errors, testing::IsEmpty());
        return report;
    }

private:
    ScratchFolder _folder;
};

} // namespace Vesperlock::Baker
