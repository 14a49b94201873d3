#include "window/DlouheTexty.h"

#include <algorithm>

#include <QLocale>

namespace velorin::gui {

QString ZobrazenyText(const std::string& text, size_t nejvic)
{
    if (text.size() <= nejvic)
        return QString::fromStdString(text);
    // Only the beginning is decoded (a character takes at most four bytes): a typed text may be a pasted page.
    const size_t bajtu = std::min(text.size(), 4 * nejvic);
    const QString t = QString::fromUtf8(text.data(), qsizetype(bajtu));
    if (bajtu == text.size() && size_t(t.size()) <= nejvic)
        return t;
    return t.left(qsizetype(nejvic - 1)) + u'…';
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
