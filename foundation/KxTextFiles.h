#pragma once
// Members of the utility object KXUtils (see KXUtils.h): whole text files, line and row lists, and
// the text scramble. Texts are byte strings (ISO-8859-1 on disk, one byte one character); the
// writers put CR LF between lines and nothing after the last; the readers split at LF and trim
// every line of the bytes up to 32 at both ends. Every member is static.
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class KxTextFiles {
public:
    using Lines = std::vector<std::string>;
    using Rows = std::vector<std::vector<std::string>>;

    // --- Reading -----------------------------------------------------------------------------

    // The whole file; "" on any failure, which goes to Messages::showCriticalErrorMessage when
    // reportErrors is true.
    static std::string readFileFromDisk(const std::string& path, bool reportErrors = true);
    // The same, reporting every failure.
    static std::string readDataFileFromDisk(const std::string& path);
    // The whole file unscrambled (kind 1 the main scramble, any other kind the calendar scramble),
    // split at LF into trimmed lines; a final line end gives no empty entry. A missing file is
    // reported and gives an empty list.
    static Lines readFileIntoList(const std::string& path, int kind = 1);
    static Lines readCalFileIntoList(const std::string& path);
    // readFileIntoList with kind 1, each line split at the literal separator (trailing empty
    // fields dropped; an empty line gives one empty field).
    static Rows readFileIntoStringArrayList(const std::string& path, std::string_view separator);
    // A plain file split at CR LF (untrimmed), each line split at the separator; a missing or
    // empty file gives one row with one empty field. Reports nothing.
    static Rows readUnSFileIntoStringArrayList(const std::string& path, std::string_view separator);
    // One line up to LF (not kept), trimmed; none when the stream is already at its end.
    static std::optional<std::string> readLine(std::istream& in);

    // --- Writing: every writer replaces the file through a new file renamed over it, so a failed
    // write leaves the old content; failures go to Messages::showCriticalErrorMessage. ----------

    // The content, main-scrambled when scramble is true, appended or replacing the file.
    static void writeFileFromString(std::string_view content, const std::string& path, bool append,
                                    bool scramble = true);
    static void writeFileFromStringOS(std::string_view content, const std::string& path, bool append,
                                      bool scramble = true);
    // The trimmed lines joined with CR LF, main-scrambled, replacing the file.
    static void writeFileFromList(const Lines& lines, const std::string& path);
    // Each row's fields joined by the separator and followed by CR LF, the whole text trimmed,
    // then writeFileFromStringOS. A row without fields raises IndexError before anything is
    // written.
    static void writeFileFromStringArrayList(const std::string& path, const Rows& rows,
                                             std::string_view separator, bool append, bool scramble);
    // Does nothing.
    static void writeLog(std::string_view) {}

    // Byte copy replacing the destination; a failure goes to Messages::showErrorMessage.
    static void CopyFile(const std::string& source, const std::string& destination);
    // Deletes a file, or a folder with everything below it, children first; stops with false at
    // the first entry that cannot be deleted. A symbolic link is removed, never followed.
    static bool deleteDir(const std::string& path);

    // --- The text scramble --------------------------------------------------------------------

    // The main scramble: its own inverse; tab, LF, CR and their images under the mask are kept.
    static std::string Scramble(std::string_view text);
    static std::string ScrambleLine(std::string_view text) { return Scramble(text); }
    static std::string UnScrambleLine(std::string_view text) { return Scramble(text); }
    // The same rule on a text of its own, in its own buffer (for whole files just read).
    static std::string unscrambled(std::string text);
    static std::string ScrambleText(std::string_view text) { return Scramble(text); }
    static std::string UnScrambleText(std::string_view text) { return Scramble(text); }
    static std::string Scrambler(std::string_view text) { return Scramble(text); }
    // Replaces every element in place by its (un)scrambled form; returns the same list.
    static Lines& scrambleUnscrambleList(Lines& list, bool scramble);
    static Lines& scrambleList(Lines& list) { return scrambleUnscrambleList(list, true); }
    static Lines& UnscrambleList(Lines& list) { return scrambleUnscrambleList(list, false); }
    // The calendar scramble (lossy): tab, LF and CR kept, other bytes XOR the calendar mask, kept
    // only when the result lies in 32..126 or 160..255.
    static std::string CalScrambler(std::string_view text);
    // The calendar rule with the third mask.
    static std::string ExScrambler(std::string_view text);
    // True when one byte XOR the calendar mask lies in 32..126.
    static bool isScrambled(std::string_view text);
    // Writes the content under the print-log scramble (the main rule with the calendar mask).
    static void writePrintLog(const std::string& path, std::string_view content);
    // A scrambled file of CR LF pieces: a first piece "KXC10" is skipped, every other non-blank
    // piece is unscrambled, and the pieces are run together without separators.
    static std::string FileReadUnScrambleString(const std::string& path);
};

}  // namespace hv
