#pragma once
// TOknoZpravy: a worked answer (algebra/Zprava.h) of one of the tools past elimination, in a window of its
// own beside the matrix it answers. Headings, paragraphs and matrices one under another, each matrix with a
// link that opens it as an ordinary matrix window and, where an elimination made it, one that shows its
// steps. "Zobrazit postup" asks the tool for its working too; the whole goes to the clipboard or a file
// as text, HTML or LaTeX.
//
// It belongs to its matrix window as the solution window does: it closes with it, and once the matrix
// changes it says that it no longer answers it and offers to compute again.
#include <functional>
#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "algebra/Zprava.h"
#include "files/ExportPostupu.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace velorin::gui {

class TMDIChild;

class TOknoZpravy : public QWidget {
    Q_OBJECT
public:
    // `operace`: the table's Id of the tool that answers, `titulek` its caption.
    TOknoZpravy(TMDIChild& zdroj, std::string operace, QString titulek, QWidget* rodic = nullptr);

    // The answer for the matrix as it is now; the window answers it again.
    void Zobraz(TZprava zprava);
    void Zastaralo();
    bool JeZastarale() const { return zastarale_; }
    // Writes the values again, as after a change of the imaginary symbol or the whole-part setting.
    void Obnov();

    TMDIChild* Zdroj() const { return zdroj_; }
    const std::string& Operace() const { return operace_; }
    const TZprava* Zprava() const { return zprava_ ? &*zprava_ : nullptr; }
    bool SPostupem() const;
    // "Spektrum – A": what the copy and the save write as the heading.
    std::string Nadpis() const;
    std::string Export(TFormatPostupu f) const;

    // The matrix part `i` (from 0, among the matrix parts) opens, or shows its steps.
    void OtevriMatici(size_t i);
    void ZobrazPostup(size_t i);

    QSize sizeHint() const override;

    // Set by the frame: compute again ("Přepočítat", or "Zobrazit postup" turned), open a matrix, show the
    // steps of a matrix part, copy and save.
    std::function<void()> PriPrepocitani;
    std::function<void(TVelorin)> PriOtevreni;
    std::function<void(const TCastZpravy&)> PriPostupu;
    std::function<void()> PriKopirovani;
    std::function<void()> PriUlozeni;

private:
    void Popsat();
    void Odkaz(const QUrl& url);
    const TCastZpravy* CastMatice(size_t i) const;

    QPointer<TMDIChild> zdroj_;
    std::string operace_;
    QString titulek_;
    bool zastarale_ = false;
    std::optional<TZprava> zprava_;

    QLabel* lblZastarale;
    QTextBrowser* txtZprava;
    QCheckBox* chkPostup;
    QPushButton* btnKopirovat;
    QPushButton* btnUlozit;
    QPushButton* btnPrepocitat;
    QPushButton* btnZavrit;
};

} // namespace velorin::gui
