// Renovex: the stand-in for the update manager, which "ukxc cum" starts with "10256". It
// records its arguments in the per-user folder and ends.
#include <string>
#include <vector>

#include "platform/standin/ArgumentLog.h"

int main(int argc, char** argv) {
    return hv::standin::recordArguments("Renovex", std::vector<std::string>(argv + 1, argv + argc));
}
