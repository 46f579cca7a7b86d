#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/fd_output.h"
#include "files/interrupt_guard.h"

int main(int argc, char** argv) {
    // A reader that stops early (`| head`) ends the program quietly, whatever the parent
    // set for the signal.
    std::signal(SIGPIPE, SIG_DFL);
    // Ctrl-C or a kill while a file is written leaves no temporary file behind.
    qw::files::InstallInterruptCleanup();
    qw::cli::FdOutputBuffer stdoutBuffer(1);
    std::ostream out(&stdoutBuffer);
    std::vector<std::string> args(argv + 1, argv + argc);
    return qw::cli::RunCli(args, out, std::cerr);
}
