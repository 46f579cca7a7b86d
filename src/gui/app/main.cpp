#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "files/interrupt_guard.h"
#include "gui/app/qt_translations.h"
#include "gui/app/startup.h"
#include "gui/common/app_context.h"

int main(int argc, char** argv) {
    if (const auto status = qw::gui::AnswerInformationOptions(argc, argv)) return *status;
    // Without any display Qt would abort with a long message; say it in one sentence.
    const bool hasPlatformOverride = std::getenv("QT_QPA_PLATFORM") != nullptr;
    const bool hasDisplay =
        std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!hasPlatformOverride && !hasDisplay) {
        std::fprintf(
            stderr,
            "qwdatecalc needs a graphical display; without one use qwdatecalc-cli --help.\n");
        return 1;
    }
    // A kill while a file is saved leaves no temporary file behind.
    qw::files::InstallInterruptCleanup();
    QApplication app(argc, argv);
    qw::gui::SetApplicationIdentity();
    qw::gui::InstallQtTranslations();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/qwdatecalc-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    return qw::gui::RunProgram();
}
