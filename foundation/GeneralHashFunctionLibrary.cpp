#include "foundation/GeneralHashFunctionLibrary.h"

namespace hv {

namespace {
// Signed 64-bit wrap-around done on the unsigned type, which has no overflow.
using u64 = uint64_t;
int64_t s64(u64 v) { return static_cast<int64_t>(v); }
u64 w(int64_t v) { return static_cast<u64>(v); }
u64 shl(int64_t h, int k) { return w(h) << k; }
int64_t sar(int64_t h, int k) { return h >> k; }  // arithmetic in C++20
int64_t code(char c) { return static_cast<unsigned char>(c); }
}  // namespace

int64_t GeneralHashFunctionLibrary::RSHash(std::string_view s) {
    int64_t h = 0;
    int32_t a = 63689;
    for (char c : s) {
        h = s64(w(h) * w(a) + w(code(c)));
        a = static_cast<int32_t>(static_cast<uint32_t>(a) * 378551u);
    }
    return h;
}

int64_t GeneralHashFunctionLibrary::JSHash(std::string_view s) {
    int64_t h = 1315423911;
    for (char c : s) h ^= s64(shl(h, 5) + w(code(c)) + w(sar(h, 2)));
    return h;
}

int64_t GeneralHashFunctionLibrary::PJWHash(std::string_view s) {
    const int64_t low28 = 0x0FFFFFFF;
    int64_t h = 0;
    for (char c : s) {
        h = s64(shl(h, 4) + w(code(c)));
        const int64_t t = h & ~low28;
        if (t != 0) h = (h ^ sar(t, 24)) & low28;
    }
    return h;
}

int64_t GeneralHashFunctionLibrary::ELFHash(std::string_view s) {
    int64_t h = 0;
    for (char c : s) {
        h = s64(shl(h, 4) + w(code(c)));
        const int64_t x = h & 0xF0000000LL;
        if (x != 0) h ^= sar(x, 24);
        h &= ~x;
    }
    return h;
}

int64_t GeneralHashFunctionLibrary::BKDRHash(std::string_view s) {
    int64_t h = 0;
    for (char c : s) h = s64(w(h) * 131u + w(code(c)));
    return h;
}

int64_t GeneralHashFunctionLibrary::SDBMHash(std::string_view s) {
    int64_t h = 0;
    for (char c : s) h = s64(w(code(c)) + shl(h, 6) + shl(h, 16) - w(h));
    return h;
}

int64_t GeneralHashFunctionLibrary::DJBHash(std::string_view s) {
    int64_t h = 5381;
    for (char c : s) h = s64(shl(h, 5) + w(h) + w(code(c)));
    return h;
}

int64_t GeneralHashFunctionLibrary::DEKHash(std::string_view s) {
    int64_t h = static_cast<int64_t>(s.size());
    for (char c : s) h = s64(shl(h, 5) ^ w(sar(h, 27)) ^ w(code(c)));
    return h;
}

int64_t GeneralHashFunctionLibrary::BPHash(std::string_view s) {
    int64_t h = 0;
    for (char c : s) h = s64(shl(h, 7) ^ w(code(c)));
    return h;
}

int64_t GeneralHashFunctionLibrary::FNVHash(std::string_view s) {
    const int64_t prime = -2128831035;  // 0x811C9DC5 as a signed 32-bit value, widened
    int64_t h = 0;
    for (char c : s) {
        h = s64(w(h) * w(prime));
        h ^= code(c);
    }
    return h;
}

int64_t GeneralHashFunctionLibrary::APHash(std::string_view s) {
    int64_t h = -1431655766;  // 0xAAAAAAAA as a signed 32-bit value, widened
    for (size_t i = 0; i < s.size(); ++i) {
        const int64_t c = code(s[i]);
        if (i % 2 == 0)
            h ^= s64(shl(h, 7) ^ (w(c) * w(sar(h, 3))));
        else
            h ^= s64(~((shl(h, 11) + w(c)) ^ w(sar(h, 5))));
    }
    return h;
}

}  // namespace hv
