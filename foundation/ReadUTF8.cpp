#include "foundation/ReadUTF8.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "foundation/Windows1252.h"

namespace hv {

void ReadUTF8::readFromFile(const std::string& path, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "ReadUTF8: " << path << " (" << std::strerror(errno) << ")\n";
        return;
    }
    char block[1024];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        out << cp1252::toUtf8(std::string_view(block, static_cast<size_t>(in.gcount())));
    if (in.bad()) std::cerr << "ReadUTF8: " << path << " (read error)\n";
}

void ReadUTF8::main(const std::vector<std::string>&) { ReadUTF8().readFromFile("C:/BEN/jodpar.dat"); }

}  // namespace hv
