#include "platform/calendar/RegionalCalendarWindow.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/calendar/RegionalMonth.h"

namespace hv::calendar {

RegionalCalendarWindow::RegionalCalendarWindow(const QString& mode, const QString& languageName, int year, int month)
    : languageName_(languageName) {
    setObjectName("RegionalCalendar");
    setProperty("mode", mode);
    setWindowTitle(QStringLiteral("Regional Calendar - ") + languageName);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* previous = new QPushButton(QStringLiteral("<"));
    auto* next = new QPushButton(QStringLiteral(">"));
    previous->setObjectName("previous");
    next->setObjectName("next");
    heading_ = new QLabel;
    heading_->setObjectName("heading");
    heading_->setAlignment(Qt::AlignCenter);
    bar->addWidget(previous);
    bar->addWidget(heading_, 1);
    bar->addWidget(next);
    layout->addLayout(bar);
    days_ = new QTableWidget(6, 7);
    days_->setObjectName("days");
    days_->setHorizontalHeaderLabels({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    days_->verticalHeader()->hide();
    days_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    days_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    days_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(days_, 1);
    connect(previous, &QPushButton::clicked, this, [this] {
        showMonth(month_ == 1 ? year_ - 1 : year_, month_ == 1 ? 12 : month_ - 1);
    });
    connect(next, &QPushButton::clicked, this, [this] {
        showMonth(month_ == 12 ? year_ + 1 : year_, month_ == 12 ? 1 : month_ + 1);
    });
    resize(560, 420);
    showMonth(year, month);
}

void RegionalCalendarWindow::showMonth(int year, int month) {
    year_ = year;
    month_ = month;
    const RegionalMonth regional = regionalMonth(languageName_.toStdString(), year, month);
    days_->clearContents();
    const int firstColumn = QDate(year, month, 1).dayOfWeek() % 7;  // Sunday first
    QStringList years;
    for (const RegionalDay& d : regional.days) {
        const int cell = firstColumn + d.day - 1;
        QString text = QString::number(d.day);
        if (d.found) {
            text += QStringLiteral("\n%1/%2").arg(d.dayOfMonth, 2, 10, QChar('0')).arg(d.month, 2, 10, QChar('0'));
            const QString y = QString::number(d.regionalYear) + " " + QString::fromUtf8(d.yearName);
            if (!years.contains(y)) years << y;
        }
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        days_->setItem(cell / 7, cell % 7, item);
    }
    heading_->setText(QDate(year, month, 1).toString("MMMM yyyy") +
                      (years.isEmpty() ? QString() : QStringLiteral("  (") + years.join(", ") + ")"));
}

}  // namespace hv::calendar
