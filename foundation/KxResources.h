#pragma once
// Members of the utility object KXUtils (see KXUtils.h): the report resource files and the report
// rows built from them.
//
// Three kinds of file lie below the data folder, all under the main scramble:
//   - resource-string (RC) files: one key, a comma and a text per line, looked up by key;
//   - text-block data files (.DAT, .FAT, .MAT, .NAT): texts separated by "****", each found by a
//     pointer text that it contains;
//   - the report template: named sections separated by "****".
// The row resolution turns a section's rows (VendralOutput) into display text and pours them into
// the section's template.
//
// Every file is read and parsed once per process (ResourceCache), and again after it changed on
// disk. A read that fails is not kept, so it is tried (and reported) again.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/RCTable.h"
#include "foundation/ValueRecords.h"
#include "foundation/VendralOutput.h"

namespace hv {

// A block list: {block text, name of the file it was read from} entries in file order.
using DataBlock = std::array<std::string, 2>;
using DataBlockList = std::vector<DataBlock>;
// A template: section name to section text.
using TemplateMap = std::unordered_map<std::string, std::string>;

class KxResources {
public:
    KxResources();

    // --- Resource files ----------------------------------------------------------------------

    // The RC file "LANG/<language trimmed, upper-cased>/<fileName>" of the data folder.
    RCList getRCDataArrayFromFile(const std::string& fileName, const std::string& language);
    // The language's main RC file "HRVL" + language + ".RC".
    RCList getRCDataArray(const std::string& language);
    // The value of tag in the RC file at path (used as given); a missing tag gives "".
    std::string getRCValueFromFile(const std::string& path, const std::string& tag);
    // The value of the first entry whose trimmed key equals the trimmed tag, ASCII case ignored. A
    // missing tag or an empty value gives "" and a line on standard error (none for a blank tag or
    // "RBLANK").
    static std::string getRCString(const RCList& list, const std::string& tag);
    // The same lookup; a missing tag or empty value (other than blank or "RBLANK") raises
    // RCException "RcTagException: RCTag \"<tag>\" Missing".
    static std::string getRCStringFromList(const RCList& list, const std::string& tag);
    // getRCString through the table's index.
    static std::string getRCStringIndexed(const RCTable& table, const std::string& tag);
    // The parsed RC file at path (used as given), shared; an empty table for a file that does not
    // read, which is reported.
    static std::shared_ptr<const RCTable> rcTable(const std::string& path);
    // The values of the tags split at the regular expression pattern, joined by ","; stops at the
    // first blank piece.
    static std::string getMultiRCCommaString(const RCList& list, const std::string& tags,
                                             const std::string& pattern);
    // The parsed entries of the lines of an RC file (comments and lines without "," skipped).
    static RCList parseRCLines(const std::vector<std::string>& lines);

    // --- Data files and the template ---------------------------------------------------------

    // The blocks of the data file "LANG/<language upper-cased>/<fileName>". An absent ".FAT" or
    // ".MAT" file is replaced by the ".NAT" file of the same base name, whose name the entries
    // then carry. A missing file is reported and gives one empty block.
    DataBlockList getDataFileArrayList(const std::string& fileName, const std::string& language);
    // The text after the pointer in the first block that holds it and came from fileName (any
    // file for an empty fileName). A missing pointer gives "" and a line on standard error.
    static std::string getDataStringByPointer(const DataBlockList& list, const std::string& pointer,
                                              const std::string& fileName);
    // The same, straight from the data file at filePath; a missing pointer gives "" silently.
    std::string getDataStringFromFile(const std::string& pointer, const std::string& filePath);
    // The sections of the template file "TPL/<name>": the first non-blank line of a section is its
    // name, the text after that line its text (untrimmed).
    TemplateMap getTemplateFileArrayList(const std::string& name);

    // --- Report rows and template filling -------------------------------------------------------

