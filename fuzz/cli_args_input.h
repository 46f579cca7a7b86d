#pragma once
// Fuzz input as a command line: the bytes split at NUL into arguments of any length. The
// values of the file options (written or read) are kept inside `folder`: every "/" becomes
// "_", so a file name may be anything (long, ".", "..", empty) but never a path elsewhere.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qw::fuzz {

inline std::vector<std::string> CliArgsFromBytes(const std::uint8_t* data, std::size_t size,
                                                 const std::string& folder) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    const auto confine = [&](const std::string& name) {
        std::string safe = name;
        for (char& c : safe) c = c == '/' ? '_' : c;
        return folder + "/" + safe;
    };
    bool fileValueNext = false;
    for (std::string& a : args) {
        if (fileValueNext) {
            a = confine(a);
            fileValueNext = false;
            continue;
        }
        for (const char* option :
             {"--hol", "--txt", "--ics", "--absences", "--home-office", "--only-within"}) {
            const std::string name(option);
            if (a == name) fileValueNext = true;
            if (a.rfind(name + "=", 0) == 0) {
                const std::string path = confine(a.substr(name.size() + 1));
                a.resize(name.size() + 1);  // the option and its "="
                a += path;
            }
        }
    }
    return args;
}

}  // namespace qw::fuzz
