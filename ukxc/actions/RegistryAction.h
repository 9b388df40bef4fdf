#pragma once
// The registry action: one string value written into registry.ini under a root chosen by number.
#include <optional>
#include <string>
#include <string_view>

#include "ukxc/actions/ActionResult.h"

namespace hv::ukxc {

// The root number of a command line: a decimal integer ("007" is 7); anything else is none.
std::optional<int> parseRoot(std::string_view text);

// Writes the string value `name` = `value` of `key`, made when missing, under HKEY_LOCAL_MACHINE
// for root 0 and HKEY_CURRENT_USER for any other root, into the store at `storePath` (the user's
// registry.ini when empty).
ActionResult writeRegistryValue(int root, const std::string& key, const std::string& name,
                                const std::string& value, const std::string& storePath);

}  // namespace hv::ukxc
