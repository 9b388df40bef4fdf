#pragma once
// The place table of the search dialog and the place database window: six read-only text columns,
// one row selected at a time, no keyboard focus (the text field keeps it); zone as stored,
// coordinates shown with their marks (076°16' E).
#include <QTableWidget>
#include <vector>

#include "app/PlaceFiles.h"

namespace hv::ui {

QTableWidget* makePlaceTable();
void fillPlaceTable(QTableWidget* table, const std::vector<PlaceHit>& rows);

}  // namespace hv::ui
