#include "app/devtools/FileTester.h"

#include <QList>
#include <QString>

#include <filesystem>
#include <istream>
#include <ostream>

#include "foundation/Calendar.h"
#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/Scramble.h"
#include "foundation/Utf8.h"
#include "platform/system/CommandLine.h"
#include "platform/system/ProcessLauncher.h"

namespace hv::devtools {

const unsigned char FileTester::kMasks[6] = {hv::scramble::kThirdMask, 0x3C, 0x6A, 0x99, 0xD2, hv::scramble::kCalendarMask};

namespace {

bool isLineByte(unsigned char c) { return c == 9 || c == 10 || c == 13; }

// Pieces of a text split at LF, each trimmed; a final piece without LF counts, an LF at the very
// end adds no empty line.
std::vector<std::string> trimmedLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        const size_t end = lf == std::string_view::npos ? text.size() : lf;
        lines.push_back(trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

std::string outsideMessage(std::string_view path) { return std::string(path) + " (lies outside the working folder)"; }

void defaultStart(const std::string& program, const std::vector<std::string>& args, const std::string& workDir) {
    const platform::ProcessResult r = platform::startDetached(program, args, workDir);
    if (!r.started) throw IoError(r.error);
}

}  // namespace

FileTester::FileTester(WorkFolder folder, std::istream& in, std::ostream& out, std::ostream& err, Starter starter)
    : folder_(std::move(folder)), in_(in), out_(out), err_(err), starter_(starter ? std::move(starter) : defaultStart) {}

// --- The menu ----------------------------------------------------------------------------------

void FileTester::main() {
    out_ << "Key: " << std::flush;
    std::string key;
    if (!readLine(key)) return;
    try {
        if (key == "1") startViewer();
        else if (key == "2") test_file();
        else if (key == "3") CalscrambleFiles();
        else if (key == "4") compareFies();
        else if (key == "5") charReplaceFiles();
        else if (key == "6") scrambleFiles();
        else if (key == "7") ExtractPointers();
        else if (key == "8") printRegionalDate();
        else if (key == "9") printQuotedList();
    } catch (...) {
        // A failure that reaches the menu ends the tool without a message.
    }
    out_ << std::flush;
}

bool FileTester::readLine(std::string& line) {
    line.clear();
    if (!std::getline(in_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void FileTester::promptLoop(const std::function<void(const std::string& folder)>& each) {
    for (;;) {
        out_ << "Path: " << std::flush;
        std::string line;
        if (!readLine(line)) throw IoError("No line found");
        if (line == "Q") return;
        each(inside(line));
    }
}

std::string FileTester::inside(std::string_view path) const {
    const std::optional<std::string> resolved = folder_.resolve(path);
    if (!resolved) throw IoError(outsideMessage(path));
    return *resolved;
}

bool FileTester::readForRewrite(const std::string& path, std::string& text) {
    try {
        text = files::readAll(path);
        return true;
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
        return false;
    }
}

void FileTester::rewrite(const std::string& path, std::string_view bytes) {
    KXUtils::writeFileFromString(bytes, path, false, false);
}

std::vector<std::string> FileTester::filesOf(const std::string& folder) {
    std::vector<std::string> files;
    for (const std::string& entry : folder_.entries(folder)) {
        if (folder_.resolve(entry)) files.push_back(entry);
        else Messages::showCriticalErrorMessage(outsideMessage(entry));
    }
    return files;
}

// --- Folder operations -------------------------------------------------------------------------

void FileTester::CalscrambleFiles() {
    try {
        promptLoop([this](const std::string& folder) {
            const std::vector<std::string> files = filesOf(folder);
            out_ << files.size() << "\n";
            for (const std::string& file : files) {
                out_ << file << "\n";
                std::string raw;
                if (!readForRewrite(file, raw)) continue;
                std::string plain;
                for (const std::string& line : trimmedLines(KXUtils::CalScrambler(raw))) plain += line + "\r\n";
                rewrite(file, plain);
            }
        });
    } catch (const std::exception& e) {
        out_ << e.what() << "\n";
    }
}

void FileTester::scrambleFiles() {
    try {
        promptLoop([this](const std::string& folder) {
            for (const std::string& file : filesOf(folder)) {
                std::string text;
                if (readForRewrite(file, text)) rewrite(file, KXUtils::Scramble(text));
            }
        });
    } catch (const std::exception& e) {
        out_ << e.what() << "\n";
    }
}

void FileTester::charReplaceFiles() {
    try {
        out_ << "Path: " << std::flush;
        std::string line;
        if (!readLine(line)) throw IoError("No line found");
        for (const std::string& file : filesOf(inside(line))) {
            std::string text;
            if (!readForRewrite(file, text)) continue;
            if (text.find('\x80') != std::string::npos) {
                text = replaceAll(text, "\x80", "\xA8");
                out_ << file << "\n";
            }
            if (text.find('\x8E') != std::string::npos) {
                text = replaceAll(text, "\x8E", "\xFF");
                err_ << file << "\n";
            }
            rewrite(file, text);
        }
    } catch (const std::exception& e) {
        out_ << e.what() << "\n";
    }
}

void FileTester::ExtractPointers() {
    try {
        promptLoop([this](const std::string& base) {
            for (const std::string& english : filesOf(paths::join(base, kReferenceLanguage))) {
                std::vector<std::string> pointers;
                for (const std::string& line : split(KXUtils::readFileFromDisk(english, true), "\r\n")) {
                    std::string pointer = IsALineKxPointer(line);
                    if (!pointer.empty()) pointers.push_back(std::move(pointer));
                }
                // The partner lies where the English file does, with every "ENG" below the working
                // folder replaced by the language's code.
                const std::string below = folder_.relative(english);
                for (const char* language : kComparedLanguages) {
                    const std::optional<std::string> partner =
                        folder_.resolve(folder_.root() + replaceAll(below, kReferenceLanguage, language));
                    std::error_code ec;
                    if (!partner || !std::filesystem::is_regular_file(*partner, ec)) continue;
                    const std::string text = KXUtils::readFileFromDisk(*partner, true);
                    for (const std::string& pointer : pointers)
                        if (!contains(text, pointer))
                            out_ << pointer << " ----- " << replaceAll(*partner, base, "") << "\n";
                }
            }
        });
    } catch (const std::exception& e) {
        out_ << e.what() << "\n";
    }
}

void FileTester::compareFies() {
    const std::string first = readFileFromDisk(kFirstCopy);
    const std::string second = readFileFromDisk(kSecondCopy);
    std::string_view rest = first;
    for (;;) {
        const size_t marker = rest.find(kPointerMarker);
        if (marker == std::string_view::npos) break;
        const size_t lf = rest.find('\n', marker);
        if (lf == std::string_view::npos) break;  // a last line without LF is not examined
        const std::string_view line = rest.substr(marker, lf - marker);
        if (!contains(second, trim(line))) err_ << line << "\n";
        rest = rest.substr(lf);
    }
    err_ << std::flush;
}

// --- One-file actions --------------------------------------------------------------------------

std::string FileTester::viewerCommand() const {
    const std::string index = folder_.resolve(kViewerIndexFile).value_or("");
    return std::string("\"KXVIEW.EXE\" \"[") + index + "]\" NOT";
}

void FileTester::startViewer() {
    if (!folder_.resolve(kViewerIndexFile)) return;
    std::vector<std::string> args = platform::splitCommandLine(viewerCommand());
    const std::string program = args.front();
    args.erase(args.begin());
    try {
        starter_(program, args, paths::programDir());
    } catch (...) {
        // A viewer that cannot be started is not reported.
    }
}

void FileTester::printRegionalDate() {
    KXUtils utils;
    out_ << "Date:" << utils.findRegionalDate(Calendar::nowLocal(), "TEL", 1) << std::flush;
}

void FileTester::printQuotedList() {
    const std::optional<std::string> source = folder_.resolve(kQuotedListSource);
    if (!source) {
        Messages::showCriticalErrorMessage(outsideMessage(kQuotedListSource));
        return;
    }
    for (const std::string& line : KXUtils::readFileIntoList(*source, 1))
        if (!line.empty()) out_ << '"' << line << "\",\n";
}

std::string FileTester::test_file() {
    const std::optional<std::string> path = folder_.resolve(kCheckListFile);
    std::string text;
    if (!path) Messages::showCriticalErrorMessage(outsideMessage(kCheckListFile));
    else if (readForRewrite(*path, text)) rewrite(*path, KXUtils::Scramble(text));
    return "";
}

void FileTester::checkFilesExists() {
    try {
        const std::string source = inside(kExistenceSource), target = inside(kExistenceTarget);
        for (const std::string& entry : folder_.entries(source)) {
            const std::string name = std::filesystem::path(entry).filename().string();
            std::error_code ec;
            if (!std::filesystem::exists(paths::join(target, name), ec)) out_ << paths::join(target, name) << "\n";
        }
    } catch (const std::exception& e) {
        out_ << e.what() << "\n";
    }
}

void FileTester::readBenFile() {
    const std::optional<std::string> source = folder_.resolve(kCopySource), target = folder_.resolve(kCopyTarget);
    if (!source || !target) {
        Messages::showCriticalErrorMessage(outsideMessage(!source ? kCopySource : kCopyTarget));
        return;
    }
    std::string text;
    if (readForRewrite(*source, text)) rewrite(*target, text);
}

std::string FileTester::readFileFromDisk(const std::string& path) {
    const std::optional<std::string> resolved = folder_.resolve(path);
    if (!resolved) {
        Messages::showCriticalErrorMessage(outsideMessage(path));
        return "";
    }
    return KXUtils::readFileFromDisk(*resolved, true);
}

std::vector<std::string> FileTester::readFileIntoList(const std::string& path, int) {
    return trimmedLines(readFileFromDisk(path));
}

void FileTester::replace() { readFileFromDisk(kResourceFile); }

// --- Texts -------------------------------------------------------------------------------------

std::string FileTester::IsALineKxPointer(std::string_view line) {
    std::string t = trim(line);
    const bool pointer = !t.empty() && t == toUpperAscii(t) && t[0] >= 'A' && t[0] <= 'Z' && t.size() >= 5 &&
                         t.find(' ') == std::string::npos;
    return pointer ? t : std::string();
}

std::string FileTester::Scrambler(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (isLineByte(c)) continue;
        const unsigned char x = c ^ kMasks[0];
        ch = static_cast<char>((x >= 32 && x <= 126) || x >= 160 ? x : c ^ kMasks[5]);
    }
    return out;
}

std::string FileTester::scramble(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        const unsigned char x = c ^ hv::scramble::kCalendarMask;
        if (x > 0 && x < 255) ch = static_cast<char>(x);
    }
    return out;
}

std::string FileTester::unScrambler(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (!isLineByte(c)) ch = static_cast<char>(c ^ hv::scramble::kCalendarMask);
    }
    return out;
}

void FileTester::findfile(std::string_view text) {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    std::string out;
    for (const char32_t cp : s.toUcs4()) {
        if (cp < 0x100) {
            appendUtf8(out, cp);
        } else {
            out += "\\u" + QString::number(static_cast<uint>(cp), 16).toStdString();
        }
    }
    out_ << out << std::flush;
}

}  // namespace hv::devtools
