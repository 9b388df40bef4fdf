// KxToolbar: the stand-in for the toolbar program, which "ukxc kxt" starts with "update". It
// records its arguments in the per-user folder and ends.
#include <string>
#include <vector>

#include "platform/standin/ArgumentLog.h"

int main(int argc, char** argv) {
    return hv::standin::recordArguments("KxToolbar", std::vector<std::string>(argv + 1, argv + argc));
}
