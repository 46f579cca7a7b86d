#include "files/write_failure_text.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace qw::files {

namespace {
constexpr TextId kIsAFolderText = TextId::PathIsFolder;
constexpr TextId kNotARegularFileText = TextId::PathNotRegularFile;
constexpr TextId kCouldNotWriteText = TextId::CouldNotWriteFile;
// The reasons a user meets when saving, in both languages; any other stays in the system's
// words.
constexpr std::pair<int, TextId> kSystemReasons[] = {
    {EACCES, TextId::ErrnoPermissionDenied},
    {ENOENT, TextId::ErrnoNoSuchFile},
    {ENOSPC, TextId::ErrnoNoSpace},
    {EROFS, TextId::ErrnoReadOnlyFileSystem},
    {EISDIR, TextId::ErrnoIsADirectory},
    {ENOTDIR, TextId::ErrnoNotADirectory},
    {ELOOP, TextId::ErrnoTooManyLinks},
    {ENAMETOOLONG, TextId::ErrnoNameTooLong},
    {EDQUOT, TextId::ErrnoQuota},
    {EFBIG, TextId::ErrnoFileTooLarge},
    {EIO, TextId::ErrnoIo},
    {ETXTBSY, TextId::ErrnoTextBusy},
    {EPERM, TextId::ErrnoNotPermitted},
    {EBADF, TextId::ErrnoBadDescriptor},
    {EPIPE, TextId::ErrnoBrokenPipe},
    {EMFILE, TextId::ErrnoTooManyOpenFiles},
};
}  // namespace

std::string SystemReason(int error, Language language) {
    for (const auto& [number, text] : kSystemReasons) {
        if (number == error) return TextS(text, language);
    }
    return std::strerror(error);
}

std::string WriteFailureReason(const WriteFailure& failure, Language language) {
    switch (failure.kind) {
        case WriteFailure::Kind::Folder:
            return TextS(kIsAFolderText, language);
        case WriteFailure::Kind::NotRegularFile:
            return TextS(kNotARegularFileText, language);
        case WriteFailure::Kind::ForeignLink:
            return TextS(TextId::ForeignLink, language);
        case WriteFailure::Kind::System:
            break;
    }
    return SystemReason(failure.error, language);
}

std::string WriteFailureMessage(const std::string& path, const WriteFailure& failure,
                                Language language) {
    return TextS(kCouldNotWriteText, language) + " " + path + " (" +
           WriteFailureReason(failure, language) + ")";
}

}  // namespace qw::files
