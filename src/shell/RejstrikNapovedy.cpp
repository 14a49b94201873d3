/*
 * Builds an index of the help pages when it is constructed and answers lookups from it. The
 * constructor loads the HTML files, orders them and cuts each into sections at its headings,
 * filling the section list, the keyword list and the word map together. Keywords and word entries
 * refer to a section by its position in oddily_, so that vector must keep its order once filled. A
 * search reduces the query to words the same way the pages were reduced, then intersects the
 * sections each word hits.
 */
#include "shell/RejstrikNapovedy.h"

#include <algorithm>
#include <map>

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

// The pages are compiled into the GUI library; a static library keeps them only when named, once.
static void NactiZdrojeNapovedy() { Q_INIT_RESOURCE(napoveda); }

namespace velorin::gui {

namespace {

constexpr int kBezPoradi = 1000;  // a page without its place comes after the others

QString ProstyText(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

// The words of a text, lower-cased: runs of letters and digits.
QStringList Slova(const QString& text)
{
    QStringList slova;
    QString slovo;
    for (const QChar c : text) {
        // A combining mark counts as part of the word, so a letter stored as base plus accent does
        // not split it.
        if (c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing) {
            slovo += c;
            continue;
        }
        if (!slovo.isEmpty())
            slova.append(slovo.toLower());
        slovo.clear();
    }
    // A word that runs to the end of the text has no separator after it to store it.
    if (!slovo.isEmpty())
        slova.append(slovo.toLower());
    return slova;
}

int Poradi(const QString& html)
{
    // The pattern needs name before content and digits only; content="-1" does not match and gives
    // kBezPoradi.
    static const QRegularExpression meta(QStringLiteral(R"re(<meta\s+name="poradi"\s+content="(\d+)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = meta.match(html);
    return m.hasMatch() ? m.captured(1).toInt() : kBezPoradi;
}

} // namespace

QString TRejstrikNapovedy::BezDiakritiky(const QString& text)
{
    // Form D splits "ř" into "r" and a combining caron, and dropping the mark leaves "r"; a letter
    // with no decomposition stays as it is.
    QString bez;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            bez += c;
    return bez.toLower();
}

TRejstrikNapovedy::TRejstrikNapovedy(const QString& jazyk)
    : koren_(QStringLiteral("qrc:/napoveda/%1/").arg(jazyk))
{
    // The static initializer registers the resources once per process, and must come before the
    // folder is listed below.
    [[maybe_unused]] static const bool zdroje = [] {
        NactiZdrojeNapovedy();
        return true;
    }();
    const QDir slozka(QStringLiteral(":/napoveda/") + jazyk);
    std::vector<std::pair<int, QString>> poradi;
    std::map<QString, QString> texty;
    for (const QString& soubor : slozka.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile f(slozka.filePath(soubor));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(f.readAll());
        poradi.emplace_back(Poradi(html), soubor);
        texty[soubor] = html;
    }
    // Stable, so pages with equal places keep the file-name order of entryList.
    std::ranges::stable_sort(poradi, {}, [](const auto& p) { return p.first; });
    for (const auto& [_, soubor] : poradi) {
        stranky_.append(soubor);
        NactiStranku(soubor, texty[soubor]);
    }

    QCollator cesky{QLocale(QLocale::Czech)};
    cesky.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorting moves only the entries; each carries its section number along, so the links stay
    // valid.
    std::ranges::stable_sort(hesla_, [&](const THesloNapovedy& a, const THesloNapovedy& b) {
        return cesky.compare(a.Heslo, b.Heslo) < 0;
    });
}

void TRejstrikNapovedy::NactiStranku(const QString& soubor, const QString& html)
{
    // The \1 makes an h1 close only with an h1. Text before the first heading falls into no
    // section.
    static const QRegularExpression nadpis(QStringLiteral(R"re(<h([12])\b([^>]*)>(.*?)</h\1>)re"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression id(QStringLiteral(R"re(\bid\s*=\s*"([^"]*)")re"));
    static const QRegularExpression hesla(QStringLiteral(R"re(<!--\s*hesla:(.*?)-->)re"),
                                          QRegularExpression::DotMatchesEverythingOption);

    std::vector<QRegularExpressionMatch> nadpisy;
    for (QRegularExpressionMatchIterator i = nadpis.globalMatch(html); i.hasNext();)
        nadpisy.push_back(i.next());
    for (size_t k = 0; k < nadpisy.size(); ++k) {
        const QRegularExpressionMatch& n = nadpisy[k];
        const qsizetype konec = k + 1 < nadpisy.size() ? nadpisy[k + 1].capturedStart() : html.size();
        const QString kus = html.mid(n.capturedStart(), konec - n.capturedStart());

        // The position this section takes when it is pushed at the end of the loop; nothing may be
        // added to oddily_ in between.
        const int cislo = int(oddily_.size());
        TOddilNapovedy oddil{soubor, id.match(n.captured(2)).captured(1), ProstyText(n.captured(3)).simplified(),
                             n.captured(1).toInt(), ProstyText(kus)};
        if (oddil.Uroven == 2)
            hesla_.push_back({oddil.Nadpis, cislo});
        // The keywords are searched as the section's words.
        QString slova = oddil.Text;
        // The plain text has lost the HTML comments, so the keywords are read from the raw piece.
        for (QRegularExpressionMatchIterator i = hesla.globalMatch(kus); i.hasNext();)
            for (const QString& h : i.next().captured(1).split(u';', Qt::SkipEmptyParts)) {
                hesla_.push_back({h.trimmed(), cislo});
                slova += u' ' + h;
            }

        // One entry per written form: "řešení" twice and "reseni" once become two entries under
        // the key "reseni", with counts 2 and 1.
        std::map<QString, int> pocty;
        for (const QString& s : Slova(slova))
            ++pocty[s];
        for (const auto& [tvar, pocet] : pocty)
            slova_[BezDiakritiky(tvar)].push_back({cislo, tvar, pocet});
        oddily_.push_back(std::move(oddil));
    }
}

QString TRejstrikNapovedy::NazevStranky(const QString& soubor) const
{
    for (const TOddilNapovedy& o : oddily_)
        if (o.Stranka == soubor && o.Uroven == 1)
            return o.Nadpis;
    return soubor;
}

QUrl TRejstrikNapovedy::Adresa(const TOddilNapovedy& oddil) const
{
    QUrl adresa = koren_.resolved(QUrl(oddil.Stranka));
    if (!oddil.Kotva.isEmpty())
        adresa.setFragment(oddil.Kotva);
    return adresa;
}

const TOddilNapovedy* TRejstrikNapovedy::Najdi(const QString& kotva) const
{
    // Sections without an id have an empty anchor, so an empty search would return the first of
    // them.
    if (kotva.isEmpty())
        return nullptr;
    const auto o = std::ranges::find(oddily_, kotva, &TOddilNapovedy::Kotva);
    return o == oddily_.end() ? nullptr : &*o;
}

std::vector<int> TRejstrikNapovedy::Hledej(const QString& dotaz) const
{
    const QStringList slova = Slova(dotaz);
    if (slova.isEmpty())
        return {};
    // Section -> hits; a section stays only while every word has hit it.
    std::map<int, int> zasahy;
    for (qsizetype k = 0; k < slova.size(); ++k) {
        const QString& slovo = slova[k];
        const QString bez = BezDiakritiky(slovo);
        // Both are already lower-cased, so a difference means the word was typed with diacritics.
        const bool jakNapsano = bez != slovo;
        std::map<int, int> tohoSlova;
        // Keys sharing a prefix are adjacent: "mat" starts at the first such key and stops at the
        // first without it, adding the counts of "matice" and "maticový" per section.
        for (auto i = slova_.lower_bound(bez); i != slova_.end() && i->first.startsWith(bez); ++i)
            for (const TVyskyt& v : i->second)
                if (!jakNapsano || v.Tvar.startsWith(slovo))
                    tohoSlova[v.Oddil] += v.Pocet;
        // The first word seeds the result; intersecting it with the empty map would leave nothing.
        if (k == 0) {
            zasahy = std::move(tohoSlova);
            continue;
        }
        // Sections with hits {3: 2, 4: 1} and then {3: 5} leave {3: 7}; section 4 drops out.
        std::map<int, int> obe;
        for (const auto& [oddil, pocet] : zasahy)
            if (const auto j = tohoSlova.find(oddil); j != tohoSlova.end())
                obe[oddil] = pocet + j->second;
        zasahy = std::move(obe);
    }
    std::vector<int> nalezene;
    for (const auto& [oddil, _] : zasahy)
        nalezene.push_back(oddil);
    // Sections with equal hits stay in the order of the contents, as the map listed them by
    // number.
    std::ranges::stable_sort(nalezene, std::greater{}, [&](int o) { return zasahy[o]; });
    return nalezene;
}

} // namespace velorin::gui
