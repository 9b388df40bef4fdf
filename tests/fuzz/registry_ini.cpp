// registry.ini: read, rewritten unchanged (byte for byte), and read again to the same store.
#include "foundation/FileBytes.h"
#include "foundation/RegistryIni.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto& f = fuzz::Folders::get();
    const std::string bytes = fuzz::text(data, size);
    const std::string path = f.user() + "registry.ini";
    f.write("user/registry.ini", bytes);
    // Input the store refuses with an exception is an accepted outcome. A failed check still stops
    // the target, because it traps rather than throws.
    try {
        RegistryIni store = RegistryIni::load(path);
        store.save(path);
        fuzz::check(files::readAll(path) == bytes);
        // Puts raw input into a value, its first eight bytes or fewer as the name, so the second
        // save has to write arbitrary bytes and still leave the section findable.
        store.ensure("HKEY_CURRENT_USER\\Fuzz").values.emplace_back(bytes.substr(0, 8), bytes);
        store.save(path);
        const RegistryIni again = RegistryIni::load(path);
        const RegistryIni::Section* s = again.find("HKEY_CURRENT_USER\\Fuzz");
        fuzz::check(s != nullptr);
    } catch (const std::exception&) {
    }
    return 0;
}
