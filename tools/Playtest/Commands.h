#pragma once

#include <span>
#include <string>
#include <vector>

namespace Vesperlock::Playtest {

class Driver;

/// One use of a command.
struct Call {
    Driver& Game;
    std::span<const std::string> Arguments;
    std::string Output;

    void Print(std::string_view line) { Output.append(line) += '\n'; }
};

struct Command {
    /// The name and then the arguments, of which "[NAME]" may be left out and "NAME..." takes the rest of the line.
    std::string_view Usage;
    /// Fails by raising an error.
    void (*Run)(Call& call);
};

using CommandTable = std::vector<Command>;

// One for each file in Commands/.
void AddCampaignCommand(CommandTable& table);
void AddGameCommands(CommandTable& table);
void AddInputCommands(CommandTable& table);
void AddLookingCommands(CommandTable& table);
void AddMonkeyCommand(CommandTable& table);
void AddPlayCommand(CommandTable& table);
void AddTimeCommands(CommandTable& table);

/// Returns what the command prints. An empty line or a comment does nothing.
std::string RunCommand(Driver& driver, std::string_view line);

} // namespace Vesperlock::Playtest
