#pragma once
// The help window: the pages in a browser, beside them the contents, the alphabetical keywords and the
// full-text search over the pages of one language (shell/RejstrikNapovedy.h).
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace velorin::gui {

class TRejstrikNapovedy;

class TOknoNapovedy : public QWidget {
    Q_OBJECT
public:
    explicit TOknoNapovedy(const TRejstrikNapovedy& rejstrik, QWidget* rodic = nullptr);

    // Shows the section of `kotva` (the first page when it is empty or unknown) and brings the window up.
    void Ukaz(const QString& kotva = {});
    // The address shown: "qrc:/napoveda/cs/cisla.html#zlomky".
    QUrl Zobrazeno() const;

private:
    void UkazOddil(int oddil);
    void Hledej(const QString& dotaz);
    void FiltrujHesla(const QString& zacatek);

    const TRejstrikNapovedy& rejstrik_;
    QTextBrowser* prohlizec_;
    QTabWidget* karty_;
    QTreeWidget* obsah_;
    QLineEdit* hledaneHeslo_;
    QListWidget* hesla_;
    QLineEdit* dotaz_;
    QListWidget* nalezene_;
};

} // namespace velorin::gui
