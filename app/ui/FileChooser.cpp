/*
 * Asks the user for a KXL file through Qt's static dialogs, which block until answered, and passes
 * both answers through one conversion, so that Cancel reaches callers as nullopt.
 */
#include "app/ui/FileChooser.h"

#include <QFileDialog>

#include "foundation/ui/SimpleFileFilter.h"

namespace hv::ui {

namespace {

class DialogChooser : public FileChooser {
public:
    std::optional<std::string> saveFile(QWidget* parent, const QString& title, const QString& folder) override {
        // The overwrite question is the caller's ("Confirm"), so the dialog asks none.
        return chosen(QFileDialog::getSaveFileName(parent, title, folder, SimpleFileFilter(QStringLiteral("KXL")).nameFilter(),
                                                   nullptr, QFileDialog::DontConfirmOverwrite));
    }
    std::optional<std::string> openFile(QWidget* parent, const QString& title, const QString& folder) override {
        const SimpleFileFilter filter(QStringList{QStringLiteral("KXL")}, QStringLiteral("KXL Files"));
        return chosen(QFileDialog::getOpenFileName(parent, title, folder, filter.nameFilter()));
    }

private:
    // Qt reports Cancel as an empty string, which becomes "no value" here, so a path that is
    // returned is never empty. toStdString gives it in UTF-8.
    static std::optional<std::string> chosen(const QString& path) {
        if (path.isEmpty()) return std::nullopt;
        return path.toStdString();
    }
};

}  // namespace

std::unique_ptr<FileChooser> FileChooser::dialogs() { return std::make_unique<DialogChooser>(); }

}  // namespace hv::ui
