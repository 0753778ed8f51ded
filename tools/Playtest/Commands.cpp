/*
 * Runs one line of text as a command: it is split into words, the first picks the command and the
 * rest become its arguments. A command's usage text is more than help, since its name, its least
 * and its greatest number of arguments are all read out of it. Its spaces and brackets therefore
 * have to be exact.
 */
#include "Playtest/Commands.h"

#include "Engine/Core/Error.h"
#include "Playtest/Words.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vesperlock::Playtest {
namespace {

CommandTable AllCommands() {
    CommandTable table;
    AddInputCommands(table);
    AddTimeCommands(table);
    AddLookingCommands(table);
    AddGameCommands(table);
    AddPlayCommand(table);
    AddCampaignCommand(table);
    AddMonkeyCommand(table);
    return table;
}

// Returns a copy, because the table is built for this call and is gone when the loop ends.
Command FindCommand(std::string_view name) {
    std::vector<std::string_view> usages;
    for (const Command& command : AllCommands()) {
        if (command.Usage.substr(0, command.Usage.find(' ')) == name) {
            return command;
        }
        usages.push_back(command.Usage);
    }
    throw Engine::Error("there is no such command; there are: {}", fmt::join(usages, ", "));
}

// Each space in the usage stands for one argument and each '[' for one that may be left out.
// "erase [COUNT]" gives most 1 and least 0; "type TEXT..." needs 1 and has no upper limit.
bool Takes(const Command& command, std::ptrdiff_t argumentCount) {
    const auto most = std::ranges::count(command.Usage, ' ');
    const auto least = most - std::ranges::count(command.Usage, '[');
    return argumentCount >= least && (argumentCount <= most || command.Usage.ends_with("..."));
}

} // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) {
        return {};
    }
    const Command command = FindCommand(words.front());
    // The arguments are a view into `words`, which has to outlive the call.
    Call call{.Game = driver, .Arguments = std::span(words).subspan(1)};
    if (!Takes(command, std::ssize(call.Arguments))) {
        throw Engine::Error("usage: {}", command.Usage);
    }
    command.Run(call);
    return call.Output;
}

} // namespace Vesperlock::Playtest
