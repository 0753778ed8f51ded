/*
 * Runs a script from a file or standard input, one line at a time, through a Driver. Results go to
 * standard output, log lines and errors to standard error. The first line that fails ends the run
 * with a failure code.
 */
#include "Engine/Core/Error.h"
#include "Playtest/Driver.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace Vesperlock::Playtest {
namespace {

namespace fs = std::filesystem;

/// The folder that was asked for, or else a new one that lasts for this run.
class DataFolder {
public:
    // The path's initializer reads _isTemporary, so that member must stay declared first. mkdtemp
    // replaces the X's within _path itself, which then holds the real name.
    explicit DataFolder(const std::string& wanted)
        : _isTemporary(wanted.empty()),
          _path(_isTemporary ? (fs::temp_directory_path() / "vesperlock-XXXXXX").string() : wanted) {
        if (!_isTemporary) {
            fs::create_directories(_path);
        } else if (mkdtemp(_path.data()) == nullptr) {
            throw Engine::Error("cannot make the folder {}", _path);
        }
    }

    // A copy would remove the same temporary folder a second time.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    ~DataFolder() {
        // Takes an error code so that a failed removal does not throw from the destructor. A
        // folder that was asked for is kept.
        if (std::error_code ignored; _isTemporary) {
            fs::remove_all(_path, ignored);
        }
    }

    const std::string& Path() const { return _path; }

private:
    bool _isTemporary;
    std::string _path;
};

void Play(Options options, std::istream& script) {
    // Declared before the driver so that it is destroyed after it, when the driver no longer needs
    // the folder.
    const DataFolder data(options.DataFolder);
    options.DataFolder = data.Path();
    options.Log = [](std::string_view line) { std::cerr << line << '\n'; };
    Driver driver(std::move(options));
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            std::cout << driver.Run(line) << std::flush;
        } catch (const std::exception& error) {
            // Adds the line number, counted from 1 with blank lines included. Quit is not reached
            // in this case.
            throw Engine::Error("line {}: {}", number, error.what());
        }
    }
    driver.Quit();
}

void Play(const Options& options) {
    if (options.Script.empty()) {
        // Opening a directory as a stream can succeed on some platforms, hence the separate check
        // below.
        Play(options, std::cin);
    } else if (std::ifstream file(options.Script); file && !fs::is_directory(options.Script)) {
        Play(options, file);
    } else {
        throw Engine::Error("cannot read {}", options.Script);
    }
}

} // namespace
} // namespace Vesperlock::Playtest

int main(int argc, char** argv) {
    using namespace Vesperlock::Playtest;
    // Catching here also unwinds the stack, so the temporary folder is removed after an error.
    try {
        Play(Options::Parse(std::vector<std::string>(argv + 1, argv + argc)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vesperlock_playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
