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

struct SvgCell {
    int sign = 0, house = 0;
    std::string ring;
    viewer::Polygon shape;
};

struct SvgLabel {
    int body = 0, sign = 0;
    viewer::Point at;
    std::string text;   // the whole text, marks included
    std::string marks;  // the tspan's text
};

struct SvgChart {
    bool wellFormed = false;
    std::string error;
    std::vector<SvgCell> cells;
    std::vector<SvgLabel> labels;
    std::vector<viewer::Polygon> ascendant;
    int ascendantStrokes = 0;
    std::vector<std::string> centre;
    std::map<int, int> signNumbers;  // count per sign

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
    std::vector<const SvgLabel*> labelsOf(int body) const {
        std::vector<const SvgLabel*> out;
        for (const auto& l : labels)
            if (l.body == body) out.push_back(&l);
        return out;
    }
};

inline viewer::Polygon parsePoints(const QString& text) {
    viewer::Polygon shape;
    for (const QString& pair : text.split(' ', Qt::SkipEmptyParts)) {
        const auto xy = pair.split(',');
        if (xy.size() == 2) shape.push_back({xy[0].toDouble(), xy[1].toDouble()});
    }
    return shape;
}

inline SvgChart readSvgChart(const std::string& svg) {
    SvgChart chart;
    QXmlStreamReader xml(QString::fromStdString(svg));
    SvgLabel* label = nullptr;
    bool inMark = false, inCentre = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            const QString cls = a.value("class").toString();
            const QString name = xml.name().toString();
            if (name == "polygon" && cls == "kxcell") {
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
                l.at = {a.value("x").toDouble(), a.value("y").toDouble()};
                chart.labels.push_back(l);
                label = &chart.labels.back();
            } else if (name == "text" && cls == "kxsignno") {
                ++chart.signNumbers[a.value("data-sign").toInt()];
            } else if (name == "text" && cls == "kxcentre") {
                chart.centre.emplace_back();
                inCentre = true;
            } else if (name == "tspan" && cls == "kxmark") {
                inMark = true;
            }
        } else if (xml.isCharacters()) {
            const std::string t = xml.text().toString().toStdString();
            if (label) {
                label->text += t;
                if (inMark) label->marks += t;
            }
            if (inCentre) chart.centre.back() += t;
        } else if (xml.isEndElement()) {
            const QString name = xml.name().toString();
            if (name == "tspan") inMark = false;
            if (name == "text") {
                label = nullptr;
                inCentre = false;
            }
        }
    }
    chart.wellFormed = !xml.hasError();
    chart.error = xml.errorString().toStdString();
    return chart;
}

}  // namespace hv::test
