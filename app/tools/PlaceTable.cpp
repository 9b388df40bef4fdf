/*
 * Creates the place table and fills it from search hits. Table row r shows rows[r], and callers
 * use the current row as an index into their own list, so the order must stay the same and the
 * table must not be sorted by itself.
 */
#include "app/tools/PlaceTable.h"

#include <QHeaderView>

namespace hv::ui {

QTableWidget* makePlaceTable() {
    auto* table = new QTableWidget(0, 6);
    table->setHorizontalHeaderLabels({QStringLiteral("Place"), QStringLiteral("Time Zone"), QStringLiteral("Longitude"),
                                      QStringLiteral("Latitude"), QStringLiteral("Country"), QStringLiteral("State")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setFont(QFont(QStringLiteral("Arial"), 9));
    table->setStyleSheet(QStringLiteral("QTableWidget { border: 1px solid white; }"));
    // The last column fills what is left, down to a narrow one: no horizontal scroll bar.
    table->horizontalHeader()->setDefaultSectionSize(60);
    table->horizontalHeader()->setStretchLastSection(true);
    // Fixed widths: measuring every row of a long list would cost more than the search itself.
    const int widths[] = {170, 70, 82, 72, 130};
    // Only the first five columns get a width; the sixth stretches.
    for (int c = 0; c < 5; ++c) table->setColumnWidth(c, widths[c]);
    return table;
}

void fillPlaceTable(QTableWidget* table, const std::vector<PlaceHit>& rows) {
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const PlaceHit& hit = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < 6; ++c) {
            std::string text = hit.cells[static_cast<std::size_t>(c)];
            // Only the shown text changes; the hit keeps its stored coordinate. The converted text
            // is decoded as UTF-8 because of its degree sign, the other cells as Latin-1.
            if (c == 2 || c == 3) text = placeAngleShown(text);
            // The table owns the new item and deletes the one it replaces.
            table->setItem(r, c, new QTableWidgetItem(c == 2 || c == 3 ? QString::fromUtf8(text.c_str())
                                                                       : QString::fromLatin1(text.c_str())));
        }
    }
}

}  // namespace hv::ui
