#pragma once
// The temporary files of saving and exporting. Each is made beside its target under a name the program
// recognises (the target's name, ".velorin-", six random letters or digits, a suffix), created exclusively
// and locked while it is written. So a save can tell the leftover of a save that was killed (no lock) from
// a file that another save is writing, and from a file of anyone else, which never has such a name.
#include <string>
#include <string_view>

namespace velorin {

// zaklad + ".velorin-" + six random characters a-z, 0-9 + pripona.
std::string DocasneJmeno(const std::string& zaklad, std::string_view pripona);

// Creates `jmeno` exclusively (never an existing file, never through a link), for reading and writing,
// with 0666 for the umask to cut, and locks it. -1 with errno when it cannot be; EEXIST when a file of
// that name exists.
int VytvorDocasny(const std::string& jmeno);

// Removes the leftovers beside `zaklad`: the regular files of this user named as DocasneJmeno(zaklad,
// pripona) names them whose lock no one holds. Anything else, a near miss of the name included, stays.
// Never throws.
void OdstranZbytky(const std::string& zaklad, std::string_view pripona) noexcept;

// Closes fd and removes `jmeno`, but only while that name still is the file open as fd.
void ZavriAOdstran(int fd, const std::string& jmeno) noexcept;

} // namespace velorin
