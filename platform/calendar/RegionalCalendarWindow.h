#pragma once
// The regional calendar window: one Gregorian month at a time, each day with its regional day and
// month, the regional years and their names in the heading; buttons step to the month before or
// after.
#include <QWidget>

class QLabel;
class QTableWidget;

namespace hv::calendar {

class RegionalCalendarWindow : public QWidget {
    Q_OBJECT
public:
    RegionalCalendarWindow(const QString& mode, const QString& languageName, int year, int month);

    // Shows the month (1 to 12) of the year.
    void showMonth(int year, int month);

private:
    QString languageName_;
    int year_ = 0;
    int month_ = 0;
    QLabel* heading_;
    QTableWidget* days_;
};

}  // namespace hv::calendar
