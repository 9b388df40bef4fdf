#include "foundation/InstallInfo.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "foundation/Calendar.h"
#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

// The lines of the file, trimmed; none when it is missing or unreadable. An empty last line is a
// line: the empty stored address that Skip leaves.
std::vector<std::string> readLines() {
    try {
        std::vector<std::string> lines = split(files::readAll(InstallInfo::path()), "\n", -1);
        for (std::string& l : lines) l = trim(l);
        return lines;
    } catch (const std::exception&) {
        return {};
    }
}

std::string line(size_t index, const char* fallback) {
    const std::vector<std::string> lines = readLines();
    return index < lines.size() ? lines[index] : fallback;
}

std::string today() {
    const Calendar now = Calendar::nowLocal();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", now.year(), now.month1(), now.day());
    return buf;
}

}  // namespace

std::string InstallInfo::path() { return kxConstants::kxAppDataPath() + "install.info"; }

std::string InstallInfo::newUuid() {
    std::random_device rd;
    unsigned char b[16];
    for (int i = 0; i < 16; i += 4) {
        const uint32_t r = rd();
        for (int k = 0; k < 4; ++k) b[i + k] = static_cast<unsigned char>(r >> (8 * k));
    }
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        s += hex[b[i] >> 4];
        s += hex[b[i] & 0x0F];
    }
    return s;
}

void InstallInfo::ensure() {
    std::error_code ec;
    if (std::filesystem::exists(path(), ec)) return;
    if (!paths::makeDirs(kxConstants::kxAppDataPath()))
        throw IoError(kxConstants::kxAppDataPath() + " (the per-user folder cannot be made)");
    files::writeAll(path(), newUuid() + "\r\n" + today() + "\r\n" + kNotEntered);
}

std::string InstallInfo::installationId() { return line(0, ""); }
std::string InstallInfo::installationDate() { return line(1, ""); }
std::string InstallInfo::storedEmail() { return line(2, kNotEntered); }

bool InstallInfo::setStoredEmail(const std::string& address) {
    const std::string value = trim(address);
    if (value.find_first_of("\r\n") != std::string::npos) return false;
    std::vector<std::string> lines;
    try {
        lines = split(files::readAll(path()), "\n");
    } catch (const std::exception&) {
        return false;  // never replace a file that could not be read
    }
    for (std::string& l : lines) l = trim(l);
    while (lines.size() < 2) lines.push_back("");
    lines.resize(std::max<size_t>(lines.size(), 3));
    lines[2] = value;
    try {
        files::writeAll(path(), join(lines, "\r\n"));
        return true;
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
        return false;
    }
}

}  // namespace hv
