// The bench program's options: arguments cut at NUL bytes, read as a birth.
#include "bench/BenchOptions.h"
#include "bench/BirthOptions.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv::bench;
    std::vector<std::string> args;
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    // The last piece has no NUL after it and is added even when empty: "a\0b" gives two arguments,
    // and empty input gives one empty argument.
    args.push_back(current);
    // Only a usage error is an accepted refusal; another exception escapes and stops the target.
    try {
        const BenchOptions options(args, birthOptionNames());
        birthInputFrom(options);
    } catch (const BenchUsageError&) {
    }
    return 0;
}
