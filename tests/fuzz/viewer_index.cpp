// The viewer's index file and its command line.
#include "platform/system/CommandLine.h"
#include "platform/viewer/ViewerArguments.h"
#include "platform/viewer/ViewerIndex.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    // Neither parser is called inside a try block, so an exception that leaves one ends the run.
    const std::string bytes = fuzz::text(data, size);
    viewer::ViewerIndex index;
    std::string error;
    // Entries are checked after an accepted parse only; a refusal promises nothing about `index`.
    if (viewer::parseViewerIndex(bytes, index, error)) fuzz::check(!index.entries.empty());
    viewer::ViewerArguments arguments;
    viewer::parseViewerArguments(platform::splitCommandLine(bytes), arguments, error);
    return 0;
}
