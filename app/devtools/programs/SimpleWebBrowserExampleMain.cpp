// SimpleWebBrowserExample: the developer's test of the embedded browser on the configured test
// page (browser_test_site of server.ini). Arguments are ignored.
#include "app/devtools/browser/SimpleWebBrowserExample.h"

int main(int argc, char** argv) { return hv::ui::SimpleWebBrowserExample::main(argc, argv); }
