#pragma once
// The birth-data file dialogs behind one interface: the program shows the file dialogs, tests
// script the answers.
#include <QString>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace hv::ui {

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file's path (its folder + "/" + its name), none for Cancel.
    virtual std::optional<std::string> saveFile(QWidget* parent, const QString& title, const QString& folder) = 0;
    virtual std::optional<std::string> openFile(QWidget* parent, const QString& title, const QString& folder) = 0;

    // The file dialogs with the "KXL" filter.
    static std::unique_ptr<FileChooser> dialogs();
};

}  // namespace hv::ui
