// A save that was damaged, or changed by hand to hold values the game never writes. The input edits a save that the
// game made: as bytes of the file, or as values of its rows. The game must start from it or refuse it clearly.

#include "Engine/Storage/Database.h"
#include "General/Data/Rows.h"
#include "Playtest/Driver.h"
#include "fuzz/Input.h"
#include "fuzz/Scratch.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>

using namespace Vesperlock;

namespace {

namespace fs = std::filesystem;
namespace Rows = General::Data::Rows;

constexpr Engine::UnixTime Time = 1'800'000'000;
/// Long enough for the map to be shown and its first steps to run.
constexpr double Settling = 3;

/// Takes bytes off the front of the input.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> input) : _input(input) {}

    bool IsEmpty() const { return _input.empty(); }
    uint32_t Next(size_t bytes) {
        uint32_t value = 0;
        for (size_t i = 0; i < bytes && !_input.empty(); ++i) {
            value |= uint32_t{_input.front()} << (8 * i);
            _input = _input.subspan(1);
        }
        return value;
    }

private:
    std::span<const uint8_t> _input;
};

Playtest::Options Game(const std::string& data) {
    return {.DataFolder = data, .Time = Time, .Log = [](std::string_view) {}};
}

/// A save of the game's own, after its first start.
const std::string& SeedSave() {
    static const Fuzz::Scratch folder;
    static const bool made = [] {
        Playtest::Driver game(Game(folder.Path()));
        game.Idle();
        game.Quit();
        return true;
    }();
    (void)made;
    return folder.Path();
}

void EditBytes(const std::string& file, Reader& input) {
    std::fstream save(file, std::ios::binary | std::ios::in | std::ios::out);
    save.seekg(0, std::ios::end);
    const auto length = static_cast<uint32_t>(save.tellg());
    while (!input.IsEmpty()) {
        const uint32_t at = input.Next(3) % length;
        const auto byte = static_cast<char>(input.Next(1));
        save.seekp(at);
        save.write(&byte, 1);
    }
}

template <class Row>
void EditRows(Engine::Database& database, Reader& input, uint32_t edits) {
    std::vector<Row> rows = database.SelectAll<Row>();
    for (uint32_t edit = 0; edit < edits && !rows.empty(); ++edit) {
        Row& row = rows[input.Next(1) % rows.size()];
        const auto& columns = Row::Table().Columns;
        const Engine::Column& column = columns[input.Next(1) % columns.size()];
        if (column.Integer != nullptr) {
            column.Integer(&row) = static_cast<int>(input.Next(4));
        } else {
            const uint32_t length = input.Next(1) % 24;
            std::string text;
            for (uint32_t i = 0; i < length; ++i) {
                text += static_cast<char>(input.Next(1));
            }
            column.Text(&row) = text;
        }
        database.Update(row);
    }
}

void EditValues(const std::string& file, Reader& input) {
    Engine::Database database(file, Rows::AllTables());
    while (!input.IsEmpty()) {
        const uint32_t edits = 1 + input.Next(1) % 4;
        switch (input.Next(1) % 6) {
        case 0:
            EditRows<Rows::Items>(database, input, edits);
            break;
        case 1:
            EditRows<Rows::Buildings>(database, input, edits);
            break;
        case 2:
            EditRows<Rows::Collections>(database, input, edits);
            break;
        case 3:
            EditRows<Rows::Locations>(database, input, edits);
            break;
        case 4:
            EditRows<Rows::Quests>(database, input, edits);
            break;
        default:
            EditRows<Rows::Profiles>(database, input, edits);
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::Scratch folder;
    folder.Clear();
    fs::copy(SeedSave(), folder.Path(), fs::copy_options::recursive);
    Reader input({data, size});
    const std::string save = folder.Path() + "/save.db";
    Fuzz::IsRefused([&] {
        if (input.Next(1) % 2 == 0) {
            EditBytes(save, input);
        } else {
            EditValues(save, input);
        }
        Playtest::Driver game(Game(folder.Path()));
        game.Idle();
        game.Wait(Settling);
        game.Quit();
    });
    return 0;
}
