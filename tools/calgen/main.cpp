// calgen OUTDIR
//
// Computes the regional calendar files from the program's ephemeris and writes them, under the
// calendar scramble, into OUTDIR (the program folder's CALENDARS/).
#include <cstdio>
#include <exception>
#include <filesystem>

#include "foundation/FileBytes.h"
#include "tools/calgen/RegionalCalendars.h"

int main(int argc, char** argv) {
    using namespace hv;
    if (argc != 2) {
        std::fprintf(stderr, "usage: calgen OUTDIR\n");
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        calgen::Sky sky(*Ephemeris::current());
        for (const calgen::CalendarFile& file : calgen::regionalCalendarFiles(sky))
            files::writeAll((dir / file.name).string(), calgen::calendarFileBytes(file.lines));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "calgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
