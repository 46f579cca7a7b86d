#include "files/interrupt_guard.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>

namespace qw::files {
namespace {

constexpr const char kPrefix[] = ".qwdatecalc-";
constexpr std::size_t kSlots = 16;
constexpr std::size_t kPathRoom = 4096;
constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// Read by the signal handler: plain bytes and flags only, no allocation.
struct Slot {
    volatile sig_atomic_t used = 0;
    char path[kPathRoom] = {};
};
std::array<Slot, kSlots> g_slots;
volatile sig_atomic_t g_heldDepth = 0;
volatile sig_atomic_t g_pendingSignal = 0;

void RemoveRemembered() {
    for (Slot& slot : g_slots) {
        if (slot.used != 0) ::unlink(slot.path);
    }
}

// Ends the program the way the signal would have, so the caller sees the usual status.
[[noreturn]] void DieOf(int signal) {
    RemoveRemembered();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void OnSignal(int signal) {
    if (g_heldDepth > 0) {
        g_pendingSignal = signal;
        return;
    }
    DieOf(signal);
}

// ".qwdatecalc-" digits "-" six characters "." suffix; the process id, or 0.
pid_t PidOfTemporaryName(const char* name, const char* suffix) {
    const std::size_t prefix = sizeof kPrefix - 1;
    if (std::strncmp(name, kPrefix, prefix) != 0) return 0;
    const char* p = name + prefix;
    pid_t pid = 0;
    const char* digits = p;
    while (*p >= '0' && *p <= '9' && p - digits < 9) pid = pid * 10 + (*p++ - '0');
    if (p == digits || *p != '-') return 0;
    ++p;
    for (int i = 0; i < 6; ++i, ++p) {
        if (*p == '\0' || *p == '/') return 0;
    }
    if (*p != '.' || std::strcmp(p + 1, suffix) != 0) return 0;
    return pid;
}

// `prefix`, digits, "-", six characters other than "/" and nothing more: the process id.
pid_t PidOfPrefixedName(const char* name, const std::string& prefix) {
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) return 0;
    const char* p = name + prefix.size();
    pid_t pid = 0;
    const char* digits = p;
    while (*p >= '0' && *p <= '9' && p - digits < 9) pid = pid * 10 + (*p++ - '0');
    if (p == digits || *p != '-') return 0;
    return std::strlen(p + 1) == 6 ? pid : 0;
}

bool ProcessIsGone(pid_t pid) {
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

void InstallInterruptCleanup() {
    for (const int signal : kSignals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        ::sigemptyset(&action.sa_mask);
        for (const int other : kSignals) ::sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

bool RememberTemporaryFile(const std::string& path) {
    if (path.size() >= kPathRoom) return false;
    for (Slot& slot : g_slots) {
        if (slot.used != 0) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.used = 1;  // only now may the handler read the path
        return true;
    }
    return false;
}

void ForgetTemporaryFile(const std::string& path) {
    for (Slot& slot : g_slots) {
        if (slot.used != 0 && path == slot.path) slot.used = 0;
    }
}

HeldSignals::HeldSignals() {
    g_heldDepth = g_heldDepth + 1;
}

HeldSignals::~HeldSignals() {
    g_heldDepth = g_heldDepth - 1;
    if (g_heldDepth == 0 && g_pendingSignal != 0) DieOf(g_pendingSignal);
}

std::string TemporaryName(const std::string& folder, const char* suffix) {
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string name = folder + "/" + kPrefix + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 6; ++i) name += kChars[pick(random)];
    return name + "." + suffix;
}

std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder) {
    std::vector<std::string> backups;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return backups;
    while (const dirent* entry = ::readdir(dir)) {
        const bool staging = PidOfTemporaryName(entry->d_name, "tmp") != 0;
        const pid_t pid = staging ? PidOfTemporaryName(entry->d_name, "tmp")
                                  : PidOfTemporaryName(entry->d_name, "bak");
        if (pid == 0 || !ProcessIsGone(pid)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat st {};
        // Only the user's own regular files: another user's name is none of our business.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (staging) {
            ::unlink(path.c_str());
        } else {
            backups.push_back(path);
        }
    }
    ::closedir(dir);
    return backups;
}

void RemoveStaleFilesNamed(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t pid = PidOfPrefixedName(entry->d_name, prefix);
        if (pid == 0 || !ProcessIsGone(pid)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

}  // namespace qw::files
