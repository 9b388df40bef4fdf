// The window tests' main: one QApplication on the offscreen platform with a 1024 x 768 screen.
#include "tests/app/ui/main.cpp"
