#include "app/devtools/ui/ScrambleTest.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QList>
#include <QVBoxLayout>

#include "foundation/Messages.h"
#include "foundation/Windows1252.h"

namespace hv::ui {

namespace {

// A text area of 20 columns by 5 rows, 166 pixels high and preferably 668 wide.
QPlainTextEdit* area() {
    auto* a = new QPlainTextEdit;
    a->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    a->setLineWrapMode(QPlainTextEdit::NoWrap);
    a->setFixedHeight(166);
    a->setMinimumWidth(a->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 20);
    a->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return a;
}

}  // namespace

ScrambleTest::ScrambleTest(std::string folder) : check_(std::move(folder)) {
    initComponents();
    show();
}

void ScrambleTest::initComponents() {
    setAttribute(Qt::WA_DeleteOnClose);
    iscal = new QCheckBox(QStringLiteral("Calendar Scramble"));
    jButton1 = new QPushButton(QStringLiteral("Scramble"));
    jButton2 = new QPushButton(QStringLiteral("Un scr"));
    jButton3 = new QPushButton(QStringLiteral("Close"));
    jLabel1 = new QLabel(QStringLiteral("Text to scramble"));
    jLabel2 = new QLabel(QStringLiteral("Text to un scramble"));
    txtInput = area();
    txtOutput = area();
    jButton2->setFixedWidth(76);
    jButton3->setFixedWidth(76);

    auto* column = new QVBoxLayout(this);
    column->addWidget(jLabel1);
    column->addWidget(txtInput);
    column->addWidget(jLabel2);
    column->addWidget(txtOutput);
    auto* row = new QHBoxLayout;
    row->addWidget(iscal);
    row->addStretch(1);
    row->addWidget(jButton3);
    row->addWidget(jButton2);
    row->addWidget(jButton1);
    column->addLayout(row);

    connect(jButton1, &QPushButton::clicked, this, [this] { jButton1ActionPerformed(); });
    connect(jButton2, &QPushButton::clicked, this, [this] { jButton2ActionPerformed(); });
    connect(jButton3, &QPushButton::clicked, this, [this] { jButton3ActionPerformed(); });
    // The frame's own width: the areas' 668 pixels and the margins.
    resize(668 + column->contentsMargins().left() + column->contentsMargins().right(), sizeHint().height());
}

void ScrambleTest::jButton1ActionPerformed() {
    try {
        check_.scramble(plainBytes(txtInput->toPlainText()),
                        [this](const std::string& s) { txtOutput->setPlainText(scrambledText(s)); });
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
}

void ScrambleTest::jButton2ActionPerformed() {
    try {
        check_.unscramble(scrambledBytes(txtOutput->toPlainText()), iscal->isChecked(),
                          [this](const std::string& s) { txtInput->setPlainText(plainText(s)); });
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
}

void ScrambleTest::jButton3ActionPerformed() { close(); }

std::string ScrambleTest::plainBytes(const QString& text) { return text.toUtf8().toStdString(); }

QString ScrambleTest::plainText(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Scrambled bytes are mostly controls and high bytes that would draw nothing, so the lower area
// shows each byte as a character that can be seen and read back: C0 controls (but tab, LF, CR) as
// their control pictures, DEL as its picture, 0x80 to 0x9F as the Windows-1252 characters and its
// five unassigned bytes in the private use area; every other byte is its own character.
QString ScrambleTest::scrambledText(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t cp = b;
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') cp = 0x2400 + b;
        else if (b == 0x7F) cp = 0x2421;
        else if (b >= 0x80 && b <= 0x9F) cp = cp1252::toUnicode(b) == 0xFFFD ? 0xE000 + b : cp1252::toUnicode(b);
        text += QString::fromUcs4(&cp, 1);
    }
    return text;
}

std::string ScrambleTest::scrambledBytes(const QString& text) {
    std::string bytes;
    for (const char32_t cp : text.toUcs4()) {
        if (cp < 0x100) {
            bytes += static_cast<char>(cp);
        } else if (cp >= 0x2400 && cp < 0x2420) {
            bytes += static_cast<char>(cp - 0x2400);
        } else if (cp == 0x2421) {
            bytes += '\x7F';
        } else if (cp >= 0xE080 && cp <= 0xE09F) {
            bytes += static_cast<char>(cp - 0xE000);
        } else {
            // A Windows-1252 character stands for its byte; anything else typed cannot be a byte.
            char byte = '?';
            for (int b = 0x80; b <= 0x9F; ++b)
                if (cp1252::toUnicode(static_cast<unsigned char>(b)) == cp) byte = static_cast<char>(b);
            bytes += byte;
        }
    }
    return bytes;
}

}  // namespace hv::ui
