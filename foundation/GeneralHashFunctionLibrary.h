#pragma once
// Eleven general-purpose string hashes in a signed 64-bit form: wrap-around arithmetic,
// arithmetic right shifts, over the text's bytes in order (one byte is one character, the
// ISO-8859-1 reading of the system's texts).
#include <cstdint>
#include <string_view>

namespace hv {

class GeneralHashFunctionLibrary {
public:
    static int64_t RSHash(std::string_view s);
    static int64_t JSHash(std::string_view s);
    static int64_t PJWHash(std::string_view s);   // never above 268435455
    static int64_t ELFHash(std::string_view s);
    static int64_t BKDRHash(std::string_view s);
    static int64_t SDBMHash(std::string_view s);
    static int64_t DJBHash(std::string_view s);
    static int64_t DEKHash(std::string_view s);
    static int64_t BPHash(std::string_view s);
    static int64_t FNVHash(std::string_view s);
    static int64_t APHash(std::string_view s);

private:
    GeneralHashFunctionLibrary() = default;
};

}  // namespace hv