    // Resolves every row's Value in place: "RC" rows from the chart-style and language resources,
    // "DT" rows from the data file of the language folder named in Ref, "ME" rows by filling the
    // message's slots; then every row with a Style is wrapped in the style's prefix and suffix.
    // Fails with IndexError for a chart style outside 1..5 in English and for a style entry
    // without a prefix and a suffix.
    std::vector<VendralOutput>& VendralOutputArray(std::vector<VendralOutput>& rows, const std::string& language,
                                                   int chartStyle, const std::string& reportType);
    // The same for an array that may be absent; an absent one is returned as it is.
    std::vector<VendralOutput>* VendralOutputArray(std::vector<VendralOutput>* rows, const std::string& language,
                                                   int chartStyle, const std::string& reportType);
    // Fills the resolved rows into the lines of the templates and joins the lines, each followed by
    // CR LF, with the optional-block markers removed and runs of blank lines shrunk to their last.
    static std::string ReplaceContent(const std::vector<VendralOutput>& rows,
                                      const std::vector<std::string>& templates, const std::string& reportType);
    // ReplaceContent with the one template text, read in place.
    static std::string FillTemplate(const std::vector<VendralOutput>& rows, std::string_view templateText,
                                    const std::string& reportType);
    // The message with its "{dash}" slots filled from args; any failure gives "" and a line on
    // standard error.
    static std::string ReplaceME(const std::string& message, const std::string& args, const RCList& rc);
    // The message with its marker slots ("{dash}" for an empty marker) filled, left to right, from
    // the comma-separated args: "&key" is the key's text, pieces joined by "#" are each resolved and
    // joined with blanks, anything else is used as written. Extra args are dropped; slots without
    // an arg stay.
    static std::string ReplaceME(const std::string& message, const std::string& args, const RCList& rc,
                                 const std::string& marker);
    static std::string ReplaceMEIndexed(const std::string& message, const std::string& args, const RCTable& rc);
    // Fills marker slots from values[1], values[2] ... up to the first blank one.
    static std::string ReplaceDash(const std::vector<std::string>& values, const std::string& marker,
                                   const std::string& source);
    // Source with the first occurrence of find replaced (an empty find puts replacement in front).
    static std::string ReplaceFirstOccurrance(const std::string& find, const std::string& replacement,
                                              const std::string& source);
    // The trimmed prefix of the style, the trimmed value and the suffix ("null" means none), from
    // the style file "STYLE/STYLE_<reportType>.RC".
    std::string DoStyle(const std::string& value, const std::string& style, const std::string& reportType);
    // The line without the optional block "//:" ... "://" that opens last before key (every copy
    // of that block goes); unchanged when no block opens before key or the block is not closed.
    static std::string removeCommentBlock(const std::string& line, const std::string& key);
    // The rows of a, then the rows of b.
    static std::vector<VendralOutput> VendralOutputArrayMerge(const std::vector<VendralOutput>& a,
                                                              const std::vector<VendralOutput>& b);
    // Small signed glyph offsets of a character code 0..255 for the language's script; IndexError
    // outside 0..255, and from GetCharOffsetY for a language other than KAN, TEL, HIN and BEN.
    static int GetCharOffsetX(int code, const std::string& language);
    static int GetCharOffsetY(int code, const std::string& language);

    // --- Fields --------------------------------------------------------------------------------

    std::string sourcepath;        // the data folder + "SECTIONS/"
    double CHITRAPAKSHA_VAL = 53.0;
    YMD Date;
    bool skipJostyle = false;      // true: VendralOutputArray leaves the chart-style resources out

private:
    // The chart-style resources followed by the language's, shared per pair of files.
    std::shared_ptr<const RCTable> rowResources(const std::string& language, int chartStyle);
    // The style file of a report type, and DoStyle over its table.
    static std::string styleFile(const std::string& reportType);
    static std::string styled(const std::string& value, const std::string& style, const RCTable& styles);
};

}  // namespace hv
