// Place files: any bytes as a letter file and as the user file give a search (prefix and sound
// passes, rows built) and a place check without failing; every row text has six cells.
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <algorithm>

#include "app/PlaceFiles.h"
#include "app/RefinedSoundex.h"
#include "foundation/KxTextFiles.h"
#include "foundation/JavaText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() / ("hvfuzz-places-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(d + "/USER");
        return d + "/";
    }();
    const std::string bytes = fuzz::text(data, size);
    const std::size_t half = bytes.size() / 2;
    std::ofstream(dir + "TbK.acd", std::ios::binary) << KxTextFiles::Scramble(bytes.substr(0, half));
    std::ofstream(dir + "USER/UserCities.acd", std::ios::binary) << KxTextFiles::Scramble(bytes.substr(half));
    const PlaceFiles files(dir);
    for (const char* key : {"k", "ko", "kochi", "kzzz"}) {
        for (const PlaceHit& hit : files.search(key).rows) {
            const std::string text = hit.text();
            fuzz::check(std::count(text.begin(), text.end(), '#') >= 5);
            placeAngleShown(hit.cells[2]);
        }
    }
    std::array<std::string, 4> typed{"kochi", "05:30E", "076.16E", "09.58N"};
    files.check(typed);
    refinedSoundex(bytes);
    placeFields(bytes);
    return 0;
}
