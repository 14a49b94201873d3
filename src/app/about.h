#pragma once
// The about box: the program icon, name and version, the release history and general information.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velorin::gui {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* imgIkona;
    QLabel* lblNazev;
    QLabel* lblVerze;
    QLabel* lblHistorie;
    QPlainTextEdit* memHistorie;
    QLabel* lblInformace;
    QPlainTextEdit* memInformace;
    QPushButton* btnOK;

protected:
    void showEvent(QShowEvent* event) override;
};

// Gives the application its name and the version the about box shows.
void PojmenujAplikaci();

} // namespace velorin::gui
