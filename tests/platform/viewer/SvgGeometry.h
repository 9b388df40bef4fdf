/*
 * A single forward pass over the SVG text fills flat lists of cells, labels and other texts, which
 * the lookups on SvgChart then search. readSvgChart picks the list from an element's name and
 * class, with parsePoints and readSvgText decoding attributes, and the character data that follows
 * is added to whichever text element is open. A parse error ends the pass but keeps what was read
 * before it, so test wellFormed before relying on the lists.
 */
#pragma once
// Reads a chart drawing back: its cells with their outlines and data attributes, the body labels
// with their anchor points, the ascendant's shading. Parsing with Qt's XML reader also proves the
// drawing well-formed.
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <string>
#include <vector>

#include "platform/viewer/ChartGeometry.h"

namespace hv::test {

// A number stays 0 and ring stays empty when the drawing lacks the attribute, because a failed
// toInt() gives 0.
struct SvgCell {
    int sign = 0, house = 0;
    std::string ring;
    viewer::Polygon shape;
};

struct SvgLabel {
    int body = 0, sign = 0;
    std::string ring;
    viewer::Point at;
    double font = 0, markFont = 0;  // font sizes of the name and of the marks
    std::string text;   // the whole text, marks included
    std::string marks;  // the tspan's text
};

// A text of the drawing other than a body label: a sign number, a key to the list of bodies under
// the chart ("*1"), an entry of that list.
struct SvgText {
    int body = 0, sign = 0;
    std::string ring;
    viewer::Point at;
    double font = 0;
    std::string text;
};

struct SvgChart {
    bool wellFormed = false;
    std::string error;
    std::vector<SvgCell> cells;
    std::vector<SvgLabel> labels;
    std::vector<SvgText> keys;     // class kxmore: in a cell and at the start of each list entry
    std::vector<SvgText> listed;   // class kxlegend: the bodies listed under the chart
    std::vector<SvgText> numbers;  // class kxsignno
    std::vector<double> centreFonts;
    double width = 0, height = 0;
    std::vector<viewer::Polygon> ascendant;
    int ascendantStrokes = 0;
    std::vector<std::string> centre;
    std::map<int, int> signNumbers;  // count per sign

    // The ring must match exactly, so the default finds only cells without a data-ring. The first
    // match in document order wins, and nullptr means none. The pointer leads into cells and lasts
    // only as long as this chart and that vector stay unchanged.
    const SvgCell* cell(int sign, const std::string& ring = "") const {
        for (const auto& c : cells)
            if (c.sign == sign && c.ring == ring) return &c;
        return nullptr;
    }
    const SvgCell* house(int house, const std::string& ring = "") const {
        for (const auto& c : cells)
            if (c.house == house && c.ring == ring) return &c;
        return nullptr;
    }
    // Keeps document order, gives one entry per label when a body is drawn more than once, and is
    // empty for a body without labels, so check the size before indexing.
    std::vector<const SvgLabel*> labelsOf(int body) const {
        std::vector<const SvgLabel*> out;
        for (const auto& l : labels)
            if (l.body == body) out.push_back(&l);
        return out;
    }
};

// "0,0 10,0 10,5" gives three points. A piece that does not split into exactly two at the comma is
// dropped, which shows up as a shape with fewer corners.
inline viewer::Polygon parsePoints(const QString& text) {
    viewer::Polygon shape;
    for (const QString& pair : text.split(' ', Qt::SkipEmptyParts)) {
        const auto xy = pair.split(',');
        if (xy.size() == 2) shape.push_back({xy[0].toDouble(), xy[1].toDouble()});
    }
    return shape;
}

// Fills the attributes only; text is still empty here, since the characters arrive as later reader
// events.
inline SvgText readSvgText(const QXmlStreamAttributes& a) {
    SvgText t;
    t.body = a.value("data-body").toInt();
    t.sign = a.value("data-sign").toInt();
    t.ring = a.value("data-ring").toString().toStdString();
    t.at = {a.value("x").toDouble(), a.value("y").toDouble()};
    t.font = a.value("font-size").toDouble();
    return t;
}

inline SvgChart readSvgChart(const std::string& svg) {
    SvgChart chart;
    QXmlStreamReader xml(QString::fromStdString(svg));
    // Both point into vectors of chart, so they are set only after the push_back, which may move
    // the elements, and are cleared at the closing text tag before another element is added.
    SvgLabel* label = nullptr;
    SvgText* other = nullptr;
    bool inMark = false, inCentre = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            const QString cls = a.value("class").toString();
            const QString name = xml.name().toString();
            if (name == "svg") {
                chart.width = a.value("width").toDouble();
                chart.height = a.value("height").toDouble();
            } else if (name == "polygon" && cls == "kxcell") {
                SvgCell c;
                c.sign = a.value("data-sign").toInt();
                c.house = a.value("data-house").toInt();
                c.ring = a.value("data-ring").toString().toStdString();
                c.shape = parsePoints(a.value("points").toString());
                chart.cells.push_back(c);
            } else if (name == "polygon" && cls == "kxasc") {
                chart.ascendant.push_back(parsePoints(a.value("points").toString()));
            } else if (name == "line" && cls == "kxascmark") {
                ++chart.ascendantStrokes;
            } else if (name == "text" && cls == "kxbody") {
                SvgLabel l;
                l.body = a.value("data-body").toInt();
                l.sign = a.value("data-sign").toInt();
                l.ring = a.value("data-ring").toString().toStdString();
                l.at = {a.value("x").toDouble(), a.value("y").toDouble()};
                l.font = a.value("font-size").toDouble();
                chart.labels.push_back(l);
                label = &chart.labels.back();
            } else if (name == "text" && cls == "kxsignno") {
                ++chart.signNumbers[a.value("data-sign").toInt()];
                chart.numbers.push_back(readSvgText(a));
                other = &chart.numbers.back();
            } else if (name == "text" && (cls == "kxmore" || cls == "kxlegend")) {
                auto& list = cls == "kxmore" ? chart.keys : chart.listed;
                list.push_back(readSvgText(a));
                other = &list.back();
            } else if (name == "text" && cls == "kxcentre") {
                // Starts an empty string for this element, so that centre.back() below is its own
                // text and not the previous line's.
                chart.centre.emplace_back();
                chart.centreFonts.push_back(a.value("font-size").toDouble());
                inCentre = true;
            } else if (name == "tspan" && cls == "kxmark") {
                inMark = true;
                if (label) label->markFont = a.value("font-size").toDouble();
            }
        } else if (xml.isCharacters()) {
            const std::string t = xml.text().toString().toStdString();
            if (label) {
                // Appended, not assigned, because one text element can deliver several pieces:
                // "Ch" followed by a kxmark tspan holding "R" ends as text "ChR" and marks "R".
                label->text += t;
                if (inMark) label->marks += t;
            }
            if (other) other->text += t;
            if (inCentre) chart.centre.back() += t;
        } else if (xml.isEndElement()) {
            const QString name = xml.name().toString();
            if (name == "tspan") inMark = false;
            if (name == "text") {
                // Without this reset, white space between elements would be added to the last text
                // read.
                label = nullptr;
                other = nullptr;
                inCentre = false;
            }
        }
    }
    chart.wellFormed = !xml.hasError();
    chart.error = xml.errorString().toStdString();
    return chart;
}

}  // namespace hv::test
