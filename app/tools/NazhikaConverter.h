#pragma once
// The nazhika converter: a count of nazhikas and vinazhikas before or after sunrise or sunset,
// recomputed as a clock time on every change.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "foundation/ui/movableJInternalFrame.h"

namespace hv::ui {

class NazhikaConverter : public movableJInternalFrame {
    Q_OBJECT
public:
    NazhikaConverter();
    void NazhikaToHourConverter();
    void resizeAllTextBoxes() override {}

    QRadioButton *jRadioButtonBeforeSunrise, *jRadioButtonAfterSunrise, *jRadioButtonBeforeSunset,
        *jRadioButtonAfterSunset;
    QComboBox *jComboBoxBirthTimeHours, *jComboBoxBirthTimeMin, *jComboBoxNazhika, *jComboBoxVinazhika;
    QLabel* jLabelBirthTime;
    QTextEdit* jTextPaneResult;
    QPushButton* jButtonClose;
    QButtonGroup* buttonGroup1;
};

}  // namespace hv::ui
