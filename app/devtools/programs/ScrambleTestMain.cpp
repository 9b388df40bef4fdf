// ScrambleTest: the developer's window for trying the text scrambles on typed text; its files
// land in the current folder. Arguments are ignored.
#include <QApplication>

#include "app/devtools/ui/ScrambleTest.h"
#include "app/ui/ErrorBox.h"
#include "foundation/ui/QtMessageSink.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    hv::QtMessageSink::install();
    hv::ui::ErrorBox::install();
    new hv::ui::ScrambleTest;
    return app.exec();
}
