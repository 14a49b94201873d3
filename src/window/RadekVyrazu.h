#pragma once
// The expression line under the tool bars: the text typed, its history (Up and Down), completion of the open
// matrices' names at the word being typed, and the label with the last value or failure. It only shows: the
// frame evaluates what Enter hands it.
#include <functional>

#include <QStringList>
#include <QWidget>

class QAction;
class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;

namespace velorin::gui {

class TRadekVyrazu : public QWidget {
    Q_OBJECT
public:
    explicit TRadekVyrazu(QWidget* rodic = nullptr);

    // Enter on a line that is not empty (after it went into the history).
    std::function<void(const QString& vyraz)> PriVyhodnoceni;
    // Escape: the frame cancels the evaluation that runs, if one does.
    std::function<void()> PriZruseni;

    QLineEdit* Pole() const { return pole_; }
    // The names completion offers, asked for at every word typed (the open windows change meanwhile).
    std::function<QStringList()> Jmena;
    // The lines entered, the oldest first; at most kDelkaHistorie are kept.
    static constexpr int kDelkaHistorie = 100;
    QStringList Historie() const { return historie_; }
    void NastavHistorii(QStringList historie);

    // A value: shown in the label and copied by its pop-up.
    void ZobrazHodnotu(const QString& text);
    // A failure: the message in the label, its part of the line selected (pozice from 1, 0 for none).
    void ZobrazChybu(const QString& zprava, int pozice, int delka);
    // Anything else the label says (a running evaluation, a matrix opened), with nothing to copy.
    void ZobrazStav(const QString& text);
    // The text the label's "Kopírovat" copies (empty when there is no value).
    QString Hodnota() const { return hodnota_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Zadano();
    void Listuj(int smer);
    void Doplnuj();
    void Dopln(const QString& jmeno);
    // The name being typed before the cursor: its first position and its text.
    int ZacatekSlova() const;

    QLineEdit* pole_;
    QLabel* vysledek_;
    QAction* kopirovat_;
    QCompleter* doplnovani_;
    QStringListModel* jmena_;
    QStringList historie_;
    int vHistorii_ = 0;   // the line of the history shown, historie_.size() for the line being typed
    QString rozepsany_;   // the line being typed, kept while the history is browsed
    QString hodnota_;
};

} // namespace velorin::gui
