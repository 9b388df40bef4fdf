#pragma once
// The modal "Report Setup" window: one check box per report section as a three-level tree, the
// saved templates, and OK (writes the working template the report run prints), Cancel, Select All,
// Save As and Delete.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <vector>

#include "app/settings/TemplateSetup.h"
#include "foundation/ui/ImmovableJInternalFrame.h"

namespace hv::settings {

class ReportSetup : public ImmovableJInternalFrame {
    Q_OBJECT
public:
    ReportSetup();

    void resizeAllTextBoxes() override {}
    // Refills the template list (no ticks change).
    void loadTemplates();
    // Selects a template by name; selecting another one loads its ticks.
    void selectTemplate(const std::string& name);
    // The check boxes show the model.
    void showTicks();

    TemplateSetup model;
    std::vector<QCheckBox*> jCheckBoxes;
    QComboBox* jComboBoxTemplates;
    QPushButton *jButtonOk, *jButtonCancel, *jButtonDefault, *jBtnSaveTempl, *jBtnDeleteTempl;

private:
    void initComponents();
    // A manual change of ticks shows "Default" without loading its ticks.
    void showDefaultName();
    void boxClicked(size_t index);
    void ok();
    void remove();
    void saveAs();
};

}  // namespace hv::settings
