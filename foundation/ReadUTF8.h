#pragma once
// Prints a file read as Windows-1252 (as UTF-8 text) to an output stream, the standard output by
// default. A failure prints its reason to the standard error.
#include <iostream>
#include <string>
#include <vector>

namespace hv {

class ReadUTF8 {
public:
    void readFromFile(const std::string& path, std::ostream& out = std::cout);
    // Prints the one data file this helper was written for.
    static void main(const std::vector<std::string>& args);
};

}  // namespace hv
