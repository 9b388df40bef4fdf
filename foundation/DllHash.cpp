/*
 * Fetches the language names for one fixed mask, anew each call.
 */
#include "foundation/DllHash.h"

#include "foundation/KxStateFiles.h"

namespace hv {

std::vector<std::string> DllHash::getlangArray() { return KxStateFiles::getLanguage("1023"); }

}  // namespace hv
