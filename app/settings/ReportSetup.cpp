/*
 * Lets the user tick report sections, by hand or by choosing a named template, and stores the
 * result on OK. The model owns the ticks and the check boxes only mirror it: a change goes into
 * the model first and showTicks then copies it back to all rows. Row i of jCheckBoxes stands for
 * entry i of the model's sections, ticked and enabled lists, so their order must stay the same.
 * Signals of the template box are blocked wherever its name changes but the ticks must not be
 * reloaded.
 */
#include "app/settings/ReportSetup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/settings/SaveTemplate.h"
#include "foundation/kxConstants.h"

namespace hv::settings {

namespace {

QString qt(const std::string& s) { return QString::fromUtf8(s.c_str()); }

}  // namespace

ReportSetup::ReportSetup() {
    // Must come before initComponents, which makes one row for each section the model holds.
    model.build();
    initComponents();
    setTitle(QStringLiteral("Report Setup"));
    loadTemplates();
    // Connected after the list is filled and before the default is selected, so that selection can
    // load its ticks. An index of -1, an empty choice, falls back to the default template.
    connect(jComboBoxTemplates, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) model.loadSelection(jComboBoxTemplates->itemText(index).toStdString());
        else model.loadSelection(model.DefaultTemplate);
        showTicks();
    });
    // The handler above runs only if the index really changes; when this name is already the
    // current one, the ticks left by build() stand.
    selectTemplate(model.DefaultTemplate);
    jComboBoxTemplates->setMaxVisibleItems(6);
    setModal(true);
    clearFormTitle(width(), height());
}

void ReportSetup::initComponents() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* jPanelTemplate = new QHBoxLayout;
    jComboBoxTemplates = new QComboBox;
    jPanelTemplate->addWidget(new QLabel(QStringLiteral("Select Template")));
    jPanelTemplate->addWidget(jComboBoxTemplates, 1);
    jBtnSaveTempl = new QPushButton(QStringLiteral("Save As"));
    jBtnDeleteTempl = new QPushButton(QStringLiteral("Delete"));
    jPanelTemplate->addWidget(jBtnSaveTempl);
    jPanelTemplate->addWidget(jBtnDeleteTempl);
    column->addLayout(jPanelTemplate);

    auto* jPanelReportSetup = new QWidget;
    jPanelReportSetup->setObjectName(QStringLiteral("jPanelReportSetup"));
    jPanelReportSetup->setStyleSheet(QStringLiteral("#jPanelReportSetup { background: white; }"));
    auto* rows = new QVBoxLayout(jPanelReportSetup);
    rows->setSpacing(0);
    static const QColor colours[] = {QColor(135, 0, 0), QColor(0, 93, 165), QColor(45, 45, 45)};
    static const char* indents[] = {" ", "    ", "        "};
    for (size_t i = 0; i < model.sections.size(); ++i) {
        const SectionLine& s = model.sections[i];
        // Levels run from 1 to 3 and index both tables as level - 1: level 1 gets one space and
        // dark red, level 3 eight spaces and dark grey. Another level would read outside the
        // arrays.
        auto* box = new QCheckBox(QString::fromLatin1(indents[s.level - 1]) + qt(s.caption));
        box->setToolTip(QStringLiteral("Select to process ") + qt(s.caption));
        // Keeps the rows out of the Tab order, which runs only through the template box and the
        // buttons.
        box->setFocusPolicy(Qt::NoFocus);
        QFont f = box->font();
        f.setPixelSize(13);  // 12 points of the 72-dpi layout the captions were sized for
        f.setBold(false);
        box->setFont(f);
        QPalette p = box->palette();
        p.setColor(QPalette::WindowText, colours[s.level - 1]);
        box->setPalette(p);
        box->setProperty("key", qt(s.key));
        rows->addWidget(box);
        jCheckBoxes.push_back(box);
        connect(box, &QCheckBox::clicked, this, [this, i] { boxClicked(i); });
    }
    rows->addStretch(1);
    auto* jScrollPane1 = new QScrollArea;
    jScrollPane1->setWidget(jPanelReportSetup);
    jScrollPane1->setWidgetResizable(true);
    jScrollPane1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    jScrollPane1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    jScrollPane1->setStyleSheet(QStringLiteral("QScrollArea { border: 1px solid rgb(153,153,153); }"));
    column->addWidget(jScrollPane1, 1);

    auto* buttons = new QHBoxLayout;
    jButtonOk = new QPushButton(QStringLiteral("OK"));
    jButtonCancel = new QPushButton(QStringLiteral("Cancel"));
    jButtonDefault = new QPushButton(QStringLiteral("Select All"));
    buttons->addWidget(jButtonDefault);
    buttons->addStretch(1);
    buttons->addWidget(jButtonOk);
    buttons->addWidget(jButtonCancel);
    column->addLayout(buttons);
    setWidget(body);
    resize(470, 540);
    showTicks();

    connect(jButtonOk, &QPushButton::clicked, this, &ReportSetup::ok);
    connect(jButtonCancel, &QPushButton::clicked, this, [this] { dispose(); });
    // The ticks no longer belong to the chosen template, so the box goes back to the default name
    // before everything is selected.
    connect(jButtonDefault, &QPushButton::clicked, this, [this] {
        showDefaultName();
        model.selectAll();
        showTicks();
    });
    connect(jBtnSaveTempl, &QPushButton::clicked, this, &ReportSetup::saveAs);
    connect(jBtnDeleteTempl, &QPushButton::clicked, this, &ReportSetup::remove);
    setTabOrder(jComboBoxTemplates, jBtnSaveTempl);
    setTabOrder(jBtnSaveTempl, jBtnDeleteTempl);
    setTabOrder(jBtnDeleteTempl, jButtonOk);
    setTabOrder(jButtonOk, jButtonCancel);
    setTabOrder(jButtonCancel, jButtonDefault);
}

