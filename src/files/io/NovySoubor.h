#pragma once
// Saving through a file beside the target that takes the target's place only when it is complete,
// so a failed save never damages the previous file; leftovers of killed saves beside the target are
// removed first (DocasnySoubor.h). Failures throw std::system_error.
#include <cstddef>
#include <string>
#include <string_view>

namespace velorin {

// Writes all of data to the descriptor, retrying short writes. Returns the bytes written: fewer than
// data.size() only after an error, which errno then tells.
size_t ZapisVse(int fd, std::string_view data);

class TNovySoubor {
public:
    explicit TNovySoubor(const std::string& cil);
    // An unfinished file is removed; the target stays as it was.
    ~TNovySoubor();
    TNovySoubor(const TNovySoubor&) = delete;
    TNovySoubor& operator=(const TNovySoubor&) = delete;

    void Zapis(std::string_view data);
    // Writes out the rest, gives the file the target's permissions and owner, and puts it in the
    // target's place. A new target keeps the permissions the umask gives a newly created file.
    void Dokonci();

private:
    void Vyprazdni();

    std::string Cil;
    std::string Docasny;
    int Fd = -1;  // the temporary file, open until it has taken the target's place
    std::string Zasobnik;
};

} // namespace velorin
