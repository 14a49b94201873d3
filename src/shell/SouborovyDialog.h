#pragma once
// The program's file dialog: Qt's own widget dialog on every desktop, started in a folder that worked,
// with the last chosen name in its name field, and taking the name the user typed or picked last.
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace velorin::gui {

struct TSouborovyDialog;

// Icons and type names from the file name alone. Qt's usual provider reads a file whose name does not
// tell its type, and reading a special file (/proc/kmsg) blocks for ever: the dialog, and with it the
// program, would hang just by showing such a folder.
class TIkonyPodleJmena : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase typy_;
};

class TOknoSouboru : public QFileDialog {
    Q_OBJECT
public:
    // `ikony` must outlive the dialog.
    TOknoSouboru(QWidget* rodic, const TSouborovyDialog& d, bool otevrit, QAbstractFileIconProvider* ikony);

    // The chosen full name once the dialog was accepted.
    QString Zvoleny() const;

public slots:
    void accept() override;
};

} // namespace velorin::gui
