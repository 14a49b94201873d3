#pragma once
// A compiled regular expression of the number texts: case-sensitive, "^" and "$" bound to the whole
// text, greedy with backtracking (PCRE2, JIT where available). Compiled once, matched many times.
#include <array>
#include <string>
#include <string_view>

struct pcre2_real_code_8;

namespace velorin::vnitrni {

// The numbered groups of one match; a group that took no part is empty.
using Skupiny = std::array<std::string_view, 6>;

class Vzor {
public:
    explicit Vzor(const std::string& vzor);
    ~Vzor();
    Vzor(const Vzor&) = delete;
    Vzor& operator=(const Vzor&) = delete;

    // True when the whole text matches; the groups then view into the text.
    bool Shoda(std::string_view text, Skupiny& skupiny) const;

private:
    pcre2_real_code_8* kod_;
};

// The character c as a pattern item matching exactly that byte, inside or outside a class.
std::string Doslovne(char c);

} // namespace velorin::vnitrni