// setChecked does not emit clicked, so refreshing the rows does not call boxClicked again.
void ReportSetup::showTicks() {
    for (size_t i = 0; i < jCheckBoxes.size(); ++i) {
        jCheckBoxes[i]->setChecked(model.ticked[i]);
        jCheckBoxes[i]->setEnabled(model.enabled[i]);
    }
}

void ReportSetup::loadTemplates() {
    // Clearing and refilling move the current index, and each move would load a template over the
    // present ticks.
    jComboBoxTemplates->blockSignals(true);
    jComboBoxTemplates->clear();
    for (const std::string& name : TemplateSetup::templateNames()) jComboBoxTemplates->addItem(qt(name));
    jComboBoxTemplates->setCurrentIndex(jComboBoxTemplates->count() > 0 ? 0 : -1);
    jComboBoxTemplates->blockSignals(false);
}

// An unknown name leaves the choice alone. Signals stay on here, so a real change also loads the
// template's ticks.
void ReportSetup::selectTemplate(const std::string& name) {
    const int i = jComboBoxTemplates->findText(qt(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) jComboBoxTemplates->setCurrentIndex(i);
}

// Changes only the name shown. Without the block the box would load the default template and wipe
// the ticks the user is editing.
void ReportSetup::showDefaultName() {
    jComboBoxTemplates->blockSignals(true);
    const int i = jComboBoxTemplates->findText(qt(kxConstants::kxStandardTemplates[0]), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) jComboBoxTemplates->setCurrentIndex(i);
    jComboBoxTemplates->blockSignals(false);
}

void ReportSetup::boxClicked(size_t index) {
    showDefaultName();
    // Qt has already switched the box when clicked arrives, so this reads the new value. The model
    // works from it next, and all rows are redrawn because other rows may have changed with it.
    model.ticked[index] = jCheckBoxes[index]->isChecked();
    model.clicked(index);
    showTicks();
}

void ReportSetup::ok() {
    // With no template listed the ticks are stored under "Default".
    const std::string name = jComboBoxTemplates->currentIndex() >= 0 ? jComboBoxTemplates->currentText().toStdString()
                                                                     : kxConstants::kxStandardTemplates[0];
    // saveTemplate runs first, and what it returns becomes the working selection.
    TemplateSetup::writeWorking(TemplateSetup::saveTemplate(model.fields(name)));
    dispose();
}

void ReportSetup::remove() {
    if (jComboBoxTemplates->currentIndex() < 0) return;  // nothing listed: nothing to delete
    // The list is rebuilt only when deleteTemplate returns true; the first remaining name is then
    // shown.
    if (TemplateSetup::deleteTemplate(jComboBoxTemplates->currentText().toStdString())) loadTemplates();
}

void ReportSetup::saveAs() {
    auto* dialog = new SaveTemplate(this);
    // Added to the desktop before the move, so that both windows use the same coordinates.
    // Centring takes half the difference in size: a dialog 300 wide over this window at 470 starts
    // 85 to the right of its left edge.
    if (QMdiArea* desktop = mdiArea()) desktop->addSubWindow(dialog);
    // Over this window, so its clicks pass this window's modal filter.
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
    dialog->show();
    dialog->raise();
}

}  // namespace hv::settings
