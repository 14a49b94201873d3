#pragma once
// The help's pages of one language, read from the resources: each page's sections (a heading with an id
// and what follows it up to the next heading), the alphabetical keywords and a full-text index of words.
// A page is an HTML file of the language's folder (":/napoveda/<jazyk>/"); its place in the contents is its
// <meta name="poradi" content="N">, its keywords beside the section titles are comments
// "<!-- hesla: první; druhé -->" in a section.
#include <map>
#include <vector>

#include <QString>
#include <QStringList>
#include <QUrl>

namespace velorin::gui {

struct TOddilNapovedy {
    QString Stranka;  // the page's file name, "cisla.html"
    QString Kotva;    // the heading's id; empty for a page's opening without one
    QString Nadpis;   // the heading's plain text
    int Uroven = 1;   // 1 for the page's title, 2 for a section
    QString Text;     // the section's plain text, the heading included
};

struct THesloNapovedy {
    QString Heslo;
    int Oddil = 0;  // into Oddily()
};

class TRejstrikNapovedy {
public:
    // Reads every page of the language's folder; an unknown language has no pages.
    explicit TRejstrikNapovedy(const QString& jazyk = QStringLiteral("cs"));

    // The folder of the pages, "qrc:/napoveda/cs/".
    QUrl Koren() const { return koren_; }
    // The pages' file names in the order of the contents.
    const QStringList& Stranky() const { return stranky_; }
    // Every section of every page, page by page in the order of the contents, each in the page's order.
    const std::vector<TOddilNapovedy>& Oddily() const { return oddily_; }
    // The section titles and the keywords, in Czech alphabetical order.
    const std::vector<THesloNapovedy>& Hesla() const { return hesla_; }

    // The title of a page (its h1), by its file name.
    QString NazevStranky(const QString& soubor) const;
    // The address of a section: its page with its anchor.
    QUrl Adresa(const TOddilNapovedy& oddil) const;
    // The section of the anchor `kotva`, whichever page holds it; nullptr for an unknown one.
    const TOddilNapovedy* Najdi(const QString& kotva) const;

    // The sections holding every word of `dotaz`, the most hits first. A word matches the words of the
    // pages that begin with it; typed with diacritics it matches them as typed, typed without them it
    // matches also the words that have them ("reseni" finds "řešení", "řešení" not "reseni").
    std::vector<int> Hledej(const QString& dotaz) const;

    // A text lower-cased and without its diacritics.
    static QString BezDiakritiky(const QString& text);

private:
    struct TVyskyt {
        int Oddil;
        QString Tvar;  // the word as written, lower-cased
        int Pocet;
    };
    void NactiStranku(const QString& soubor, const QString& html);

    QUrl koren_;
    QStringList stranky_;
    std::vector<TOddilNapovedy> oddily_;
    std::vector<THesloNapovedy> hesla_;
    // Word without diacritics -> where it stands: ordered, so that a prefix is a range.
    std::map<QString, std::vector<TVyskyt>> slova_;
};

} // namespace velorin::gui
