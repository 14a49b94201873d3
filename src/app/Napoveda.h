#pragma once
// The help of the program: "Témata nápovědy" and F1 anywhere open the help window, F1 at the section of
// what it was pressed in (a menu item, a window, a dialog).
#include <QObject>
#include <QString>
#include <QStringList>

#include "shell/RejstrikNapovedy.h"
#include "window/OknoNapovedy.h"

class QWidget;

namespace velorin::gui {

class TMainForm;

class TNapoveda : public QObject {
    Q_OBJECT
public:
    explicit TNapoveda(TMainForm& f);
    ~TNapoveda() override;

    // Opens the help at the section of `kotva`, the first page for an empty or unknown one. Over a dialog
    // that holds the others off, the window goes with the dialog, so that it can be read and used.
    void Otevri(const QString& kotva = {});
    // The section F1 opens in `kde` (the focused widget when null): the hovered item of an open menu, else
    // the nearest of the widget and its parents that has a section (by its object name, else by its class).
    QString KotvaPro(const QWidget* kde = nullptr) const;

    // The sections that the windows and dialogs open by their class.
    static QStringList KotvyTrid();

    const TRejstrikNapovedy& Rejstrik() const { return rejstrik_; }
    TOknoNapovedy& Okno() { return okno_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString KotvaWidgetu(const QWidget* w) const;

    TMainForm& f_;
    TRejstrikNapovedy rejstrik_;
    TOknoNapovedy okno_;
};

} // namespace velorin::gui
