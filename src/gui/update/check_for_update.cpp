/*
 * Runs an update check on request and turns its outcome into one message box or a question. The
 * updater does the fetching and keeps the results; this code passes it the addresses and the
 * program's version, then reads its getters. The failure is looked at before the version, because
 * an empty new version alone does not tell a failed check from an up-to-date program. On Yes, the
 * updater opens the download page.
 */
#include "gui/update/check_for_update.h"

#include <QCoreApplication>
#include <new>

#include "engine/core/version.h"
#include "gui/common/app_context.h"
#include "gui/common/dialogs.h"
#include "gui/update/ctl_auto_update.h"
#include "gui/update/update_settings.h"

namespace qw::gui {
namespace {

// Shows number and text together: code 7 with "Out of memory" reads "7: Out of memory". The
// description is inserted last, so a percent sign in it is not taken for a placeholder.
void ShowFailure(QWidget* parent, int code, const QString& description) {
    Dialogs::Get().Message(parent, QStringLiteral("%1: %2").arg(code).arg(description),
                           T(TextId::WrongDateFormatTitle), Dialogs::Icon::Warning);
}

void ShowUpToDate(QWidget* parent) {
    Dialogs::Get().Message(parent, T(TextId::NoUpdateAvailable), T(TextId::UpdateTitle),
                           Dialogs::Icon::Information);
}

// Why the check read no version, in the user's language.
QString FailureReason(const CtlAutoUpdate& updater) {
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // failure kind. Details are added for the kinds where the updater stores one.
    switch (updater.GetFailure()) {
        case CtlAutoUpdate::CheckFailure::Unreachable:
            return T(TextId::ServerUnreachable) + QLatin1Char(' ') + updater.GetFailureDetail();
        case CtlAutoUpdate::CheckFailure::TimedOut:
            return T(TextId::ServerTimeout);
        case CtlAutoUpdate::CheckFailure::TooLong:
            return T(TextId::ServerAnswerTooLong);
        case CtlAutoUpdate::CheckFailure::Incomplete:
            return T(TextId::ServerAnswerIncomplete);
        case CtlAutoUpdate::CheckFailure::HttpStatus:
            return T(TextId::ServerHttpError) + QLatin1Char(' ') +
                   QString::number(updater.GetHttpStatus());
        case CtlAutoUpdate::CheckFailure::RedirectLoop:
            return T(TextId::ServerRedirectLoop) + QLatin1Char(' ') + updater.GetFailureDetail();
        case CtlAutoUpdate::CheckFailure::TooManyRedirects:
            return T(TextId::ServerTooManyRedirects) + QLatin1Char(' ') +
                   updater.GetFailureDetail();
        // The caller has dealt with None and Cancelled before asking; they are listed to keep the
        // switch complete and would get the general text below.
        case CtlAutoUpdate::CheckFailure::NoVersion:
        case CtlAutoUpdate::CheckFailure::None:
        case CtlAutoUpdate::CheckFailure::Cancelled:
            break;
    }
    return T(TextId::ServerNoVersion);
}

}  // namespace

// Plain numbers joined by dots: 3, 5 and 167 give "3.5.167". The updater parses this text part by
// part, so it must stay free of additions such as a suffix.
QString CurrentVersionText() {
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

// Waits for the check to end, then reads the getters, which hold the state of that check until the
// next one starts.
void CheckForUpdateWithMessages(QWidget* parent, CtlAutoUpdate& updater) {
    try {
        const QString root = UpdateRootAddress();
        updater.CheckForNewVersion(
            QString::fromUtf8(kAppTitle), QCoreApplication::applicationDirPath(), root,
            QLatin1String(kVersionFileName), ProgramFileAddress(root), CurrentVersionText());
        switch (updater.GetFailure()) {
            case CtlAutoUpdate::CheckFailure::None:
                break;
            case CtlAutoUpdate::CheckFailure::Cancelled:
                return;  // the window is closing; nobody waits for an answer
            default:
                // A check that read no version must not claim the program is up to date.
                Dialogs::Get().Message(parent,
                                       T(TextId::UpdateCheckFailed) + QStringLiteral("\r\n\r\n") +
                                           FailureReason(updater),
                                       T(TextId::UpdateTitle), Dialogs::Icon::Warning);
                return;
        }
        const QString newVersion = updater.GetNewVersion();
        // The updater leaves the new version empty when the announced one is not newer, so empty
        // means up to date here, failures having returned above.
        if (newVersion.isEmpty() || newVersion == updater.GetCurrentVersion()) {
            ShowUpToDate(parent);
            return;
        }
        const QString question = T(TextId::NewVersionBefore) + newVersion +
                                 T(TextId::NewVersionAfter) + QStringLiteral("\r\n\r\n") +
                                 T(TextId::VisitDownloadPage);
        if (Dialogs::Get().AskYesNo(parent, question, T(TextId::UpdateTitle),
                                    Dialogs::Icon::Information)) {
            // The page address takes precedence over the program file address given to the check;
            // Download falls back to the latter if the page address is empty.
            updater.Download(DownloadPageAddress(root));
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory is the one exception turned into a message; others pass on to the
        // caller.
        ShowFailure(parent, 7, QStringLiteral("Out of memory"));
    }
}

}  // namespace qw::gui
