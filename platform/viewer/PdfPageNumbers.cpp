/*
 * Reads a PDF from memory, adds a small "n / N" text to each page as extra content streams, and
 * writes the result back to memory. One font object is shared by the whole document and entered in
 * each page's resources under a name of its own. The text's width is computed from fixed glyph
 * widths, as the PDF text operator used here does not centre. Exceptions from the PDF library end
 * as an error text and a false result.
 */
#include "platform/viewer/PdfPageNumbers.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace hv::viewer {

namespace {

constexpr double kSize = 8.0;     // points
constexpr double kBaseline = 16;  // points above the page's lower edge, inside a 12 mm margin
constexpr const char* kFontName = "/HvPageNumber";

// The width of a number text in Helvetica at kSize: digits are 556/1000 em, blanks and "/" 278.
double textWidth(const std::string& text) {
    double units = 0;
    for (char c : text) units += c >= '0' && c <= '9' ? 556 : 278;
    return units * kSize / 1000;
}

}  // namespace

// `numbered` is assigned only after the whole document has been written, so a failure on the way
// leaves the caller's string as it was.
bool addPageNumbers(const std::string& pdf, std::string& numbered, std::string& error) {
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        doc.processMemoryFile("report.pdf", pdf.data(), pdf.size());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(doc).getAllPages();
        QPDFObjectHandle font = doc.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
        const std::string total = std::to_string(pages.size());
        for (size_t i = 0; i < pages.size(); ++i) {
            QPDFPageObjectHelper& page = pages[i];
            // Passing true asks for a copy when the resources are inherited or shared, so that an
            // entry added for this page does not change another page's dictionary.
            QPDFObjectHandle resources = page.getAttribute("/Resources", true);
            if (!resources.isDictionary()) {
                resources = QPDFObjectHandle::newDictionary();
                page.getObjectHandle().replaceKey("/Resources", resources);
            }
            QPDFObjectHandle fonts = resources.getKey("/Font");
            if (!fonts.isDictionary()) {
                fonts = QPDFObjectHandle::newDictionary();
                resources.replaceKey("/Font", fonts);
            }
            // Pages may still share one font dictionary; setting the same key to the same font
            // object again does no harm.
            fonts.replaceKey(kFontName, font);
            const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
            const std::string text = std::to_string(i + 1) + " / " + total;
            // For "3 / 12" the three digits and three other characters make 3 * 556 + 3 * 278 =
            // 2502 units, or 20.016 points; on a page from 0 to 595 the text starts at 297.5 -
            // 10.008 = 287.492.
            const double x = (box.llx + box.urx) / 2 - textWidth(text) / 2;
            // The order matters: "q" goes before the page's content and "Q" after it, so a changed
            // matrix or colour is undone before the number is drawn. The line break in front of
            // "Q" keeps it apart from the content's last token.
            page.addPageContents(QPDFObjectHandle::newStream(&doc, "q\n"), true);
            page.addPageContents(QPDFObjectHandle::newStream(&doc, "\nQ\n"), false);
            page.addPageContents(QPDFObjectHandle::newStream(&doc, "q BT " + std::string(kFontName) + " " +
                                                                     std::to_string(kSize) + " Tf 0.33 g " +
                                                                     std::to_string(x) + " " +
                                                                     std::to_string(box.lly + kBaseline) + " Td (" +
                                                                     text + ") Tj ET Q\n"),
                                 false);
        }
        QPDFWriter writer(doc);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        numbered.assign(reinterpret_cast<const char*>(out->getBuffer()), out->getSize());
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace hv::viewer
