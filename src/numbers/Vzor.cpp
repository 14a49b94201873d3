/*
 * Compiles a pattern once in the constructor and then runs it against many texts, copying the
 * match offsets out of a per-thread PCRE2 block into views of the caller's text. No anchoring
 * option is passed, so covering the whole text rests on the pattern's own "^" and "$".
 */
#include "numbers/Vzor.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdio>

#include "numbers/Exception.h"

namespace velorin::vnitrni {

namespace {

// One match block per thread, shared by all patterns: a match costs no allocation.
pcre2_match_data* Data()
{
    struct Blok {
        pcre2_match_data* d = pcre2_match_data_create(std::tuple_size_v<Skupiny>, nullptr);
        ~Blok() { pcre2_match_data_free(d); }
    };
    thread_local Blok blok;
    return blok.d;
}

} // namespace

Vzor::Vzor(const std::string& vzor)
{
    int chyba = 0;
    PCRE2_SIZE kde = 0;
    // DOLLAR_ENDONLY: "$" must not match before a final line end.
    kod_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(vzor.data()), vzor.size(), PCRE2_DOLLAR_ENDONLY, &chyba, &kde,
                         nullptr);
    if (!kod_) {
        PCRE2_UCHAR zprava[256];
        pcre2_get_error_message(chyba, zprava, sizeof zprava);
        throw Exception("Regular expression \"" + vzor + "\": " + reinterpret_cast<const char*>(zprava));
    }
    pcre2_jit_compile(kod_, PCRE2_JIT_COMPLETE); // without JIT the interpreter matches the same
}

Vzor::~Vzor() { pcre2_code_free(kod_); }

bool Vzor::Shoda(std::string_view text, Skupiny& skupiny) const
{
    pcre2_match_data* data = Data();
    const auto subjekt = reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : "");
    const int rc = pcre2_match(kod_, subjekt, text.size(), 0, 0, data, nullptr);
    // Negative covers matching errors as well as no match; skupiny then keeps its old contents.
    if (rc < 0)
        return false;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
    for (size_t i = 0; i < skupiny.size(); ++i) {
        // rc is the highest group set plus one, or 0 when the pattern has more groups than the
        // block holds. For "(a)|(b)" on "b", rc is 3, group 1 is unset and becomes empty, and
        // group 2 is "b".
        const bool je = (rc == 0 || static_cast<size_t>(rc) > i) && ov[2 * i] != PCRE2_UNSET;
        skupiny[i] = je ? text.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]) : std::string_view();
    }
    return true;
}

std::string Doslovne(char c)
{
    // "\x{2e}" for '.' takes six characters and the terminator; the unsigned cast keeps bytes from
    // 0x80 up at two digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x{%02x}", static_cast<unsigned char>(c));
    return buf;
}

} // namespace velorin::vnitrni
