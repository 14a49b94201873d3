#include "files/io/Kodovani.h"

#include <iconv.h>

#include <cerrno>
#include <system_error>

namespace velorin {
namespace {

bool JenAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

// Converts with iconv; where iconv stops at a character it cannot take, writes "?" and skips that
// character: one byte of the code page, or a UTF-8 lead byte with its continuation bytes.
std::string Preved(std::string_view in, const char* to, const char* from, bool zUtf8)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::system_error(errno, std::generic_category());
    // A code-page byte becomes at most three UTF-8 bytes; a UTF-8 character at most one byte.
    std::string out(zUtf8 ? in.size() : 3 * in.size(), '\0');
    char* ip = const_cast<char*>(in.data());
    size_t il = in.size();
    char* op = out.data();
    size_t ol = out.size();
    while (il > 0) {
        if (iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL) {
            int e = errno;
            iconv_close(cd);
            throw std::system_error(e, std::generic_category());
        }
        size_t n = 1;
        if (zUtf8)
            while (n < il && n < 4 && (static_cast<unsigned char>(ip[n]) & 0xC0) == 0x80)
                ++n;
        ip += n;
        il -= n;
        *op++ = '?';
        --ol;
    }
    iconv_close(cd);
    out.resize(out.size() - ol);
    return out;
}

} // namespace

// Plain ASCII is the same in both encodings, and nearly every text of a matrix is plain ASCII.
std::string Utf8NaCp1250(std::string_view text)
{
    if (JenAscii(text))
        return std::string(text);
    return Preved(text, "WINDOWS-1250", "UTF-8", true);
}

std::string Cp1250NaUtf8(std::string_view bytes)
{
    if (JenAscii(bytes))
        return std::string(bytes);
    return Preved(bytes, "UTF-8", "WINDOWS-1250", false);
}

} // namespace velorin
