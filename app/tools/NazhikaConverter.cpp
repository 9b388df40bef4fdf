/*
 * Builds a modal window whose reference buttons and number lists feed one calculation, and shows
 * the resulting text. The constructor lays out the widgets, connects them, and then runs
 * NazhikaToHourConverter once by hand. That method reads the widgets afresh on each call, so the
 * window keeps no second copy of the input that could fall out of step.
 */
#include "app/tools/NazhikaConverter.h"

#include <QIcon>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/NazhikaConversion.h"

namespace hv::ui {

namespace {

// Items are two-digit texts that NazhikaToHourConverter reads back as decimal numbers, so "07"
// gives 7. The range includes both ends; the caller's layout becomes the owner of the list.
QComboBox* numberList(int from, int to, int visibleRows) {
    auto* list = new QComboBox;
    for (int i = from; i <= to; ++i) list->addItem(QString::asprintf("%02d", i));
    list->setMinimumWidth(55);
    list->setMaxVisibleItems(visibleRows);
    return list;
}

}  // namespace

NazhikaConverter::NazhikaConverter() {
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->addWidget(new QLabel(QStringLiteral("Time Reference")), 0, 0, 1, 4);
    jRadioButtonBeforeSunrise = new QRadioButton(QStringLiteral("   Before Sunrise"));
    jRadioButtonAfterSunrise = new QRadioButton(QStringLiteral("   After Sunrise"));
    jRadioButtonBeforeSunset = new QRadioButton(QStringLiteral("   Before Sunset"));
    jRadioButtonAfterSunset = new QRadioButton(QStringLiteral("   After Sunset"));
    buttonGroup1 = new QButtonGroup(this);
    int column = 0;
    for (QRadioButton* b : {jRadioButtonBeforeSunrise, jRadioButtonAfterSunrise, jRadioButtonBeforeSunset,
                            jRadioButtonAfterSunset}) {
        buttonGroup1->addButton(b);
        // Two buttons to a grid row, two grid columns wide: for column 0, 1, 2, 3 the cells are
        // (1,0), (1,2), (2,0), (2,2).
        grid->addWidget(b, 1 + column / 2, column % 2 * 2, 1, 2);
        ++column;
    }
    // Checked before the toggled signals are connected, because the handler uses the label, lists
    // and result pane created further down.
    jRadioButtonBeforeSunrise->setChecked(true);
    jLabelBirthTime = new QLabel(QStringLiteral("Sunrise Time"));
    grid->addWidget(jLabelBirthTime, 3, 0, 1, 4);
    jComboBoxBirthTimeHours = numberList(2, 10, 10);
    jComboBoxBirthTimeMin = numberList(0, 59, 10);
    grid->addWidget(jComboBoxBirthTimeHours, 4, 0);
    grid->addWidget(new QLabel(QStringLiteral(" Hours")), 4, 1);
    grid->addWidget(jComboBoxBirthTimeMin, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral(" Minutes")), 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("Time for Conversion")), 5, 0, 1, 4);
    jComboBoxNazhika = numberList(0, 59, 4);
    jComboBoxVinazhika = numberList(0, 59, 4);
    grid->addWidget(jComboBoxNazhika, 6, 0);
    grid->addWidget(new QLabel(QStringLiteral(" Nazhika")), 6, 1);
    grid->addWidget(jComboBoxVinazhika, 6, 2);
    grid->addWidget(new QLabel(QStringLiteral(" Vinazhika")), 6, 3);
    jTextPaneResult = new QTextEdit;
    jTextPaneResult->setReadOnly(true);
    jTextPaneResult->setFixedHeight(54);
    jTextPaneResult->setStyleSheet(QStringLiteral(
        "QTextEdit { color: white; background: rgb(51, 51, 51); font: bold 12px \"Arial\"; border: 1px solid black; }"));
    grid->addWidget(jTextPaneResult, 7, 0, 1, 4);
    jButtonClose = new QPushButton(QStringLiteral("Close"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(jButtonClose);
    grid->addLayout(row, 8, 0, 1, 4);
    setWidget(body);

    for (QRadioButton* b : {jRadioButtonBeforeSunrise, jRadioButtonAfterSunrise, jRadioButtonBeforeSunset,
                            jRadioButtonAfterSunset})
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            // A change of choice toggles two buttons, the one going off and the one going on; only
            // the second may act, or the conversion would run twice.
            if (!on) return;
            const bool sunrise = b == jRadioButtonBeforeSunrise || b == jRadioButtonAfterSunrise;
            jLabelBirthTime->setText(sunrise ? QStringLiteral("Sunrise Time") : QStringLiteral("Sunset Time"));
            NazhikaToHourConverter();
        });
    for (QComboBox* list : {jComboBoxBirthTimeHours, jComboBoxBirthTimeMin, jComboBoxNazhika, jComboBoxVinazhika}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] { NazhikaToHourConverter(); });
        addFocusListener(list);
    }
    connect(jButtonClose, &QPushButton::clicked, this, [this] { dispose(); });
    setTitle(QStringLiteral("Nazhika Converter"));
    setWindowIcon(QIcon(QStringLiteral(":/images/nazhikaconverter.png")));  // the menu item's picture
    // The starting values were set before the connections existed, so no signal has filled the
    // result yet.
    NazhikaToHourConverter();
    setModal(true);
    resize(330, 330);
    // Takes the frame's size, so it has to follow resize.
    clearFormTitle(width(), height());
}

void NazhikaConverter::NazhikaToHourConverter() {
    // The group is exclusive, so at most one of the tests below replaces this value; it stands
    // when the first button is checked.
    NazhikaReference ref = NazhikaReference::BeforeSunrise;
    if (jRadioButtonAfterSunrise->isChecked()) ref = NazhikaReference::AfterSunrise;
    if (jRadioButtonBeforeSunset->isChecked()) ref = NazhikaReference::BeforeSunset;
    if (jRadioButtonAfterSunset->isChecked()) ref = NazhikaReference::AfterSunset;
    // The item texts are used and not the indexes, because the hour list starts at 2: index 3
    // there is "05", hour 5.
    const std::string text = nazhikaToHour(ref, jComboBoxBirthTimeHours->currentText().toInt(),
                                           jComboBoxBirthTimeMin->currentText().toInt(),
                                           jComboBoxNazhika->currentText().toInt(),
                                           jComboBoxVinazhika->currentText().toInt());
    jTextPaneResult->setPlainText(QString::fromLatin1(text.c_str()));
}

}  // namespace hv::ui
