// The resource archive's pictures are compiled in by rcc (see CMakeLists.txt); this unit only
// gives the library a source of its own.
