#include "window/DlouheTexty.h"

#include <algorithm>

#include <QLocale>

namespace velorin::gui {

QString ZobrazenyText(const std::string& text)
{
    if (text.size() <= kNejdelsiZobrazeny)
        return QString::fromStdString(text);
    // Values' texts are ASCII: the cut falls between two characters.
    return QString::fromLatin1(text.data(), qsizetype(kNejdelsiZobrazeny - 1)) + u'…';
}

QString ShrnutiCisla(const std::string& text)
{
    const auto cislic = std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return QStringLiteral("číslo o %1 číslicích").arg(QLocale(QLocale::Czech).toString(qlonglong(cislic)));
}

QString CeleNeboShrnuti(const std::string& text)
{
    return text.size() <= kNejdelsiZobrazeny ? QString::fromStdString(text) : ShrnutiCisla(text);
}

} // namespace velorin::gui
