#pragma once
// What an interrupted program leaves behind.
//
// - SIGINT, SIGTERM and SIGHUP remove the named temporary files of writes in progress,
//   then end the program as the signal would have.
// - While an existing file is overwritten in place, these signals wait until the copy is
//   finished (or undone), so the file never holds half of each content.
// - Temporary files carry the program's name and process id (".qwdatecalc-PID-XXXXXX.tmp");
//   what a killed process left is removed by the next write into that folder.

#include <string>
#include <vector>

namespace qw::files {

// Sets the handlers; a signal the parent set to be ignored (nohup) stays ignored.
void InstallInterruptCleanup();

// A named temporary file that the handlers remove; Forget when it is renamed or removed.
// Returns false when no slot is free (the file is then left to the next run's cleanup).
bool RememberTemporaryFile(const std::string& path);
void ForgetTemporaryFile(const std::string& path);

// While one lives, the signals above are held and acted upon when the last one ends.
class HeldSignals {
  public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
};

// The name of a new temporary file in `folder` with this process's id; `suffix` is "tmp"
// for staging files and "bak" for the backup of an in-place write.
std::string TemporaryName(const std::string& folder, const char* suffix);

// The program's temporary files in `folder` whose process has gone: staging files are
// removed, backups (the old content of a file whose in-place write was cut off) are left
// for the user and returned.
std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder);

// Files named `prefix`, a process id, "-" and six characters (the update check's
// "~UP1234-AbCdEf") in `folder` whose process has gone and that belong to this user are
// removed; `prefix` holds no digit at its end.
void RemoveStaleFilesNamed(const std::string& folder, const std::string& prefix);

}  // namespace qw::files
